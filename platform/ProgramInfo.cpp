// The program's declared information, set during static initialisation and read once the program runs.
#include "platform/ProgramInfo.h"

namespace platform {
namespace {

const ProgramInfo* g_info = nullptr;

}  // namespace

ProgramInfoRegistrar::ProgramInfoRegistrar(const ProgramInfo& info) { g_info = &info; }

const ProgramInfo* RegisteredProgramInfo() { return g_info; }

}  // namespace platform
