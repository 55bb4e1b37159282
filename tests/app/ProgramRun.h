// Runs the built program as a user's shell would, and reads what it writes.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct ProgramRun {
  int exitCode;  // -1 if it did not exit by itself (a signal ended it)
  std::string output;
};

// Runs the program through the shell with the environment changes and redirections given, and reads its stdout.
inline ProgramRun RunProgram(const std::string& environment, const std::string& arguments,
                             const std::string& program = VELMORA_PROGRAM) {
  const std::string command = "env " + environment + " " + program + " " + arguments;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, ""};
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  const int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// No desktop at all: neither X11 nor Wayland, and no platform chosen; in the original language, whatever the
// machine's (a variable given after it overrides LANG).
inline constexpr const char* kNoDisplay =
    "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8";

// No desktop, and no language settings but the variables given (LANG=..., LANGUAGE=..., and any others).
inline std::string NoDisplayWith(const std::string& variables) { return std::string(kNoDisplay) + " " + variables; }
