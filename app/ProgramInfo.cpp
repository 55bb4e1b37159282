// Velmora's application id, version, summary and catalogue for the desktop and the command line.
#include "platform/ProgramInfo.h"

namespace {

// The resource script's texts are in context Resources; the dialog code's in its class's.
constexpr platform::ProgramInfo kVelmora{VELMORA_APP_ID, VELMORA_VERSION, VELMORA_SUMMARY, VELMORA_CATALOGUE,
                                         "Resources CVelmoraDlg"};
const platform::ProgramInfoRegistrar kRegistrar(kVelmora);

}  // namespace
