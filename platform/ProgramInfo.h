// What a program tells the desktop and the command line about itself: its application id, version and summary.
#pragma once

#include <string_view>

namespace platform {

struct ProgramInfo {
  // Reverse-DNS name of the program's desktop entry; its windows carry it as their app id.
  std::string_view applicationId;
  std::string_view version;
  // One line saying what the program does, for --help.
  std::string_view summary;
};

// A program declares its information with one registrar at namespace scope; the entry point reads it.
class ProgramInfoRegistrar {
 public:
  explicit ProgramInfoRegistrar(const ProgramInfo& info);
};

// The information the program declared, or null if it declared none.
const ProgramInfo* RegisteredProgramInfo();

}  // namespace platform
