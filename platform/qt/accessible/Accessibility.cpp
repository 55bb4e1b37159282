// The layer's accessibility factory: which interface describes each widget, and dialogs prepared for a listener.
#include "platform/qt/accessible/Accessibility.h"

#include <QAccessible>

#include "platform/qt/Window.h"
#include "platform/qt/WindowLifetime.h"
#include "platform/qt/accessible/AccessiblePart.h"
#include "platform/qt/accessible/AccessibleNames.h"
#include "platform/qt/accessible/AccessibleOutput.h"
#include "platform/qt/accessible/AccessibleTree.h"
#include "platform/qt/accessible/ProgramChange.h"
#include "platform/qt/controls/WindowClass.h"

namespace platform {
namespace {

// Every widget that stands for a window of the layer's dialogs gets its class's interface from the start: it reads
// the groups, names and labels whenever asked, so one made before the dialog is prepared stays right after.
QAccessibleInterface* CreateLayerInterface(QWidget* widget) {
  const HWND__* window = OwnWindowOfWidget(widget);
  if (window == nullptr) return nullptr;
  return ClassOf(*window).accessible(widget, *window);
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (!object->isWidgetType()) return CreateAccessibleAnnouncement(object);
  return CreateLayerInterface(static_cast<QWidget*>(object));
}

// A static that labels a control becomes its buddy, which Qt reports as the label.
void Relabel(HWND__& dialog) {
  for (const auto& child : dialog.Dialog().children) {
    if (ClassOf(*child).labelText && AccessiblePartOf(*child).labels != nullptr) ClassOf(*child).setText(*child, child->text);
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
  if (!dialog.IsDialog() || AccessiblePartOf(dialog).prepared) return;
  AccessiblePartFor(dialog).prepared = true;
  GroupControls(dialog);
  NameControls(dialog, dialog.Dialog().spokenHeaders);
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
