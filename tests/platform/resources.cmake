# Tests of the resource-script reader, velmora_rc_check, the embedded resources and CString (no display needed).

add_executable(velmora_resource_script_test ${CMAKE_CURRENT_LIST_DIR}/ResourceScriptTest.cpp)
target_link_libraries(velmora_resource_script_test PRIVATE velmora_resource_script GTest::gtest_main)
velmora_warnings(velmora_resource_script_test)
gtest_discover_tests(velmora_resource_script_test)

add_executable(velmora_rc_check_test ${CMAKE_CURRENT_LIST_DIR}/ResourceCheckToolTest.cpp)
target_link_libraries(velmora_rc_check_test PRIVATE GTest::gtest_main)
target_compile_definitions(velmora_rc_check_test PRIVATE VELMORA_RC_CHECK="$<TARGET_FILE:velmora_rc_check>")
add_dependencies(velmora_rc_check_test velmora_rc_check)
velmora_warnings(velmora_rc_check_test)
gtest_discover_tests(velmora_rc_check_test)

add_executable(velmora_cstring_test ${CMAKE_CURRENT_LIST_DIR}/CStringTest.cpp)
target_link_libraries(velmora_cstring_test PRIVATE velmora_platform GTest::gtest_main)
velmora_warnings(velmora_cstring_test)
gtest_discover_tests(velmora_cstring_test)

# The tests' script reaches the test binary through an interface library that nothing references by name, the
# hardest case for getting the embedded files linked in.
add_library(velmora_test_resources INTERFACE)
velmora_add_resource_script(velmora_test_resources
  SCRIPT ${CMAKE_CURRENT_LIST_DIR}/data/TestResources.rc
  INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/data/include
  FILES ${CMAKE_CURRENT_LIST_DIR}/data/res/Extra.txt)
add_executable(velmora_embedded_resources_test ${CMAKE_CURRENT_LIST_DIR}/EmbeddedResourcesTest.cpp)
target_link_libraries(velmora_embedded_resources_test PRIVATE velmora_test_resources velmora_platform GTest::gtest_main)
target_include_directories(velmora_embedded_resources_test PRIVATE ${CMAKE_CURRENT_LIST_DIR}/data/include)
target_compile_definitions(velmora_embedded_resources_test PRIVATE VELMORA_TEST_DATA="${CMAKE_CURRENT_LIST_DIR}/data")
velmora_warnings(velmora_embedded_resources_test)
gtest_discover_tests(velmora_embedded_resources_test)

add_executable(velmora_embedded_resources_failure_test ${CMAKE_CURRENT_LIST_DIR}/EmbeddedResourcesFailureTest.cpp)
target_link_libraries(velmora_embedded_resources_failure_test PRIVATE velmora_platform GTest::gtest_main)
velmora_warnings(velmora_embedded_resources_failure_test)
gtest_discover_tests(velmora_embedded_resources_failure_test)
