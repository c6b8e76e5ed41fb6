# The warnings the project's own code is held to. They are errors only with TAV_WERROR
# (make test, make sanitize, make fuzz): a packager's build with another compiler or
# optimisation level must not stop on a warning that compiler adds.
function(tav_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(TAV_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# tav_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [GUI])
#
# Registers a GoogleTest binary with CTest, one CTest test per test case.
# Every test binary links tav_test_main (or tav_gui_test_main with GUI), whose
# main() moves the process into a fresh temporary folder with its own
# XDG_CONFIG_HOME, XDG_DATA_HOME and HOME before any test runs, so no test can
# touch the user's settings or files and the suite can run with ctest -j. The
# personal food file is opened before main(), so its data folder is pointed at
# a folder of the build that nothing makes: the user's own is never read.
function(tav_add_test)
  cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  tav_warnings(${T_NAME})
  if(T_GUI)
    target_link_libraries(${T_NAME} PRIVATE tav_gui_test_main ${T_LIBS})
  else()
    target_link_libraries(${T_NAME} PRIVATE tav_test_main ${T_LIBS})
  endif()
  target_compile_definitions(${T_NAME} PRIVATE
    TAV_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_DATA_HOME=${PROJECT_BINARY_DIR}/no-data-home;LC_ALL=C.UTF-8;ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()
