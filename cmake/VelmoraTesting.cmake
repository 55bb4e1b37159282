# velmora_add_gui_test(<target> [ENVIRONMENT var=value...] [FIXTURES_REQUIRED fixtures...]): registers a GUI
# test binary (one made with velmora_platform_testing) so that it runs headless on Qt's offscreen platform and
# any sanitizer report in the program's code fails it.
include_guard(GLOBAL)
include(GoogleTest)

# Leaks inside system libraries that keep caches for the life of the process; none of the program's own.
set(VELMORA_LSAN_SUPPRESSIONS "${CMAKE_CURRENT_LIST_DIR}/lsan-suppressions.txt")

# The environment of every GUI test, also of those registered with add_test: headless, and any sanitizer
# report in the program's code fails the run.
set(VELMORA_GUI_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen"
  "ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1"
  "LSAN_OPTIONS=suppressions=${VELMORA_LSAN_SUPPRESSIONS}:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# A de_DE locale built once into the build folder (the system's locale settings are left alone), for the
# tests that run under a German user locale: FIXTURES_REQUIRED german_locale and this environment.
set(VELMORA_GERMAN_LOCALE_DIR "${CMAKE_BINARY_DIR}/locales")
set(VELMORA_GERMAN_LOCALE_ENVIRONMENT
  "LANG=de_DE.UTF-8" "LC_ALL=de_DE.UTF-8" "LOCPATH=${VELMORA_GERMAN_LOCALE_DIR}")
add_test(NAME build_german_locale
  COMMAND sh -c "mkdir -p '${VELMORA_GERMAN_LOCALE_DIR}' && localedef -i de_DE -f UTF-8 '${VELMORA_GERMAN_LOCALE_DIR}/de_DE.UTF-8' || test -f '${VELMORA_GERMAN_LOCALE_DIR}/de_DE.UTF-8/LC_CTYPE'")
set_tests_properties(build_german_locale PROPERTIES FIXTURES_SETUP german_locale)

function(velmora_add_gui_test target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ENVIRONMENT;FIXTURES_REQUIRED")
  set(environment ${VELMORA_GUI_TEST_ENVIRONMENT} ${arg_ENVIRONMENT})
  set(properties "ENVIRONMENT \"${environment}\"")
  if(arg_FIXTURES_REQUIRED)
    string(APPEND properties " FIXTURES_REQUIRED \"${arg_FIXTURES_REQUIRED}\"")
  endif()
  # Listing the tests needs no display (the test main creates no application for it), so discovery runs
  # when ctest does, and every discovered test, named <target>.<suite>.<test>, gets the environment above.
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${target}." TEST_LIST ${target}_TESTS)
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cmake")
  file(WRITE "${include_file}"
    "if(${target}_TESTS)\n"
    "  set_tests_properties(\${${target}_TESTS} PROPERTIES ${properties})\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
