# Test registration: velmora_add_test_binary() for every GoogleTest binary, the GUI tests' environment, and the
# German locale some tests run under.
include_guard(GLOBAL)
include(GoogleTest)

# Leaks inside system libraries that keep caches for the life of the process; none of the program's own.
set(VELMORA_LSAN_SUPPRESSIONS "${CMAKE_CURRENT_LIST_DIR}/lsan-suppressions.txt")

# The desktop font of the tests whose result hangs on the font (layout, text fit, places of controls): DejaVu
# Sans, whatever the machine's fonts and the desktop's font settings, which Qt takes from a platform theme.
set(VELMORA_TEST_FONT_ENVIRONMENT
  "FONTCONFIG_FILE=${PROJECT_SOURCE_DIR}/tests/fonts/dejavu-sans.conf"
  "QT_QPA_PLATFORMTHEME=generic")

# The environment of every GUI test, also of those registered with add_test: headless, on a screen large enough
# that no dialog is made smaller to fit it (Qt's own offscreen screen is 800 x 800), its own desktop font, and any
# sanitizer report in the program's code fails the run.
set(VELMORA_OFFSCREEN_PLATFORM "offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/offscreen-screen.json")
set(VELMORA_GUI_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=${VELMORA_OFFSCREEN_PLATFORM}"
  ${VELMORA_TEST_FONT_ENVIRONMENT}
  "ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1"
  "LSAN_OPTIONS=suppressions=${VELMORA_LSAN_SUPPRESSIONS}:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
# The GUI tests on an X server of their own: Qt's X11 platform, whose services leave at exit what only frames deep in
# Qt (built without frame pointers) can name, so leak reports there have whole stacks, at some cost in time.
set(VELMORA_X11_TEST_ENVIRONMENT ${VELMORA_GUI_TEST_ENVIRONMENT})
list(FILTER VELMORA_X11_TEST_ENVIRONMENT EXCLUDE REGEX "^QT_QPA_PLATFORM=")
list(TRANSFORM VELMORA_X11_TEST_ENVIRONMENT REPLACE "^(ASAN_OPTIONS=.*)$" "\\1:fast_unwind_on_malloc=0")

# A de_DE locale built once into the build folder (the system's locale settings are left alone), for the
# tests that run under a German user locale: FIXTURES_REQUIRED german_locale and this environment.
set(VELMORA_GERMAN_LOCALE_DIR "${CMAKE_BINARY_DIR}/locales")
set(VELMORA_GERMAN_LOCALE_ENVIRONMENT
  "LANG=de_DE.UTF-8" "LC_ALL=de_DE.UTF-8" "LOCPATH=${VELMORA_GERMAN_LOCALE_DIR}")
add_test(NAME fixtures.GermanLocale.Build
  COMMAND sh -c "mkdir -p '${VELMORA_GERMAN_LOCALE_DIR}' && localedef -i de_DE -f UTF-8 '${VELMORA_GERMAN_LOCALE_DIR}/de_DE.UTF-8' || test -f '${VELMORA_GERMAN_LOCALE_DIR}/de_DE.UTF-8/LC_CTYPE'")
set_tests_properties(fixtures.GermanLocale.Build PROPERTIES FIXTURES_SETUP german_locale TIMEOUT 60)

# The time-out of each test of a GoogleTest binary: each takes well under a second
# (a few under load), so a hang fails in half a minute and names itself.
set(VELMORA_TEST_TIMEOUT 30)

# velmora_add_test_binary(<target> [GUI] [TIMEOUT seconds] [ENVIRONMENT var=value...] [FIXTURES_REQUIRED fixtures...]):
# registers every test of a GoogleTest binary as <folder>.<Suite>.<Test>, <folder> being the binary's folder under
# tests/, so that `ctest -R ^platform\.` picks out every test of the layer. A GUI binary runs headless on Qt's
# offscreen platform with the tests' desktop font, and any sanitizer report in the program's code fails it. TIMEOUT
# is each test's, for a binary whose tests run programs many times over.
function(velmora_add_test_binary target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "GUI" "TIMEOUT" "ENVIRONMENT;FIXTURES_REQUIRED")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT ${VELMORA_TEST_TIMEOUT})
  endif()
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REPLACE "/" "." folder "${folder}")
  set(environment ${arg_ENVIRONMENT})
  if(arg_GUI)
    list(PREPEND environment ${VELMORA_GUI_TEST_ENVIRONMENT})
  endif()
  # Listing the tests needs no display (the GUI test main creates no application for it), so discovery runs
  # when ctest does.
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX "${folder}."
    TEST_LIST ${target}_TESTS PROPERTIES TIMEOUT ${arg_TIMEOUT})
  if(NOT environment AND NOT arg_FIXTURES_REQUIRED)
    return()
  endif()
  set(properties "")
  if(environment)
    string(APPEND properties " ENVIRONMENT \"${environment}\"")
  endif()
  if(arg_FIXTURES_REQUIRED)
    string(APPEND properties " FIXTURES_REQUIRED \"${arg_FIXTURES_REQUIRED}\"")
  endif()
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake")
  file(WRITE "${include_file}"
    "if(${target}_TESTS)\n"
    "  set_tests_properties(\${${target}_TESTS} PROPERTIES${properties})\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
