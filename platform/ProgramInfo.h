// What a program tells the desktop and the command line about itself: application id, version, summary, catalogue.
#pragma once

#include <string_view>

namespace platform {

struct ProgramInfo {
  // Reverse-DNS name of the program's desktop entry; its windows carry it as their app id.
  std::string_view applicationId;
  std::string_view version;
  // One line saying what the program does, for --help.
  std::string_view summary;
  // Base name of the program's translation catalogues ("velmora" for velmora_ko.qm), which the program carries as
  // Qt resources under :/translations, and the catalogue's contexts that hold its texts, separated by spaces and
  // searched in turn.
  std::string_view catalogue;
  std::string_view textContexts;
};

// A program declares its information with one registrar at namespace scope; the entry point reads it.
class ProgramInfoRegistrar {
 public:
  explicit ProgramInfoRegistrar(const ProgramInfo& info);
};

// The information the program declared, or null if it declared none.
const ProgramInfo* RegisteredProgramInfo();

}  // namespace platform
