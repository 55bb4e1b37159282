// The start-up benchmarks' peer: Velmora's main dialog written directly with Qt Widgets, with no layer between.
#pragma once

#include <QDialog>
#include <memory>

// The dialog with the main dialog's controls at the places, and showing what, the layer gives them at start.
std::unique_ptr<QDialog> MakeSameControlsDialog();
