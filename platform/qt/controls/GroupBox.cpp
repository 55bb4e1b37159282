// The group box kind: made from a template entry, its title as its text.
#include "platform/qt/controls/GroupBox.h"

#include <QGroupBox>

#include "platform/Controls.h"
#include "platform/qt/accessible/AccessibleTree.h"
#include "platform/qt/controls/WindowClass.h"

namespace platform {
namespace {

// Provides the group box control as a QGroupBox whose title serves as the window's text. The table
// from GroupBoxClass recognises the template entry and has MakeGroupBox create the widget; its
// text functions then reach that widget through Box, whose unchecked cast relies on the window
// having been made here.
QGroupBox* Box(const HWND__& window) { return static_cast<QGroupBox*>(window.widget.data()); }

QWidget* MakeGroupBox(HWND__& window, const ControlTemplate& control, QWidget* parent, BaseUnits) {
  auto* box = NewControl<QGroupBox>(window, parent);
  // An '&' is passed on as it is; QGroupBox reads it as the mark of the title's shortcut key.
  box->setTitle(QString::fromStdString(control.text));
  return box;
}

}  // namespace

const WindowClass& GroupBoxClass() {
  static constexpr WindowClass kClass{
      .kind = WindowKind::GroupBox,
      .accepts =
          [](const ControlTemplate& control) {
            // The type is a number within the masked bits, not a flag, so it is compared whole.
            return EqualsIgnoreCase(control.windowClass, "Button") && (control.style & BS_TYPEMASK) == BS_GROUPBOX;
          },
      .make = MakeGroupBox,
      .text = [](const HWND__& window) { return Box(window)->title(); },
      .setText = [](HWND__& window, const QString& text) { Box(window)->setTitle(text); },
      .wrapper = []() -> std::unique_ptr<CWnd> { return std::make_unique<CButton>(); },
      .accessible = [](QWidget* widget, const HWND__&) { return CreateAccessibleGroupBox(static_cast<QGroupBox*>(widget)); },
      .liesUnder = true,
      .framesGroup = true,
  };
  return kClass;
}

}  // namespace platform
