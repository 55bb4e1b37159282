// Registry of the embedded resource script and its files, and the one parse of the script.
#include "platform/rc/EmbeddedResources.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/rc/ResourceScript.h"

namespace platform {
namespace {

struct Registration {
  std::string_view scriptName;
  std::span<const EmbeddedFileRecord> files;
  std::span<const EmbeddedIconImage> iconImages;
};

// Filled during static initialisation, before main; a function-local static so that order does not matter.
std::vector<Registration>& Registrations() {
  static std::vector<Registration> registrations;
  return registrations;
}

[[noreturn]] void Die(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

ResourceSet ParseRegistered() {
  const auto& registrations = Registrations();
  if (registrations.empty()) return {};
  if (registrations.size() > 1) {
    Die("two resource scripts are linked into this program: " + std::string(registrations[0].scriptName) + " and " +
        std::string(registrations[1].scriptName));
  }
  const std::optional<std::string_view> script = EmbeddedFile(registrations[0].scriptName);
  if (!script) Die("the embedded resource script " + std::string(registrations[0].scriptName) + " is missing");
  try {
    return ParseResourceScript(
        *script,
        [](const std::string& name) -> std::optional<std::string> {
          if (const auto data = EmbeddedFile(name)) return std::string(*data);
          return std::nullopt;
        },
        registrations[0].scriptName);
  } catch (const ResourceScriptError& error) {
    Die(error.what());
  }
}

}  // namespace

EmbeddedScriptRegistrar::EmbeddedScriptRegistrar(std::string_view scriptName, std::span<const EmbeddedFileRecord> files,
                                                 std::span<const EmbeddedIconImage> iconImages) {
  Registrations().push_back({scriptName, files, iconImages});
}

const ResourceSet& Resources() {
  static const ResourceSet resources = ParseRegistered();
  return resources;
}

std::optional<std::string_view> EmbeddedFile(std::string_view name) {
  const std::string wanted = NormalizeResourcePath(name);
  for (const Registration& r : Registrations()) {
    for (const EmbeddedFileRecord& file : r.files) {
      if (file.name == wanted) return file.data;
    }
  }
  return std::nullopt;
}

std::vector<std::string_view> IconImages(int iconId) {
  std::vector<std::string_view> images;
  for (const Registration& r : Registrations()) {
    for (const EmbeddedIconImage& image : r.iconImages) {
      if (image.iconId != iconId) continue;
      if (const auto data = EmbeddedFile(image.name)) images.push_back(*data);
    }
  }
  return images;
}

}  // namespace platform
