// Velmora's command line as a packager and a user meet it: --help and --version answer without a display, any other
// argument is ignored and the window opens as it always does, and without a desktop it says so in one line.
#include <gtest/gtest.h>

#include <iconv.h>
#include <locale.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ProgramRun.h"

namespace {

const std::string kHelp = std::string("Usage: Velmora [options]\n") + VELMORA_SUMMARY +
                          "\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help     Show this help and exit.\n"
                          "  -v, --version  Show the version and exit.\n";
const std::string kVersion = std::string("Velmora ") + VELMORA_VERSION + "\n";

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutputWithoutADisplay) {
  struct Case {
    const char* name;
    const char* arguments;
    const std::string& expected;
  };
  const Case cases[] = {
      {"--help", "--help", kHelp},
      {"-h", "-h", kHelp},
      {"--version", "--version", kVersion},
      {"-v", "-v", kVersion},
      {"help among ignored arguments", "notes.txt --frobnicate --help", kHelp},
      {"version after a Qt option", "-style fusion --version", kVersion},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Standard error joins the output: nothing but the answer may appear.
    const ProgramRun run = RunProgram(kNoDisplay, std::string(c.arguments) + " 2>&1");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, c.expected);
  }
}

// The lowercase command is a link to the program: its answers name the command as typed.
TEST(CommandLine, TheLowercaseCommandAnswersInItsOwnName) {
  const ProgramRun version = RunProgram(kNoDisplay, "--version 2>&1", VELMORA_COMMAND);
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, std::string("velmora ") + VELMORA_VERSION + "\n");
  const ProgramRun help = RunProgram(kNoDisplay, "--help 2>&1", VELMORA_COMMAND);
  EXPECT_EQ(help.exitCode, 0);
  std::string expectedHelp = kHelp;
  expectedHelp.replace(expectedHelp.find("Velmora"), 7, "velmora");
  EXPECT_EQ(help.output, expectedHelp);
}

TEST(CommandLine, AnswerThatCannotBeWrittenFails) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    const ProgramRun run = RunProgram(kNoDisplay, std::string(option) + " 2>/dev/null >/dev/full");
    EXPECT_EQ(run.exitCode, 1);
  }
}

// The window opens (the program leaves after its first paint) and nothing is printed.
TEST(CommandLine, OtherArgumentsAreIgnoredAndTheWindowOpens) {
  struct Case {
    const char* name;
    const char* arguments;
  };
  const Case cases[] = {
      {"unknown option", "--frobnicate"},
      {"file name", "notes.txt"},
      {"Qt's -reverse, not -r -e -v...", "-reverse"},
      {"--help after --", "-- --help"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The program that leaves after its first paint, as this one opens its window.
    const ProgramRun run =
        RunProgram("QT_QPA_PLATFORM=offscreen", std::string(c.arguments) + " 2>/dev/null", VELMORA_FIRST_PAINT_PROGRAM);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "");
  }
  // Without a display the same arguments get as far as looking for one, and fail there.
  const ProgramRun run = RunProgram(kNoDisplay, "--frobnicate 2>&1");
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("needs a graphical desktop"), std::string::npos) << run.output;
}

// Started where no window can open (a terminal without a desktop, or a window system that does not start), the
// program says in one line that it needs a graphical desktop and why, and leaves with status 1: no report of Qt's
// plugins, no core dump.
TEST(CommandLine, WithoutADesktopOneLineAndStatusOne) {
  char runtimeTemplate[] = "/tmp/velmora-no-compositor-XXXXXX";
  const char* emptyRuntimeDir = ::mkdtemp(runtimeTemplate);
  ASSERT_NE(emptyRuntimeDir, nullptr);
  const std::string kNoVariables = "neither DISPLAY nor WAYLAND_DISPLAY is set";
  struct Case {
    const char* name;
    std::string environment;
    std::string arguments;
    std::string reason;  // what the line gives as the cause
  };
  const Case cases[] = {
      {"no display", "", "", kNoVariables},
      {"no display, other arguments", "", "--frobnicate notes.txt", kNoVariables},
      {"a Wayland session's type, no display", "XDG_SESSION_TYPE=wayland", "", kNoVariables},
      {"a display that is not there", "DISPLAY=:4711", "", "could not connect to display :4711"},
      {"X11 chosen, no display", "QT_QPA_PLATFORM=xcb", "", "could not connect to display"},
      {"X11 chosen on the command line", "", "-platform xcb", "could not connect to display"},
      {"Wayland chosen, no compositor", "QT_QPA_PLATFORM=wayland", "", "Qt platform plugin \"wayland\""},
      {"a platform that does not exist", "QT_QPA_PLATFORM=nonesuch", "",
       "Could not find the Qt platform plugin \"nonesuch\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Standard error joins the output. A session's runtime folder without a compositor's socket, as a terminal
    // logged in from afar has, and no session type of the machine's own; a case's own variables come last and win.
    const ProgramRun run = RunProgram(
        "-u XDG_SESSION_TYPE " + std::string(kNoDisplay) + " XDG_RUNTIME_DIR=" + emptyRuntimeDir + " " + c.environment,
        c.arguments + " 2>&1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_EQ(run.output.rfind("Velmora needs a graphical desktop, but ", 0), 0u) << run.output;
    EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
  }
  ::rmdir(emptyRuntimeDir);
}

// The line is the user's to read, so it comes in the desktop's language where there is a catalogue for it, the
// original without one: the first language of LANGUAGE's list that has one, over LANG's.
TEST(CommandLine, WithoutADesktopTheLineIsInTheUsersLanguage) {
  const std::string kGerman =
      "Velmora braucht eine grafische Arbeitsumgebung, aber weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.\n";
  const std::string kOriginal = "Velmora needs a graphical desktop, but neither DISPLAY nor WAYLAND_DISPLAY is set.\n";
  struct Case {
    const char* name;
    const char* variables;
    std::string line;
  };
  const Case cases[] = {
      {"Korean", "LANG=ko_KR.UTF-8",
       "Velmora: 그래픽 데스크톱이 필요한데 DISPLAY와 WAYLAND_DISPLAY가 모두 설정되어 있지 않습니다.\n"},
      {"German", "LANG=de_DE.UTF-8", kGerman},
      {"English", "LANG=en_US.UTF-8", kOriginal},
      {"C", "LANG=C.UTF-8", kOriginal},
      {"a list of languages over Korean", "LANGUAGE=fr:de LANG=ko_KR.UTF-8", kGerman},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = RunProgram(NoDisplayWith(c.variables), "2>&1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, c.line);
  }
}

// --help in the first of the user's languages that the program speaks, Qt's headings too; in none of them, the
// original throughout.
TEST(CommandLine, HelpIsInTheFirstOfTheUsersLanguagesTheProgramSpeaks) {
  const std::string kGerman = "Aufruf: Velmora [Optionen]\n"
                              "Rechner für die Aufnahmekapazität von Videorekordern mit 16 Kanälen\n"
                              "\n"
                              "Optionen:\n"
                              "  -h, --help     Diese Hilfe anzeigen und beenden.\n"
                              "  -v, --version  Die Version anzeigen und beenden.\n";
  struct Case {
    const char* name;
    const char* variables;
    const std::string& help;
  };
  const Case cases[] = {
      {"German", "LANG=de_DE.UTF-8", kGerman},
      {"a list of languages over Korean", "LANGUAGE=fr:de LANG=ko_KR.UTF-8", kGerman},
      {"a list without a language of the program's", "LANGUAGE=fr:it LANG=ko_KR.UTF-8", kHelp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = RunProgram(NoDisplayWith(c.variables), "--help 2>&1");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, c.help);
  }
}

// The text in UTF-8 converted by iconv to the encoding named, or "" where it cannot be.
std::string Converted(const std::string& text, const char* encoding) {
  const iconv_t converter = ::iconv_open(encoding, "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return "";
  std::string in = text;
  std::string out(4 * text.size() + 16, '\0');
  char* from = in.data();
  char* to = out.data();
  std::size_t fromLeft = in.size();
  std::size_t toLeft = out.size();
  const std::size_t result = ::iconv(converter, &from, &fromLeft, &to, &toLeft);
  ::iconv_close(converter);
  if (result == static_cast<std::size_t>(-1) || fromLeft != 0) return "";
  out.resize(out.size() - toLeft);
  return out;
}

// A terminal set to a locale of another encoding than UTF-8 shows the program's lines in that encoding: in
// ko_KR.EUC-KR, the Korean of --help and of the line without a desktop come as iconv writes them in EUC-KR.
TEST(CommandLine, HelpAndTheLineWithoutADesktopComeInTheLocalesEncoding) {
  const locale_t eucKr = ::newlocale(LC_CTYPE_MASK, "ko_KR.EUC-KR", static_cast<locale_t>(nullptr));
  ASSERT_NE(eucKr, static_cast<locale_t>(nullptr)) << "no ko_KR.EUC-KR locale: scripts/install-deps --test makes it";
  ::freelocale(eucKr);
  // Qt 6.8 and later first warn on standard error, in English, that they took the locale's UTF-8 twin: the
  // program's own line without a desktop is the last one there.
  struct Case {
    const char* name;
    const char* arguments;
    int exitCode;
  };
  const Case cases[] = {
      {"--help", "--help 2>/dev/null", 0},
      {"the line without a desktop", "2>&1 >/dev/null", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun utf8 = RunProgram(NoDisplayWith("LANG=ko_KR.UTF-8"), c.arguments);
    ASSERT_NE(utf8.output.find("니다"), std::string::npos) << "not in Korean: " << utf8.output;
    const std::string expected = Converted(utf8.output, "EUC-KR");
    ASSERT_FALSE(expected.empty()) << "iconv cannot write in EUC-KR: " << utf8.output;
    const ProgramRun run = RunProgram(NoDisplayWith("LANG=ko_KR.EUC-KR"), c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    if (c.exitCode == 0) {
      EXPECT_EQ(run.output, expected);
    } else {
      const std::size_t last = run.output.rfind('\n', run.output.size() >= 2 ? run.output.size() - 2 : 0);
      EXPECT_EQ(last == std::string::npos ? run.output : run.output.substr(last + 1), expected) << run.output;
    }
  }
}

}  // namespace
