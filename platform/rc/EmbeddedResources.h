// The resources built into the program: its one resource script, parsed on first use, and the files it names.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/rc/ResourceTemplate.h"

namespace platform {

// The resource script registered with this binary (velmora_add_resource_script), parsed once. A binary without one
// gets an empty set. A script that does not parse ends the program with the message on stderr.
const ResourceSet& Resources();

// A file the script includes or names (icon, help text, ...), by the name the script gives it; nothing if none.
std::optional<std::string_view> EmbeddedFile(std::string_view name);

// The PNG images the build added to an icon of the script (ICON_IMAGES of velmora_add_resource_script), in order.
std::vector<std::string_view> IconImages(int iconId);

// What the generated source of velmora_add_resource_script registers: the script's name and every embedded file.
struct EmbeddedFileRecord {
  std::string_view name;
  std::string_view data;
};

struct EmbeddedIconImage {
  int iconId;
  std::string_view name;  // one of the embedded files
};

class EmbeddedScriptRegistrar {
 public:
  EmbeddedScriptRegistrar(std::string_view scriptName, std::span<const EmbeddedFileRecord> files,
                          std::span<const EmbeddedIconImage> iconImages = {});
};

}  // namespace platform
