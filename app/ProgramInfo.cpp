// Velmora's application id, version and summary for the desktop and the command line, as the build declares them.
#include "platform/ProgramInfo.h"

namespace {

constexpr platform::ProgramInfo kVelmora{VELMORA_APP_ID, VELMORA_VERSION, VELMORA_SUMMARY};
const platform::ProgramInfoRegistrar kRegistrar(kVelmora);

}  // namespace
