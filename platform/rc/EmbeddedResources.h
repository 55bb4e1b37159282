// The resources built into the program: its one resource script, compiled at build time, and the files it names.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/rc/ResourceTemplate.h"

namespace platform {

// The resource script registered with this binary (velmora_add_resource_script): its compiled form, so that
// nothing is read at start. A script registered without one is read on first use, in a binary that links the
// reader (velmora_resource_script); in one that does not, and for a script that does not parse, the program ends
// with the reason on stderr. A binary without a script gets an empty set.
const ResourceSet& Resources();

// The registered script's compiled form (what the build's reading of it made), or null if it has none.
const ResourceSet* CompiledResources();

// The registered script's name; empty if none is registered.
std::string_view RegisteredScriptName();

// A file the script includes or names (icon, help text, ...), by the name the script gives it; nothing if none.
std::optional<std::string_view> EmbeddedFile(std::string_view name);

// The PNG images the build added to an icon of the script (ICON_IMAGES of velmora_add_resource_script), in order.
std::vector<std::string_view> IconImages(int iconId);

// What the generated source of velmora_add_resource_script registers: the script's name and every embedded file,
// and the function that builds the script's compiled form.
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

using CompiledResourceSet = ResourceSet (*)();

class CompiledResourcesRegistrar {
 public:
  CompiledResourcesRegistrar(std::string_view scriptName, CompiledResourceSet build);
};

// What the reader registers, where a binary links it, to read a script registered without a compiled form.
class ScriptReaderRegistrar {
 public:
  explicit ScriptReaderRegistrar(ResourceSet (*read)());
};

}  // namespace platform
