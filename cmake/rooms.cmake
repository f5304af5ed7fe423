# Every source file under a folder, apart from a program's main and the shortcuts, which are built on their own.
function(sources_in result folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER found EXCLUDE REGEX "/(main|ui_shortcuts)\\.cpp$")
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Gives a target the system headers that nearly every file needs, compiled once.
function(add_precompiled_headers name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE common_libraries)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <string> <utility> <vector>
        <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

add_precompiled_headers(common_headers)

# A library of the sources under a folder, which builds on the libraries named after that.
function(add_library_of name folder)
    sources_in(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC common_libraries ${ARGN})
    if(name STREQUAL engine)
        # The platform's libraries bring compiler flags of their own.
        get_target_property(headers common_headers PRECOMPILE_HEADERS)
        target_precompile_headers(${name} PRIVATE ${headers})
    else()
        target_precompile_headers(${name} REUSE_FROM common_headers)
    endif()
endfunction()

function(add_room name)
    add_library_of(${name} src/${name} ${ARGN})
endfunction()

function(add_program name)
    add_executable(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()
