// The floor for any program on this toolkit: a Qt 6 dialog with one label, started and shown the way
// Velmora's layer starts and shows its dialogs; with --exit-on-first-paint it ends at its first paint, as the
// start-up probe's build of Velmora does.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <clocale>
#include <cstdlib>

namespace {

class FirstPaintExit : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // Let the paint finish, then leave without tearing down, as the probe in the layer does.
      QMetaObject::invokeMethod(
          qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  QDialog dialog;
  dialog.setWindowTitle("Minimal");
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel("Velmora"));
  FirstPaintExit probe;
  if (QCoreApplication::arguments().contains(QStringLiteral("--exit-on-first-paint")))
    dialog.installEventFilter(&probe);
  return dialog.exec();
}
