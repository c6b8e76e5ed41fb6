# Fails unless the changelog's first line, its latest entry, names the package as VERSION.
file(READ "${CHANGELOG}" text)
string(REGEX MATCH "^[^\n]*" heading "${text}")
string(FIND "${heading}" "lipomark (${VERSION}) " at)
if(NOT at EQUAL 0)
  message(FATAL_ERROR "The changelog's latest entry is \"${heading}\", not version ${VERSION}: "
                      "add an entry for ${VERSION} to ${CHANGELOG}")
endif()
