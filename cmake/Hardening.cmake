# Debian's standard hardening for every binary of the build: fortified libc calls, stack protector and stack clash
# protection, format strings checked, position-independent executables, relocations read-only and bound at start.
include_guard(GLOBAL)
include(CheckPIESupported)

check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security)
# Fortified calls need optimisation; under the sanitizers those calls are checked by the sanitizers instead.
if(NOT VELMORA_SANITIZE)
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
