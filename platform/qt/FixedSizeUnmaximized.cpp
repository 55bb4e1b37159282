// Fixed-size windows kept out of the maximized state that Qt's own title bars on Wayland offer them.
#include "platform/qt/FixedSizeUnmaximized.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

class FixedSizeKeeper : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* object, QEvent* event) override {
    auto* window = qobject_cast<QWindow*>(object);
    if (window == nullptr) return false;
    switch (event->type()) {
      case QEvent::Show:
        if (!m_windows.contains(window)) Watch(window);
        break;
      case QEvent::WindowStateChange:
        // The compositor's answer: maximized, to be undone once the window has shown that size; or normal again.
        if (m_windows.value(window).fixed.isValid()) {
          if (window->windowStates().testFlag(Qt::WindowMaximized)) {
            m_windows[window].undo = true;
          } else {
            window->setMaximumSize(m_windows.value(window).fixed);
            m_windows[window] = {};
          }
        }
        break;
      case QEvent::Expose:
        // After this exposure's frame: a compositor takes a request made before the frame for one about the state
        // it had asked for, and answers none.
        if (m_windows.value(window).undo) {
          m_windows[window].undo = false;
          QTimer::singleShot(0, window, [window] { window->setWindowStates(window->windowStates() & ~Qt::WindowMaximized); });
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  struct Undoing {
    QSize fixed;  // the window's size while a maximize is being undone
    bool undo = false;
  };

  void Watch(QWindow* window) {
    m_windows.insert(window, {});
    connect(window, &QWindow::destroyed, this, [this, window] { m_windows.remove(window); });
    // Emitted on the title bar's own request, before the compositor hears of it: the window may then take the size
    // the compositor will configure.
    connect(window, &QWindow::windowStateChanged, this, [this, window](Qt::WindowState state) {
      if (state == Qt::WindowMaximized && window->minimumSize() == window->maximumSize()) {
        m_windows[window].fixed = window->maximumSize();
        window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
      }
    });
  }

  QHash<QWindow*, Undoing> m_windows;
};

}  // namespace

void KeepFixedSizeWindowsUnmaximized(QGuiApplication& application) {
  application.installEventFilter(new FixedSizeKeeper(&application));
}

}  // namespace platform
