// The tip that comes up beside an edit that refused what the user typed or pasted.
#pragma once

#include <chrono>

class QLineEdit;
class QString;
class QWidget;

namespace platform {

// How long the tip stays when no key or click takes it away first.
inline constexpr std::chrono::milliseconds kRefusedInputTipTime{4000};

// Shows the tip with the text beside the edit, without taking the focus, sounds the warning and tells a screen
// reader.
void ShowRefusedInputTip(QLineEdit& edit, const QString& text);

// The tip being shown, or null.
QWidget* ShownRefusedInputTip();

}  // namespace platform
