// How the application makes itself known to the desktop: its app id and version.
#pragma once

namespace platform {

// Gives the application the declared app id (the desktop entry's name) and version, if the program declared them.
void ApplyProgramInfo();

}  // namespace platform
