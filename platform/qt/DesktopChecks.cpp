// The program refuses a screen it cannot draw on, and says when the desktop has no font.
#include "platform/qt/DesktopChecks.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/port/WindowSystem.h"
#include "platform/qt/Translation.h"

namespace platform {
namespace {

// Qt's raster painting has image formats for 15, 16, 24, 30 and 32 bits a pixel, and its X11 backing store none
// for a colour screen of 8 (the colour-depth test draws on 15, 16 and 24 and is refused on 8).
constexpr int kLeastDepth = 15;

}  // namespace

void EndUnlessScreenCanBeDrawn() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr || screen->depth() >= kLeastDepth) return;
  const std::string line = TerminalLine(
      "Terminal",
      QT_TRANSLATE_NOOP("Terminal",
                        "%1 cannot draw on this display: a colour depth of %2 bits is not supported (it needs %3 or more)."),
      GetExecutableName(), std::to_string(screen->depth()), std::to_string(kLeastDepth));
  std::fputs(line.c_str(), stderr);
  std::fflush(nullptr);
  // Nothing has been drawn, and a window torn down on this screen could still try.
  std::_Exit(1);
}

void WarnIfNoFont() {
  // The font database always lists the generic families (Sans Serif, Serif, Monospace); without a font file
  // behind them, the application's font resolves to no family (Qt's way, which the no-font test holds it to).
  if (!QFontInfo(QGuiApplication::font()).family().isEmpty()) return;
  const std::string line = TerminalLine(
      "Terminal", QT_TRANSLATE_NOOP("Terminal", "%1 found no font on this system: its texts show as boxes."),
      GetExecutableName());
  std::fputs(line.c_str(), stderr);
}

}  // namespace platform
