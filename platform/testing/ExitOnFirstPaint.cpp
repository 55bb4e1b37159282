// Linked into a program, makes it leave right after the first paint of its first window: the start-up
// benchmark times process start to that point, and the window tests need a program that ends by itself.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdlib>

namespace {

class FirstPaintExit : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
      // Let the paint finish and reach the screen, then leave without tearing anything down.
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
    }
    return false;
  }
};

void InstallFirstPaintExit() {
  // Lives as long as the process: the application goes only after the exit.
  QCoreApplication::instance()->installEventFilter(new FirstPaintExit);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintExit)
