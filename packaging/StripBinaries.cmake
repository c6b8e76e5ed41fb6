# Strips the programs and the module in the package's staging folder as Debian's own tools
# strip a package: the symbol table and the .comment and .note sections (the compiler's
# identification) go, and a shared object keeps only the symbols needed to link it. CPack
# runs this after installing into the staging folder and before packing it.
file(GLOB_RECURSE tav_files LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(tav_file IN LISTS tav_files)
  if(IS_SYMLINK "${tav_file}")
    continue()
  endif()
  file(READ "${tav_file}" tav_magic LIMIT 4 HEX)
  if(NOT tav_magic STREQUAL "7f454c46")
    continue()
  endif()
  set(tav_options --remove-section=.comment --remove-section=.note)
  if(tav_file MATCHES "\\.so(\\.[0-9]+)*$")
    list(APPEND tav_options --strip-unneeded)
  endif()
  message(STATUS "Stripping ${tav_file}")
  execute_process(COMMAND "${CPACK_LIPOMARK_STRIP}" ${tav_options} "${tav_file}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
