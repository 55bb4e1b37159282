// The floor for any program on this toolkit: a Qt 6 dialog with one label, started and shown the way
// Velmora's layer starts and shows its dialogs. Its first-paint build leaves at its first paint, as Velmora's does.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>
#include <clocale>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  QDialog dialog;
  dialog.setWindowTitle("Minimal");
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel("Velmora"));
  return dialog.exec();
}
