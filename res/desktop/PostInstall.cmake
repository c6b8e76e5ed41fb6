# Refreshes the desktop's caches after an install into a live prefix, so that day files
# get their type and icon at once. A staged install (DESTDIR) leaves that to the package
# manager. Failures are reported and otherwise ignored: the files are installed either way.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
set(tav_data_dir "${CMAKE_INSTALL_PREFIX}/${TAV_INSTALL_DATADIR}")
if(TAV_UPDATE_MIME_DATABASE)
  execute_process(COMMAND "${TAV_UPDATE_MIME_DATABASE}" "${tav_data_dir}/mime"
                  RESULT_VARIABLE tav_result)
  if(NOT tav_result EQUAL 0)
    message(STATUS "update-mime-database failed (${tav_result}); not fatal")
  endif()
endif()
if(TAV_UPDATE_DESKTOP_DATABASE)
  execute_process(COMMAND "${TAV_UPDATE_DESKTOP_DATABASE}" "${tav_data_dir}/applications"
                  RESULT_VARIABLE tav_result)
  if(NOT tav_result EQUAL 0)
    message(STATUS "update-desktop-database failed (${tav_result}); not fatal")
  endif()
endif()
