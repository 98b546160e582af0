# Read by ctest once each test program has listed its tests, which it does as a run begins.
include(${CMAKE_CURRENT_LIST_DIR}/longest_tests.cmake)
foreach(program IN ITEMS engine framework shell state playfield cargo economy location_ui tutorial game)
    quayvale_cost_longest_tests(${${program}_tests_TESTS})
endforeach()
