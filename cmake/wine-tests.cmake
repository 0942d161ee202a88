# Tests that run Windows programs under Wine. Each build tree has a prefix of
# its own, made by a fixture before the first such test and with a wineserver
# kept running until the last: plain `ctest -j` works on a fresh tree, and one
# tree's clean-up never stops another tree's server.
set(GAMEPORT_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(GAMEPORT_WINE ${PROJECT_SOURCE_DIR}/cmake/wine-run.sh)

add_test(NAME wine_prefix COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine-prefix.sh start ${GAMEPORT_WINEPREFIX})
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
add_test(NAME wine_stop COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine-prefix.sh stop ${GAMEPORT_WINEPREFIX})
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine)

# Marks tests as running under this tree's Wine prefix. A test that sets no
# time limit of its own gets one, so that a program that hangs under Wine
# fails its test instead of holding the whole run.
function(gameport_wine_tests)
  foreach(test IN LISTS ARGN)
    set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED wine)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT WINEPREFIX=${GAMEPORT_WINEPREFIX})
    get_test_property(${test} TIMEOUT limit)
    if(NOT limit)
      set_tests_properties(${test} PROPERTIES TIMEOUT 300)
    endif()
  endforeach()
endfunction()

# A GoogleTest program of the tools' units, built on their shared layers, run
# as one test under this tree's Wine with the DLL's folder in GP_BIN.
#   gameport_tool_gtest(TEST name TARGET program SOURCES ... [INCLUDES ...] [LIBRARIES ...])
function(gameport_tool_gtest)
  cmake_parse_arguments(arg "" "TEST;TARGET" "SOURCES;INCLUDES;LIBRARIES" ${ARGN})
  add_executable(${arg_TARGET} ${arg_SOURCES})
  target_include_directories(${arg_TARGET} PRIVATE ${arg_INCLUDES})
  target_link_libraries(${arg_TARGET} PRIVATE gameport_commun GTest::gtest_main ${arg_LIBRARIES})
  set_target_properties(${arg_TARGET} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  add_dependencies(${arg_TARGET} gameport)
  add_test(NAME ${arg_TEST} COMMAND ${arg_TARGET})
  set_tests_properties(${arg_TEST} PROPERTIES ENVIRONMENT GP_BIN=${GAMEPORT_BIN_DIR})
  gameport_wine_tests(${arg_TEST})
endfunction()
