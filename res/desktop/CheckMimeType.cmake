# Test: the day file type, compiled by update-mime-database as a desktop would, maps
# *.lpk to application/x-calvorin30 with the comment "Calvorin 3.0 File".
# Run as: cmake -DPACKAGE=calvorin30.xml -DWORK=DIR -DUPDATE=update-mime-database -P CheckMimeType.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/mime/packages")
file(COPY "${PACKAGE}" DESTINATION "${WORK}/mime/packages")
execute_process(COMMAND "${UPDATE}" "${WORK}/mime" RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "update-mime-database failed: ${errors}")
endif()
file(STRINGS "${WORK}/mime/globs2" globs REGEX "lpk")
if(NOT globs MATCHES "application/x-calvorin30:\\*\\.lpk")
  message(FATAL_ERROR "*.lpk is not a day file: ${globs}")
endif()
file(READ "${WORK}/mime/application/x-calvorin30.xml" type)
if(NOT type MATCHES "<comment>Calvorin 3\\.0 File</comment>")
  message(FATAL_ERROR "the type's comment is not \"Calvorin 3.0 File\": ${type}")
endif()
