// The test seams' shared helpers: widgets of controls, input at their places, the event loop turning.
#include "platform/testing/DriverSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWindow>

#include "platform/qt/Window.h"

namespace platform::testing::detail {

// Finds the widget behind a dialog's control and sends mouse and key input to the native window it
// sits in. The way leads from the dialog's handle through its children to the child's widget, and
// a control id that is not found there fails the test besides giving null. A click turns the event
// loop before it returns, so the caller sees its posted consequences too.
HWND__* DialogWindow(const CDialog& dialog) { return Live(dialog.GetSafeHwnd()); }

QWidget* WidgetOf(const CWnd& window) {
  HWND__* live = Live(window.GetSafeHwnd());
  return live != nullptr ? live->widget.data() : nullptr;
}

HWND__* ControlWindow(const CDialog& dialog, int id) {
  HWND__* window = DialogWindow(dialog);
  if (window == nullptr) {
    ADD_FAILURE() << "the dialog has no window";
    return nullptr;
  }
  // If several children share an id, the first in the list is taken.
  for (const auto& child : window->Dialog().children) {
    if (child->id == id) return child.get();
  }
  ADD_FAILURE() << "the dialog has no control " << id;
  return nullptr;
}

QWidget* ControlWidget(const CDialog& dialog, int id) {
  HWND__* window = ControlWindow(dialog, id);
  return window != nullptr ? window->widget.data() : nullptr;
}

void AfterPendingEvents(std::function<void()> then, int hops) {
  QMetaObject::invokeMethod(
      qApp,
      [then = std::move(then), hops]() mutable {
        // With hops = 2 the first call runs behind the events already queued and posts a second,
        // which runs behind whatever those events posted.
        if (hops > 1) {
          AfterPendingEvents(std::move(then), hops - 1);
        } else {
          then();
        }
      },
      Qt::QueuedConnection);
}

void LetTheLoopTurn() {
  bool turned = false;
  AfterPendingEvents([&turned] { turned = true; });
  for (int round = 0; round < 100 && !turned; ++round) QApplication::processEvents();
}

QWindow* WindowOf(QWidget* widget) { return widget->window()->windowHandle(); }

// Input goes to the native window, whose coordinates start at the top-level widget's corner, not
// the control's.
QPoint InWindow(QWidget* widget, QPoint local) { return widget->mapTo(widget->window(), local); }

void MouseClick(QWidget* widget, QPoint local, Qt::MouseButton button) {
  QTest::mouseClick(WindowOf(widget), button, Qt::NoModifier, InWindow(widget, local));
  LetTheLoopTurn();
}

QWindow* KeyboardWindow(QWidget* widget) {
  QWidget* popup = QApplication::activePopupWidget();
  return popup != nullptr ? popup->windowHandle() : WindowOf(widget);
}

QWidget* OpenListWithTheMouse(QComboBox* combo) {
  // The arrow at the right end opens the list, editable field or not.
  MouseClick(combo, QPoint(combo->width() - 6, combo->height() / 2), Qt::LeftButton);
  QWidget* popup = combo->view()->window();
  return popup->isVisible() ? popup : nullptr;
}

QMenu* OpenSystemMenuPopup() {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  return menu != nullptr && menu->objectName() == QLatin1String("velmoraSystemMenu") ? menu : nullptr;
}

void CloseMenu(QMenu* menu) { QTest::keyClick(menu->windowHandle(), Qt::Key_Escape); }

RECT ToRect(const QRect& rect) {
  // RECT's right and bottom lie one past the last pixel, while QRect::right() is the last pixel:
  // left 10 and width 5 give 15 here, not 14.
  return RECT{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

}  // namespace platform::testing::detail
