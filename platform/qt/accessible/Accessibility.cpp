// The layer's accessibility factory: which interface describes each widget, and dialogs prepared for a listener.
#include "platform/qt/accessible/Accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "platform/qt/ControlProc.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowLifetime.h"
#include "platform/qt/accessible/AccessibleButton.h"
#include "platform/qt/accessible/AccessibleComboBox.h"
#include "platform/qt/accessible/AccessibleEdit.h"
#include "platform/qt/accessible/AccessibleNames.h"
#include "platform/qt/accessible/AccessibleOutput.h"
#include "platform/qt/accessible/AccessibleSlider.h"
#include "platform/qt/accessible/AccessibleStatic.h"
#include "platform/qt/accessible/AccessibleTree.h"
#include "platform/qt/accessible/ProgramChange.h"

namespace platform {
namespace {

// Every widget that stands for a window of the layer's dialogs gets the layer's interface from the start: it reads
// the groups, names and labels whenever asked, so one made before the dialog is prepared stays right after.
QAccessibleInterface* CreateLayerInterface(QWidget* widget) {
  const HWND__* window = OwnWindowOfWidget(widget);
  if (window == nullptr) return nullptr;
  switch (window->kind) {
    case WindowKind::Dialog:
      return CreateAccessibleDialog(widget);
    case WindowKind::PushButton:
    case WindowKind::CheckBox:
    case WindowKind::RadioButton:
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) return CreateAccessibleButton(button);
      break;
    case WindowKind::GroupBox:
      if (auto* box = qobject_cast<QGroupBox*>(widget)) return CreateAccessibleGroupBox(box);
      break;
    case WindowKind::Edit:
      if (auto* edit = qobject_cast<QLineEdit*>(widget)) return CreateAccessibleEdit(edit);
      break;
    case WindowKind::ComboBox:
      if (auto* combo = qobject_cast<QComboBox*>(widget)) return CreateAccessibleComboBox(combo);
      break;
    case WindowKind::Trackbar:
      if (auto* slider = qobject_cast<QSlider*>(widget)) return CreateAccessibleSlider(slider);
      break;
    case WindowKind::Static:
    case WindowKind::Icon:
      if (auto* label = qobject_cast<QLabel*>(widget)) {
        return IsOutput(*window) ? CreateAccessibleOutput(label) : CreateAccessibleStatic(label);
      }
      break;
    case WindowKind::Other:
      break;
  }
  return CreateAccessibleClient(widget);
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (!object->isWidgetType()) return CreateAccessibleAnnouncement(object);
  return CreateLayerInterface(static_cast<QWidget*>(object));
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
