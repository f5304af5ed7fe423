include(GoogleTest)

add_precompiled_headers(test_headers <gmock/gmock.h>)
target_link_libraries(test_headers PRIVATE GTest::gmock)

sources_in(sources tests/support)
add_library(test_support STATIC ${sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC playtest_parts GTest::gmock_main)
target_precompile_headers(test_support REUSE_FROM test_headers)

# One program for each room with tests. Each test runs in a process of its own.
foreach(room engine core art sdk world services ${features} app)
    sources_in(sources tests/${room})
    if(NOT sources)
        continue()
    endif()
    add_executable(${room}_tests ${sources})
    target_link_libraries(${room}_tests PRIVATE test_support)
    target_precompile_headers(${room}_tests REUSE_FROM test_headers)
    gtest_discover_tests(${room}_tests TEST_PREFIX ${room}/ DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endforeach()

file(GLOB_RECURSE scenarios CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/scenarios/*.play)
foreach(scenario IN LISTS scenarios)
    string(REGEX REPLACE "\\.play$" "" name ${scenario})
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/run_scenario.sh
        $<TARGET_FILE:playtest> ${PROJECT_SOURCE_DIR}/tests/${scenario})
    set_tests_properties(${name} PROPERTIES TIMEOUT 900)
endforeach()

add_test(NAME include_check COMMAND ${PROJECT_SOURCE_DIR}/tests/tools/check_includes_test.sh
    ${PROJECT_SOURCE_DIR}/tools/check_includes.sh)
# A call across a forbidden line fails the link check of the room that makes it: the race into the home screen, which
# only UIManager's shortcuts reach, and the flow up into the garage.
function(add_forbidden_call test room fixture symbol)
    add_link_check(${fixture} ${room} ${PROJECT_SOURCE_DIR}/tests/fixtures/${fixture}.cpp)
    set_target_properties(${fixture} PROPERTIES EXCLUDE_FROM_ALL ON)
    add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target ${fixture})
    set_tests_properties(${test} PROPERTIES PASS_REGULAR_EXPRESSION "undefined reference to `${symbol}'")
endfunction()
add_forbidden_call(link_check race forbidden_call "nm::UIHome::Return\\(\\)")
add_forbidden_call(link_check_upward flow upward_call "nm::GarageControler::OnSelectCar\\(nm::CarModel\\*\\)")
add_test(NAME command_line COMMAND ${PROJECT_SOURCE_DIR}/tests/support/check_command_line.sh ${PROJECT_BINARY_DIR})
# The game's graphics contexts beside the window's, hanging or failing, through a preloaded stand-in for the driver.
add_library(context_shim MODULE tests/shims/context_shim.cpp)
target_link_libraries(context_shim PRIVATE ${CMAKE_DL_LIBS})
add_test(NAME stalled_contexts COMMAND ${PROJECT_SOURCE_DIR}/tests/support/check_stalled_contexts.sh
    $<TARGET_FILE:playtest> $<TARGET_FILE:context_shim>)
# The game on a disk that fails and comes back, or sticks, through a preloaded stand-in for the file calls.
add_library(disk_faults MODULE tests/shims/disk_faults.cpp)
target_link_libraries(disk_faults PRIVATE ${CMAKE_DL_LIBS})
foreach(case comes_back stuck_quit stuck_analytics)
    add_test(NAME disk/${case} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/check_disk_faults.sh
        $<TARGET_FILE:playtest> $<TARGET_FILE:disk_faults> ${case})
    set_tests_properties(disk/${case} PROPERTIES TIMEOUT 600)
endforeach()
