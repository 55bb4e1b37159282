// How a program answers --help and --version on the terminal, before any window system starts.
#pragma once

#include <optional>

namespace platform {

// The exit code if the arguments ask for help or for the version (answered on standard output without a
// display), nothing otherwise; every other argument is left alone.
std::optional<int> AnswerInformationOptions(int argc, char** argv);

}  // namespace platform
