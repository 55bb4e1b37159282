# Run by CPack on the staged files before it builds the package: removes the .comment and .note sections from the
# programs and their plugins, as Debian's dh_strip does after CPack's own strip.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*" "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.so")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_VELMORA_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
