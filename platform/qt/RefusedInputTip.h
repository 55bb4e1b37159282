// The tip that comes up beside an edit that refused what the user typed or pasted.
#pragma once

#include <QtGlobal>
#include <chrono>

class QLineEdit;
class QWidget;

namespace platform {

// How long the tip stays when no key or click takes it away first.
inline constexpr std::chrono::milliseconds kRefusedInputTipTime{4000};

// What the tip of a digits-only edit says.
inline constexpr char kNumbersOnlyTip[] = QT_TRANSLATE_NOOP("RefusedInputTip", "You can only type a number here.");

// Shows the tip beside the edit, without taking the focus, sounds the warning and tells a screen reader.
void ShowRefusedInputTip(QLineEdit& edit);

// The tip being shown, or null.
QWidget* ShownRefusedInputTip();

}  // namespace platform
