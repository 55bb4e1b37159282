// The one table of window classes: a row per kind, asked in order for a template entry's kind.
#include <QWidget>
#include <array>

#include "platform/Wnd.h"
#include "platform/qt/DialogProc.h"
#include "platform/qt/accessible/AccessibleTree.h"
#include "platform/qt/controls/Button.h"
#include "platform/qt/controls/ComboBox.h"
#include "platform/qt/controls/Edit.h"
#include "platform/qt/controls/GroupBox.h"
#include "platform/qt/controls/Static.h"
#include "platform/qt/controls/Trackbar.h"
#include "platform/qt/controls/WindowClass.h"

namespace platform {
namespace {

// A window class the layer does not know: a plain widget that does nothing.
const WindowClass& OtherClass() {
  static constexpr WindowClass kClass{
      .kind = WindowKind::Other,
      .accepts = [](const ControlTemplate&) { return true; },
      .make = [](HWND__& window, const ControlTemplate&, QWidget* parent, BaseUnits) -> QWidget* {
        return NewControl<QWidget>(window, parent);
      },
      .wrapper = []() -> std::unique_ptr<CWnd> { return std::make_unique<CWnd>(); },
      .accessible = [](QWidget* widget, const HWND__&) { return CreateAccessibleClient(widget); },
  };
  return kClass;
}

// The rows in the order a template entry is matched: the icon before the texts, the check, radio and group kinds
// of the Button class before its push button, which takes the rest; the last takes any entry.
const auto& Rows() {
  static const std::array rows{
      &DialogClass(),   &IconClass(),     &CheckBoxClass(), &RadioButtonClass(), &GroupBoxClass(), &PushButtonClass(),
      &EditClass(),     &ComboBoxClass(), &TrackbarClass(), &StaticClass(),      &OtherClass(),
  };
  return rows;
}

}  // namespace

// Asked once per window, when it is made; the window keeps its class.
const WindowClass& ClassOf(WindowKind kind) {
  for (const WindowClass* row : Rows()) {
    if (row->kind == kind) return *row;
  }
  return OtherClass();
}

WindowKind KindOf(const ControlTemplate& control) {
  for (const WindowClass* row : Rows()) {
    if (row->accepts != nullptr && row->accepts(control)) return row->kind;
  }
  return WindowKind::Other;
}

}  // namespace platform
