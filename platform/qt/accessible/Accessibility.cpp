// The layer's accessibility factory: which interface describes each widget, and dialogs prepared for a listener.
#include "platform/qt/accessible/Accessibility.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>

#include "platform/qt/ControlProc.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowLifetime.h"
#include "platform/qt/accessible/AccessibleComboBox.h"
#include "platform/qt/accessible/AccessibleNames.h"
#include "platform/qt/accessible/AccessibleOutput.h"
#include "platform/qt/accessible/AccessibleTree.h"
#include "platform/qt/accessible/ProgramChange.h"

namespace platform {
namespace {

// Which of a dialog's widgets the layer describes itself; Qt describes the rest.
enum class Described { ByQt, Dialog, ComboBox, Output, Regrouped };

Described DescriberOf(QWidget* widget) {
  const HWND__* window = OwnWindowOfWidget(widget);
  // Until its dialog is prepared, Qt's own interface will do; preparing replaces it.
  if (window == nullptr) return Described::ByQt;
  if (window->kind == WindowKind::Dialog) return window->accessible ? Described::Dialog : Described::ByQt;
  if (window->parent == nullptr || !window->parent->accessible) return Described::ByQt;
  if (dynamic_cast<ComboBoxWidget*>(widget) != nullptr) return Described::ComboBox;
  if (qobject_cast<QLabel*>(widget) != nullptr && IsOutput(*window)) return Described::Output;
  if (window->group != nullptr || window->kind == WindowKind::GroupBox || window->heads != nullptr) {
    return Described::Regrouped;
  }
  return Described::ByQt;
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (MakingQtInterface()) return nullptr;
  if (!object->isWidgetType()) return CreateAccessibleAnnouncement(object);
  auto* widget = static_cast<QWidget*>(object);
  switch (DescriberOf(widget)) {
    case Described::Dialog:
      return CreateAccessibleDialog(widget);
    case Described::ComboBox:
      return CreateAccessibleComboBox(static_cast<QComboBox*>(widget));
    case Described::Output:
      return CreateAccessibleOutput(static_cast<QLabel*>(widget));
    case Described::Regrouped:
      return CreateRegroupedInterface(object);
    case Described::ByQt:
      break;
  }
  return nullptr;
}

void Refresh(QWidget* widget) {
  if (widget == nullptr || DescriberOf(widget) == Described::ByQt) return;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  if (iface != nullptr && dynamic_cast<LayerInterface*>(iface) == nullptr) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
  }
}

// A static that labels a control becomes its buddy, which Qt reports as the label.
void Relabel(HWND__& dialog) {
  for (const auto& child : dialog.children) {
    if (child->kind == WindowKind::Static && child->labels != nullptr) SetStaticText(child.get(), child->text);
  }
}

class ListeningObserver : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (!active) return;
    for (HWND__* dialog : LiveDialogs()) PrepareAccessibility(*dialog);
  }
};

}  // namespace

void PrepareAccessibility(HWND__& dialog) {
  if (dialog.accessible || dialog.kind != WindowKind::Dialog) return;
  dialog.accessible = true;
  GroupControls(dialog);
  NameControls(dialog, dialog.spokenHeaders);
  Relabel(dialog);
  Refresh(dialog.widget.data());
  for (const auto& control : dialog.children) Refresh(control->widget.data());
}

void PrepareAccessibilityIfListened(HWND__& dialog) {
  if (QAccessible::isActive()) PrepareAccessibility(dialog);
}

void AnnounceFocus(HWND__* dialog) {
  if (!QAccessible::isActive() || dialog == nullptr || dialog->widget == nullptr) return;
  QWidget* focus = dialog->widget->focusWidget();
  if (focus == nullptr || !focus->hasFocus()) return;
  QAccessibleEvent event(focus, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void InstallAccessibility() {
  QAccessible::installFactory(Factory);
  InstallChangeFilter();
  static ListeningObserver observer;
  QAccessible::installActivationObserver(&observer);
}

}  // namespace platform
