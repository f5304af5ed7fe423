include(GoogleTest)

add_precompiled_headers(test_headers <gmock/gmock.h>)
target_link_libraries(test_headers PRIVATE GTest::gmock)

sources_in(sources tests/support)
add_library(test_support STATIC ${sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC playtest_parts GTest::gmock_main)
target_precompile_headers(test_support REUSE_FROM test_headers)

# The tests' temporary folder, where each makes a folder of its own: emptied before the tests, and checked to be empty
# after them, so that a test that leaves files, or that ctest stops, is found and leaves nothing in the system's.
# The sound library keeps its runtime files, which outlive a process by design, in a runtime folder of the tests' own
# rather than in the temporary one, and leaves none in the user's home.
set(scratch ${PROJECT_BINARY_DIR}/scratch)
set(runtime ${PROJECT_BINARY_DIR}/runtime)
set(in_scratch ENVIRONMENT TMPDIR=${scratch} ENVIRONMENT_MODIFICATION XDG_RUNTIME_DIR=set:${runtime}
    FIXTURES_REQUIRED scratch)
add_test(NAME scratch_make COMMAND ${PROJECT_SOURCE_DIR}/tests/support/scratch_folder.sh make ${scratch} ${runtime})
add_test(NAME scratch_sweep COMMAND ${PROJECT_SOURCE_DIR}/tests/support/scratch_folder.sh sweep ${scratch})
set_tests_properties(scratch_make PROPERTIES FIXTURES_SETUP scratch)
set_tests_properties(scratch_sweep PROPERTIES FIXTURES_CLEANUP scratch)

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
        NO_PRETTY_VALUES PROPERTIES TIMEOUT 600 ${in_scratch})
endforeach()

file(GLOB_RECURSE scenarios CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/scenarios/*.play)
foreach(scenario IN LISTS scenarios)
    string(REGEX REPLACE "\\.play$" "" name ${scenario})
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/run_scenario.sh
        $<TARGET_FILE:playtest> ${PROJECT_SOURCE_DIR}/tests/${scenario})
    set_tests_properties(${name} PROPERTIES TIMEOUT 900 ${in_scratch})
endforeach()

add_test(NAME include_check COMMAND ${PROJECT_SOURCE_DIR}/tests/tools/check_includes_test.sh
    ${PROJECT_SOURCE_DIR}/tools/check_includes.sh)
set_tests_properties(include_check PROPERTIES ${in_scratch})

# The tests below build a target of their own, and take the build folder in turn: two builds at once in one folder spoil
# each other's records.

# A call across a forbidden line fails the link check of the room that makes it: the race into the home screen, which
# only UIManager's shortcuts reach; the flow up into the garage, directly and through a virtual function; and the core
# up into a shortcut.
function(add_forbidden_call test room fixture symbol)
    add_link_check(${fixture} ${room} ${PROJECT_SOURCE_DIR}/tests/fixtures/${fixture}.cpp)
    set_target_properties(${fixture} PROPERTIES EXCLUDE_FROM_ALL ON)
    add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target ${fixture})
    set_tests_properties(${test} PROPERTIES PASS_REGULAR_EXPRESSION "undefined reference to `${symbol}'"
        RESOURCE_LOCK build_folder)
endfunction()
add_forbidden_call(link_check race forbidden_call "nm::UIHome::Return\\(\\)")
add_forbidden_call(link_check_upward flow upward_call "nm::GarageControler::OnSelectCar\\(nm::CarModel\\*\\)")
add_forbidden_call(link_check_virtual flow virtual_call "typeinfo for nm::GarageControler")
add_forbidden_call(link_check_shortcut core shortcut_call "nm::UIManager::ShowComplete\\(\\)")

# A table of spellings that must not compile, one for each value of WAY_ROUND in the fixture, each failing with its
# reason; way 0 is the allowed forms, which must compile.
function(add_compile_fail_table table fixture)
    foreach(way IN LISTS ARGN)
        string(REPLACE "|" ";" way "${way}")
        list(GET way 0 number)
        list(GET way 1 reason)
        set(target ${table}_${number})
        add_library(${target} OBJECT EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/tests/fixtures/${fixture})
        target_link_libraries(${target} PRIVATE common_libraries)
        target_compile_definitions(${target} PRIVATE WAY_ROUND=${number})
        # Built only to fail, so clang-tidy is not given it.
        set_target_properties(${target} PROPERTIES EXPORT_COMPILE_COMMANDS OFF)
        add_test(NAME ${table}/${number} COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target ${target})
        set_tests_properties(${table}/${number} PROPERTIES RESOURCE_LOCK build_folder)
        if(reason)
            set_tests_properties(${table}/${number} PROPERTIES PASS_REGULAR_EXPRESSION "${reason}")
        endif()
    endforeach()
endfunction()

# A remote key is made only by its declaring forms, with a range that holds more than one value and fits its field.
add_compile_fail_table(remote_keys remote_keys.cpp
    "0|"
    "1|RemoteKey<Type>::RemoteKey.* is private"
    "2|RemoteRange::RemoteRange\\(\\)[^\n]* is private"
    "3|least must be below its most"
    "4|least must be below its most"
    "5|must fit its field's type"
    "6|assignment of read-only member"
    "7|not usable in a constant expression"
    "8|only a number has a range")

# The player's balances and a race's progress change only with a Booking, which only their owners can make: the purse,
# the garage store's payment and paying a prize.
add_compile_fail_table(booking_ways booking_ways.cpp
    "0|"
    "1|cannot bind non-const lvalue reference of type .+int&.+ to an rvalue"
    "2|no match for .+operator\\+\\+"
    "3|no match for .+operator%="
    "4|no match for .+operator<<="
    "5|Booked<Type>::operator=.* is private"
    "6|no matching function for call to .+swap"
    "7|Booking::Booking\\(\\).+ is private"
    "8|no match for .+operator\\+="
    "9|Booked<Type>::operator=.* is private"
    "10|PlayerModel::operator=.* is private"
    "11|cannot convert .+nm::Booked<int>\\*.+ to .+int\\*"
    "12|Booking::Booking\\(\\).+ is private"
    "13|Booking::Booking\\(\\).+ is private"
    "14|has no member named .+SaveDataComplete"
    "15|RacePurse::OnX3Gold\\(int\\).+ is private"
    "16|no match for .+operator\\+\\+"
    "17|no matching function for call to .+nm::DataManager::NextLevelEvent\\(\\)"
    "18|no matching function for call to .+nm::UserPlayResult::SetWinStreak\\(int\\)"
    "19|UserPlayResult::operator=.* is private"
    "20|no match for call to .+ThroughTheSavesWalk"
    "21|Booked<Type>::operator=.* is private"
    "22|invalid .+const_cast.+ of an rvalue")
