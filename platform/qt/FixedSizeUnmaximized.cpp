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
        // The compositor's answer: maximized, to be undone once the window has also shown that size; or normal again.
        if (m_windows.value(window).fixed.isValid()) {
          if (window->windowStates().testFlag(Qt::WindowMaximized)) {
            m_windows[window].answered = true;
            UndoOnceShown(window);
          } else {
            window->setMaximumSize(m_windows.value(window).fixed);
            m_windows[window] = {};
          }
        }
        break;
      case QEvent::Expose:
        // Qt 6.4 tells of the answer before exposing the window at its new size, Qt 6.11 after.
        if (m_windows.value(window).fixed.isValid() && window->size() != m_windows.value(window).fixed) {
          m_windows[window].shown = true;
          UndoOnceShown(window);
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  struct Undoing {
    QSize fixed;            // the window's size while a maximize is being undone
    bool answered = false;  // the compositor has maximized the window
    bool shown = false;     // the window has been exposed at another size than its own
    bool undone = false;
  };

  // After the frame of the exposure at the maximized size: a compositor takes a request made before that frame for
  // one about the state it had asked for, and answers none.
  void UndoOnceShown(QWindow* window) {
    Undoing& undoing = m_windows[window];
    if (!undoing.answered || !undoing.shown || undoing.undone) return;
    undoing.undone = true;
    QTimer::singleShot(0, window, [window] { window->setWindowStates(window->windowStates() & ~Qt::WindowMaximized); });
  }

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
