# Fails unless the manual page PAGE names every option that `REPORT --help` names (REPORT
# is the program).
# An option is a word that starts with one or two dashes and a letter; in the page's roff
# source a dash may be written \-.
cmake_policy(VERSION 3.25)

execute_process(COMMAND ${REPORT} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${REPORT} --help failed (${status})")
endif()

# Square brackets would keep CMake's list of the matches from splitting at its semicolons.
string(REPLACE "[" " " help "${help}")
string(REPLACE "]" " " help "${help}")
# A leading character that could continue a word ("tav-report") is not an option's start.
string(REGEX MATCHALL "(^|[^A-Za-z0-9_-])--?[a-z][a-z0-9-]*" words "${help}")
set(options)
foreach(word IN LISTS words)
  string(REGEX REPLACE "^[^-]+" "" option "${word}")
  list(APPEND options "${option}")
endforeach()
list(REMOVE_DUPLICATES options)
if(NOT "--help" IN_LIST options)
  message(FATAL_ERROR "no options found in the help text:\n${help}")
endif()

file(READ ${PAGE} page)
string(REPLACE "\\-" "-" page "${page}")
set(missing)
foreach(option IN LISTS options)
  if(NOT page MATCHES "(^|[^A-Za-z0-9_-])${option}([^A-Za-z0-9_-]|$)")
    list(APPEND missing "${option}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "${PAGE} does not name: ${missing}")
endif()
message(STATUS "the manual page names ${options}")
