// What the program says when its X display goes away, while it starts or later: one line and exit status 1.
#pragma once

namespace platform {

// Before the application object is built: Xlib's I/O errors, a write to a closed connection and a crash on a
// display that has gone all end the program with EndForLostDisplay()'s line.
void WatchForDisplayLoss(int argc, char** argv);

// Once the application object is built: a connection to the X server that broke meanwhile ends the program at
// once; from then on any message of Qt's on a broken connection does, in place of what Qt would say.
void EndIfDisplayLost();
void WatchDisplayConnection();

// Whether the X server has closed the program's connection to the display that DISPLAY names.
bool DisplayConnectionClosed();

// Writes "<program> needs a graphical desktop, but the connection to display :0 broke." and leaves with status 1,
// running no destructor of a half-working application.
[[noreturn]] void EndForLostDisplay();

}  // namespace platform
