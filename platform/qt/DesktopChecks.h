// Checks of the desktop once the window system has started and before any window is drawn.
#pragma once

namespace platform {

// A screen whose colour depth Qt cannot draw on (8 bits: Qt's backing store has no image format for it, and
// painting the first frame crashes) ends the program with one line on standard error and status 1.
void EndUnlessScreenCanBeDrawn();

// A desktop without any font is told on standard error; the program goes on, its texts drawn as boxes.
void WarnIfNoFont();

}  // namespace platform
