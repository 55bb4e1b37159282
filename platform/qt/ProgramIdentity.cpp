// The program's declared information put to use: the desktop file name, and --help and --version through
// QCommandLineParser on a core application, which needs no window system.
#include "platform/port/ProgramIdentity.h"
#include "platform/qt/ProgramIdentity.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/ProgramInfo.h"
#include "platform/qt/Application.h"
#include "platform/qt/TerminalEncoding.h"
#include "platform/qt/Translation.h"

namespace platform {
namespace {

QString QStringFromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Writes the text in the locale's encoding and reports whether it reached standard output.
int Print(const QString& text) {
  const std::string bytes = InTerminalEncoding(text);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
  if (std::fflush(stdout) != 0 || !written) {
    std::perror("standard output");
    return 1;
  }
  return 0;
}

}  // namespace

std::optional<int> AnswerInformationOptions(int argc, char** argv) {
  bool anyOption = false;
  for (int i = 1; i < argc; ++i) anyOption = anyOption || (argv[i] != nullptr && argv[i][0] == '-');
  if (!anyOption) return std::nullopt;

  // The parser wants an application object for the program's name; a core one needs no display. It gets
  // only the command's name without its folder, so that the usage line names the command as the user typed it
  // (velmora or Velmora, its link and its file).
  std::string name = argc > 0 && argv[0] != nullptr ? std::filesystem::path(argv[0]).stem().string() : "";
  if (name.empty()) name = GetExecutableName();
  int coreArgc = 1;
  char* coreArgv[] = {name.data(), nullptr};
  const QCoreApplication core(coreArgc, coreArgv);

  InstallTranslations();
  const ProgramInfo* info = RegisteredProgramInfo();
  QCommandLineParser parser;
  // Qt's own single-dash options (-reverse, -style, ...) stay whole words, not runs of one-letter options.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  if (info != nullptr) parser.setApplicationDescription(TranslatedText(QStringFromView(info->summary)));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QCoreApplication::translate("ProgramIdentity", "Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QCoreApplication::translate("ProgramIdentity", "Show the version and exit."));
  parser.addOption(help);
  parser.addOption(version);

  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i] != nullptr ? argv[i] : "");
  // Any other option or argument is ignored, as the program always has: parse() reports them but changes nothing.
  parser.parse(arguments);
  if (parser.isSet(help)) return Print(parser.helpText());
  if (parser.isSet(version)) {
    QString text = QString::fromStdString(name);
    if (info != nullptr && !info->version.empty()) {
      text += QLatin1Char(' ') + QStringFromView(info->version);
    }
    return Print(text + QLatin1Char('\n'));
  }
  return std::nullopt;
}

void ApplyProgramInfo() {
  const ProgramInfo* info = RegisteredProgramInfo();
  if (info == nullptr) return;
  // The Wayland app id: shells find the program's desktop entry, and so its name and icon, by it.
  QGuiApplication::setDesktopFileName(QStringFromView(info->applicationId));
  QCoreApplication::setApplicationVersion(QStringFromView(info->version));
}

}  // namespace platform
