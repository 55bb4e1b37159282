// What the program says when Qt cannot start a window system: one line and exit status 1, not Qt's report and an abort.
#pragma once

#include <QtGlobal>

namespace platform {

// Held while the application object is constructed. Qt reports a window system it cannot start (no display, a
// platform plugin that fails or does not exist) only through a fatal message, after which it aborts; meanwhile this
// ends the program with one line on standard error, saying that it needs a graphical desktop and why, and status 1.
// A display that goes away meanwhile ends it with the line of a lost display (DisplayLoss.h). Qt's other messages
// of the construction are held back and, once it has succeeded, passed on as they came.
class WindowSystemStart {
 public:
  WindowSystemStart(int argc, char** argv);
  ~WindowSystemStart();
  WindowSystemStart(const WindowSystemStart&) = delete;
  WindowSystemStart& operator=(const WindowSystemStart&) = delete;

 private:
  QtMessageHandler m_previous;  // put back when the construction is over
};

}  // namespace platform
