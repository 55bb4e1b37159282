// Ends the program with one line when Qt cannot start a window system while the application object is constructed.
#include "platform/qt/WindowSystemStart.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/port/WindowSystem.h"
#include "platform/qt/DisplayLoss.h"
#include "platform/qt/Translation.h"

namespace platform {
namespace {

// A message's context without its own strings, which are the source's and the logging category's and outlive
// the construction.
struct HeldMessage {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};

std::vector<HeldMessage> g_held;
bool g_platformChosen = false;

bool PlatformChosen(int argc, char** argv) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == nullptr) continue;
    const std::string_view argument = argv[i];
    if (argument == "-platform" || argument == "--platform") return true;
  }
  return false;
}

// Why no window could open: the desktop's variables when none is set and the user chose no platform; otherwise the
// first complaint of the platform plugins and their loader (Qt's fatal message sums them up as failing to load), or
// the fatal message itself when a plugin gave it.
std::string EndingLine(const QString& fatal) {
  if (!g_platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return TerminalLine("Terminal", QT_TRANSLATE_NOOP("Terminal",
                        "%1 needs a graphical desktop, but neither DISPLAY nor WAYLAND_DISPLAY is set."),
                        GetExecutableName());
  }
  const auto platform = std::find_if(g_held.begin(), g_held.end(), [](const HeldMessage& message) {
    return message.category != nullptr && std::string_view(message.category).rfind("qt.qpa", 0) == 0;
  });
  const QString& said = platform != g_held.end() ? platform->text : fatal;
  return TerminalLine("Terminal", QT_TRANSLATE_NOOP("Terminal",
                      "%1 needs a graphical desktop, but the window system did not start: %2"),
                      GetExecutableName(), said.section(QLatin1Char('\n'), 0, 0).trimmed().toStdString());
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // A display that goes away as Qt starts on it makes Qt warn of what failed before it gives up, crashes or lets
  // Xlib exit: whatever it says then, the cause is the display (Qt's way; the lost-display test holds it).
  if (DisplayConnectionClosed()) EndForLostDisplay();
  if (type != QtFatalMsg) {
    g_held.push_back({type, context.file, context.line, context.function, context.category, text});
    return;
  }
  const std::string line = EndingLine(text);
  std::fputs(line.c_str(), stderr);
  std::fflush(nullptr);
  // Half constructed, the application object must not be torn down by exit's destructors.
  std::_Exit(1);
}

}  // namespace

WindowSystemStart::WindowSystemStart(int argc, char** argv) : m_previous(nullptr) {
  g_platformChosen = PlatformChosen(argc, argv);
  // The catalogue is read now: the handler may end the program in the middle of Qt's start.
  TerminalText("Terminal", "", 0);
  g_held.clear();
  m_previous = qInstallMessageHandler(Handle);
}

WindowSystemStart::~WindowSystemStart() {
  qInstallMessageHandler(m_previous);
  std::vector<HeldMessage> held;
  held.swap(g_held);
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(message.file, message.line, message.function, message.category);
    qt_message_output(message.type, context, message.text);
  }
}

}  // namespace platform
