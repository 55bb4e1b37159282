// How a program makes itself known: its app id to the desktop, and --help and --version on the terminal.
#pragma once

#include <optional>

namespace platform {

// The exit code if the arguments ask for help or for the version (answered on standard output without a
// display), nothing otherwise; every other argument is left alone.
std::optional<int> AnswerInformationOptions(int argc, char** argv);

// Gives the application the declared app id (the desktop entry's name) and version, if the program declared them.
void ApplyProgramInfo();

}  // namespace platform
