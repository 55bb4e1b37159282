// The same-controls dialog as a program, started and shown as the one-label dialog is; its first-paint build leaves
// at its first paint, as Velmora's does.
#include <QApplication>
#include <clocale>

#include "SameControlsDialog.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  return MakeSameControlsDialog()->exec();
}
