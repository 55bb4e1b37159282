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
// nothing is read at start; a script registered without one is read on first use. A binary without a script gets
// an empty set. A script that does not parse ends the program with the message on stderr.
const ResourceSet& Resources();

// The registered script's compiled form (what the build's reading of it made), or null if it has none.
const ResourceSet* CompiledResources();

// The registered script read now from its embedded text and the embedded files it includes.
ResourceSet ParseEmbeddedScript();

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

}  // namespace platform
