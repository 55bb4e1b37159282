// The dialog window's widget: its close box, its paint and its context menu as the dialog's messages.
#include "platform/qt/DialogWidget.h"

#include <QContextMenuEvent>

#include "platform/Wnd.h"
#include "platform/qt/Icons.h"
#include "platform/qt/SystemMenu.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowLifetime.h"

namespace platform {

DialogWidget::DialogWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

void DialogWidget::closeEvent(QCloseEvent* event) {
  // The close box is a system command; whether the dialog really ends is the program's business.
  event->ignore();
  if (HWND__* dialog = WindowOfWidget(this)) ::SendMessage(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void DialogWidget::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  HWND__* dialog = WindowOfWidget(this);
  if (dialog == nullptr) return;
  dialog->Dialog().painting = true;
  ::SendMessage(dialog, WM_PAINT, 0, 0);
  if (Live(dialog) == nullptr) return;
  dialog->Dialog().painting = false;
  if (!dialog->Dialog().painted) {
    dialog->Dialog().painted = true;
    if (dialog->Dialog().bigIcon == nullptr && dialog->Dialog().smallIcon == nullptr) return;
    // Posted, so that the first frame reaches the screen before the icon's larger images are decoded.
    PostToWindow(this, [](HWND__* window) {
      if (window->Dialog().bigIcon != nullptr || window->Dialog().smallIcon != nullptr) ApplyWindowIcons(*window);
    });
  }
}

void DialogWidget::contextMenuEvent(QContextMenuEvent* event) {
  // Only the dialog's own background opens the system menu, not a control that passed the event on.
  if (event->reason() == QContextMenuEvent::Mouse && childAt(event->pos()) != nullptr) {
    event->ignore();
    return;
  }
  event->accept();
  HWND__* dialog = WindowOfWidget(this);
  if (dialog == nullptr) return;
  // The desktop may turn the Menu key into this event before the dialog sees the key itself.
  if (event->reason() == QContextMenuEvent::Keyboard) {
    ShowSystemMenuFromKeyboard(dialog);
  } else {
    ShowSystemMenu(dialog, event->globalPos());
  }
}

}  // namespace platform
