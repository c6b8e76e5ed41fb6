# TAV_DEB_BUILDFLAGS compiles and links the project's code with the flags Debian builds its
# packages with, as dpkg-buildflags gives them with every hardening feature on: fortified
# functions, the strong stack protector, format checks, a read-only relocation table and
# symbols bound at start (relro, bindnow); position-independent executables are the
# compiler's default. make's build turns it on, so the tests run the programs the package
# holds. The sanitizer build leaves it off: it is built without optimisation, which fortifying
# needs, and AddressSanitizer does not see the accesses of fortified functions.
option(TAV_DEB_BUILDFLAGS "Compile and link with dpkg-buildflags' flags, all hardening on" OFF)
if(NOT TAV_DEB_BUILDFLAGS)
  return()
endif()
if(TAV_SANITIZE)
  message(FATAL_ERROR "TAV_DEB_BUILDFLAGS and TAV_SANITIZE exclude each other")
endif()

find_program(TAV_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
# The flags of one kind as a list. dpkg-buildflags maps the source folder to "." in the debug
# information, so it runs there.
function(tav_deb_buildflags kind out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${TAV_DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

tav_deb_buildflags(CPPFLAGS tav_cppflags)
tav_deb_buildflags(CXXFLAGS tav_cxxflags)
tav_deb_buildflags(LDFLAGS tav_ldflags)
set(tav_compile_flags ${tav_cppflags} ${tav_cxxflags})
list(JOIN tav_compile_flags " " tav_shown_compile_flags)
list(JOIN tav_ldflags " " tav_shown_ldflags)
message(STATUS "Debian's build flags: ${tav_shown_compile_flags}; ${tav_shown_ldflags}")
add_compile_options(${tav_compile_flags})
add_link_options(${tav_ldflags})
