# Test: what software centres read of the program, judged by appstreamcli as they would
# judge it. An error or a warning fails; info and pedantic hints are printed and pass.
# The file as written, and its newest release the project's version:
#   cmake -DVALIDATOR=appstreamcli -DMETAINFO=FILE -DVERSION=X.Y -P CheckMetainfo.cmake
# The desktop files installed under /usr into WORK, as the package holds them: the file in
# share/metainfo, named after its id, beside the desktop entry it launches:
#   cmake -DVALIDATOR=appstreamcli -DINSTALL=BUILD_DIR -DWORK=DIR -DID=ID -P CheckMetainfo.cmake

# Runs appstreamcli COMMAND PATH; its status and its report's E: and W: lines both count.
function(tav_validate command path)
  execute_process(COMMAND "${VALIDATOR}" ${command} --no-net --explain --pedantic "${path}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
  message("${report}")
  if(NOT result EQUAL 0 OR report MATCHES "(^|\n) *[EW]: ")
    message(FATAL_ERROR "appstreamcli ${command} ${path}: errors or warnings (status ${result})")
  endif()
endfunction()

if(DEFINED METAINFO)
  tav_validate(validate "${METAINFO}")
  file(READ "${METAINFO}" text)
  if(NOT text MATCHES "<release version=\"([^\"]*)\"")
    message(FATAL_ERROR "${METAINFO} names no release")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "the newest release is ${CMAKE_MATCH_1}, the program's version ${VERSION}")
  endif()
else()
  file(REMOVE_RECURSE "${WORK}")
  set(ENV{DESTDIR} "${WORK}")
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${INSTALL}" --prefix /usr
                  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "installing the desktop files failed: ${log}")
  endif()
  set(installed "${WORK}/usr/share/metainfo/${ID}.metainfo.xml")
  if(NOT EXISTS "${installed}")
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
  tav_validate(validate-tree "${WORK}/usr")
endif()
