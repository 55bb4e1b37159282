// Registry of the embedded resource script, its files and its compiled form, and of the reader where one is linked.
#include "platform/rc/EmbeddedResources.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/rc/ResourceNames.h"

namespace platform {
namespace {

// Keeps what registrar objects record during static initialisation and hands it out on request.
// Resources() prefers the compiled form, which CompiledResources() finds by matching script names
// and builds once; failing that, it calls the function stored behind ScriptReader(). Scripts and
// files are held as views, so the registered names and data must outlive every lookup.
// Registration has to be finished before the first call to Resources() or CompiledResources(),
// because both keep their first result for the rest of the run.
struct Registration {
  std::string_view scriptName;
  std::span<const EmbeddedFileRecord> files;
  std::span<const EmbeddedIconImage> iconImages;
};

struct CompiledRegistration {
  std::string_view scriptName;
  CompiledResourceSet build;
};

// Filled during static initialisation, before main; function-local statics so that order does not matter.
std::vector<Registration>& Registrations() {
  static std::vector<Registration> registrations;
  return registrations;
}

std::vector<CompiledRegistration>& CompiledRegistrations() {
  static std::vector<CompiledRegistration> registrations;
  return registrations;
}

// Returns a reference to the pointer itself, so that the registrar can assign through it; it stays
// null until a reader registers.
ResourceSet (*&ScriptReader())() {
  static ResourceSet (*read)() = nullptr;
  return read;
}

[[noreturn]] void Die(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
  // _Exit runs no static destructors or atexit handlers and need not flush streams, hence the
  // explicit flush before it.
  std::_Exit(EXIT_FAILURE);
}

// The one script registered, null if none.
const Registration* Registered() {
  const auto& registrations = Registrations();
  if (registrations.empty()) return nullptr;
  // With two scripts, which one came first would depend on the initialisation order across source
  // files, so neither is picked.
  if (registrations.size() > 1) {
    Die("two resource scripts are linked into this program: " + std::string(registrations[0].scriptName) + " and " +
        std::string(registrations[1].scriptName));
  }
  return &registrations[0];
}

}  // namespace

EmbeddedScriptRegistrar::EmbeddedScriptRegistrar(std::string_view scriptName, std::span<const EmbeddedFileRecord> files,
                                                 std::span<const EmbeddedIconImage> iconImages) {
  Registrations().push_back({scriptName, files, iconImages});
}

CompiledResourcesRegistrar::CompiledResourcesRegistrar(std::string_view scriptName, CompiledResourceSet build) {
  CompiledRegistrations().push_back({scriptName, build});
}

ScriptReaderRegistrar::ScriptReaderRegistrar(ResourceSet (*read)()) { ScriptReader() = read; }

const ResourceSet& Resources() {
  if (const ResourceSet* compiled = CompiledResources()) return *compiled;
  static const ResourceSet parsed = []() -> ResourceSet {
    const Registration* registration = Registered();
    if (registration == nullptr) return {};
    if (ScriptReader() == nullptr) {
      Die("the resource script " + std::string(registration->scriptName) +
          " has no compiled form, and this program has no reader for it");
    }
    return ScriptReader()();
  }();
  return parsed;
}

const ResourceSet* CompiledResources() {
  static const std::optional<ResourceSet> compiled = []() -> std::optional<ResourceSet> {
    const Registration* registration = Registered();
    if (registration == nullptr) return std::nullopt;
    for (const CompiledRegistration& form : CompiledRegistrations()) {
      // A form registered under a different name is passed over, and the script then counts as
      // having none.
      if (form.scriptName == registration->scriptName) return form.build();
    }
    return std::nullopt;
  }();
  return compiled ? &*compiled : nullptr;
}

std::string_view RegisteredScriptName() {
  const Registration* registration = Registered();
  return registration == nullptr ? std::string_view() : registration->scriptName;
}

std::optional<std::string_view> EmbeddedFile(std::string_view name) {
  // Only the requested name is normalised; stored names must already be in that form, and case
  // matters. A request for .\res\a.ico looks for res/a.ico.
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
      // A record whose name matches no embedded file adds nothing, so the result can be shorter
      // than the list of records.
      if (const auto data = EmbeddedFile(image.name)) images.push_back(*data);
    }
  }
  return images;
}

}  // namespace platform
