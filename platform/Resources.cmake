# Resource scripts and CString for the class-library layer: the script reader (also run at build time as
# velmora_rc_check), the embedded resources, and velmora_add_resource_script() for binaries that carry a script.

add_library(velmora_resource_script STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ResourceScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceScriptExpression.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceScriptPreprocessor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceScriptTokens.cpp)
target_include_directories(velmora_resource_script PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
velmora_warnings(velmora_resource_script)

add_executable(velmora_rc_check ${CMAKE_CURRENT_LIST_DIR}/ResourceCheckTool.cpp)
target_link_libraries(velmora_rc_check PRIVATE velmora_resource_script)
velmora_warnings(velmora_rc_check)

target_sources(velmora_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CString.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EmbeddedResources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintfFormat.cpp)
target_link_libraries(velmora_platform PUBLIC velmora_resource_script)

# velmora_add_resource_script(<target> SCRIPT <file.rc> [INCLUDE_DIRS dirs...] [FILES files...]
#                             [ICON_IMAGES <icon> images.png...] [DEPENDS files...])
# Checks the script at build time (bad syntax fails the build with file and line) and builds it into <target>
# with the headers it includes and the files it names (searched in the script's folder, then INCLUDE_DIRS).
# FILES are embedded as well, named relative to the script's folder. ICON_IMAGES adds PNG images to the script's
# icon <icon> (its number or symbol): sizes its icon file lacks, for window icons that stay sharp when large; an
# image of a size the icon file has is not used. The embedded files go in as object files, so
# they are linked even when <target> is a static or interface library that nothing references by name.
# <target> must use the keyword form of target_link_libraries.
function(velmora_add_resource_script target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SCRIPT" "INCLUDE_DIRS;FILES;ICON_IMAGES;DEPENDS")
  if(NOT arg_SCRIPT OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "velmora_add_resource_script(<target> SCRIPT <file.rc> [INCLUDE_DIRS ...] [FILES ...] "
                        "[ICON_IMAGES <icon> images.png...] [DEPENDS ...])")
  endif()
  get_filename_component(script "${arg_SCRIPT}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set(args "${script}")
  foreach(dir IN LISTS arg_INCLUDE_DIRS)
    get_filename_component(dir "${dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND args -I "${dir}")
  endforeach()
  set(files "")
  foreach(file IN LISTS arg_FILES)
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND args --file "${file}")
    list(APPEND files "${file}")
  endforeach()
  if(arg_ICON_IMAGES)
    list(POP_FRONT arg_ICON_IMAGES icon)
    foreach(file IN LISTS arg_ICON_IMAGES)
      get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
      list(APPEND args --icon-image "${icon}=${file}")
      list(APPEND files "${file}")
    endforeach()
  endif()

  set(generated "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp")
  add_custom_command(
    OUTPUT "${generated}"
    COMMAND velmora_rc_check ${args} --output "${generated}" --depfile "${generated}.d"
    DEPENDS velmora_rc_check "${script}" ${files} ${arg_DEPENDS}
    DEPFILE "${generated}.d"
    COMMENT "Checking and embedding resource script ${arg_SCRIPT}"
    VERBATIM)

  add_library(${target}_resources OBJECT "${generated}")
  target_include_directories(${target}_resources PRIVATE "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/..")
  velmora_warnings(${target}_resources)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE" OR type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
    target_link_libraries(${target} PRIVATE $<TARGET_OBJECTS:${target}_resources>)
  else()
    target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${target}_resources>)
  endif()
endfunction()
