// A window class: what one kind of window is and does, in one place; the table of classes by kind.
#pragma once

#include <QRect>
#include <QString>
#include <memory>
#include <utility>

#include "platform/WinTypes.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/Window.h"

class CWnd;
class QAccessibleInterface;
class QWidget;

namespace platform {

// How assistive technology is told what a batch of the program's messages changed in a control.
enum class ChangeTold {
  Name,         // its name changed
  ValueText,    // a value that is a text (a combo's entry)
  ValueNumber,  // a value that is a number (a trackbar's position)
  Text,         // its text, inserted, removed or replaced
  OutputText,   // its text when it shows output (a numbered static), else its name
  Check,        // its check when that changed, else its name
};

// Every kind of window has one: its widget made from a template entry, its window procedure, its text, what the
// keyboard and the dialog do with it, and how assistive technology sees it. Rows give only what differs from the
// defaults, so a class reads as what is particular to it.
struct WindowClass {
  WindowKind kind = WindowKind::Other;

  // Whether a template entry is of this class; the table asks its rows in order.
  bool (*accepts)(const ControlTemplate& control) = nullptr;
  // The widget of a template entry, tagged as its window's at once, its notifications connected.
  QWidget* (*make)(HWND__& window, const ControlTemplate& control, QWidget* parent, BaseUnits base) = nullptr;
  // The template's place, in pixels, made what this kind takes (null: as the template gives it).
  QRect (*place)(const ControlTemplate& control, const QWidget& widget, QRect rect) = nullptr;
  // After the control is placed, at creation and each time the dialog is fitted again.
  void (*placed)(HWND__& window, const ControlTemplate& control, BaseUnits base) = nullptr;

  // Its own messages (null: none); the text messages are answered through `text` and `setText` before it.
  LRESULT (*proc)(HWND__* window, UINT message, WPARAM wParam, LPARAM lParam) = nullptr;
  // Its text as WM_GETTEXT gives it, and WM_SETTEXT's work (null: it has none).
  QString (*text)(const HWND__& window) = nullptr;
  void (*setText)(HWND__& window, const QString& text) = nullptr;

  // The object FromHandle gives for one nobody bound.
  std::unique_ptr<CWnd> (*wrapper)() = nullptr;
  // The accessible interface of its widget.
  QAccessibleInterface* (*accessible)(QWidget* widget, const HWND__& window) = nullptr;
  // What assistive technology reads as its value, to see what a batch changed (null: its text).
  QString (*shownValue)(const HWND__& window) = nullptr;
  ChangeTold changeTold = ChangeTold::Name;

  // Where Tab lands, coming into its group from outside, instead of on it (null: on it).
  HWND__* (*tabbedInto)(HWND__& window) = nullptr;
  // What an arrow key that moves the focus to it within its group does besides.
  void (*arrowedTo)(HWND__& window) = nullptr;

  bool takesFocus = false;  // can hold the keyboard focus
  bool button = false;      // a button: the arrow keys move the focus within its group; its caption is its name
  bool pushButton = false;  // Enter presses it when it has the focus, and the default one when no push button has
  bool radio = false;       // a radio button: its checks are the layer's, one in its group
  bool liesUnder = false;   // a frame or text: under the controls, clicks pass through it
  bool framesGroup = false;  // a group box: the controls in its frame are its group
  bool labelText = false;   // a static text: names what is beside it, or, numbered, shows the program's output;
                            // its text is set once every control exists, as its mnemonic moves to the next one
  bool hasUnit = false;     // an edit: the text after it on its line is its unit
};

// The class of a kind of window: the one table.
const WindowClass& ClassOf(WindowKind kind);
inline const WindowClass& ClassOf(const HWND__& window) { return window.windowClass; }
// The kind a template entry makes.
WindowKind KindOf(const ControlTemplate& control);

// Whether the window is a static the program addresses by number, to show its output.
inline bool IsOutput(const HWND__& window) { return ClassOf(window).labelText && window.id != -1; }

inline bool Has(DWORD style, DWORD flag) { return (style & flag) == flag; }

// The control's widget, its window's as soon as it exists: assistive technology may ask for its interface while
// it is being set up, and the layer's interfaces know it by its window.
template <class Widget, class... Args>
Widget* NewControl(HWND__& window, Args&&... args) {
  auto* widget = new Widget(std::forward<Args>(args)...);
  window.widget = widget;
  TagWidget(widget, &window);
  return widget;
}

}  // namespace platform
