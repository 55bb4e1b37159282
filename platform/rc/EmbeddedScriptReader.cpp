// Reads the embedded resource script from its text; linked, it also reads a script registered without compiled form.
#include "platform/rc/EmbeddedScriptReader.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/rc/EmbeddedResources.h"
#include "platform/rc/ResourceScript.h"

namespace platform {
namespace {

// Parses the registered script out of the program's own embedded data, with includes resolved
// through EmbeddedFile as well. Defining kReader passes ParseEmbeddedScript to the registry during
// static initialisation, for Resources() to call when no compiled form exists. A missing script or
// a ResourceScriptError ends in Die, so a caller never sees a partial set.
[[noreturn]] void Die(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

const ScriptReaderRegistrar kReader(&ParseEmbeddedScript);

}  // namespace

ResourceSet ParseEmbeddedScript() {
  const std::string name(RegisteredScriptName());
  if (name.empty()) return {};
  const std::optional<std::string_view> script = EmbeddedFile(name);
  if (!script) Die("the embedded resource script " + name + " is missing");
  try {
    return ParseResourceScript(
        *script,
        [](const std::string& file) -> std::optional<std::string> {
          // Copied because the resolver returns an owning string, while the registry holds views.
          if (const auto data = EmbeddedFile(file)) return std::string(*data);
          return std::nullopt;
        },
        name);
  } catch (const ResourceScriptError& error) {
    Die(error.what());
  }
}

}  // namespace platform
