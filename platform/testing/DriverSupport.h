// What the test seams share: the widgets behind a dialog's controls, input delivered at their places, and
// letting the event loop turn as it does between a user's inputs. For DialogView, DialogDriver and TestSeams.
#pragma once

#include <gtest/gtest.h>

#include <QMenu>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>

#include "platform/Dialog.h"

class QComboBox;
class QWindow;

namespace platform::testing::detail {

HWND__* DialogWindow(const CDialog& dialog);
// The widget of any window of ours (a dialog or a control); null if it has none.
QWidget* WidgetOf(const CWnd& window);
// The control's window and widget; a failure of the test if the dialog has no such control.
HWND__* ControlWindow(const CDialog& dialog, int id);
QWidget* ControlWidget(const CDialog& dialog, int id);

template <class Widget>
Widget* ControlAs(const CDialog& dialog, int id) {
  auto* widget = qobject_cast<Widget*>(ControlWidget(dialog, id));
  if (widget == nullptr) ADD_FAILURE() << "control " << id << " is not of the kind asked for";
  return widget;
}

// Runs `then` once the event loop has delivered every event posted before it, and those that posted, in turn.
void AfterPendingEvents(std::function<void()> then, int hops = 2);
// What the event loop does before a user's next input can arrive: it delivers what is pending (posted
// messages, choices made in popups, deferred deletions). Some of that may run a modal loop of its own.
void LetTheLoopTurn();

QWindow* WindowOf(QWidget* widget);
QPoint InWindow(QWidget* widget, QPoint local);
void MouseClick(QWidget* widget, QPoint local, Qt::MouseButton button);
// Where the keyboard's keys go: an open popup (a combo's list, a menu) has them all, as it does on a desktop.
QWindow* KeyboardWindow(QWidget* widget);
// Opens the combo's list with a click on the arrow at its right end; the list's window, null if it did not open.
QWidget* OpenListWithTheMouse(QComboBox* combo);

// The system menu's popup if it is up, and closing it with Esc.
QMenu* OpenSystemMenuPopup();
void CloseMenu(QMenu* menu);

RECT ToRect(const QRect& rect);

}  // namespace platform::testing::detail
