// The words a screen reader says for a dialog's terse column headers, which the dialog gives the window system.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {
// Column headers spoken otherwise after a row's name: (header as written, words to speak).
using SpokenHeaders = std::vector<std::pair<std::string, std::string>>;
}  // namespace platform
