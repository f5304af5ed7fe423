find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# What any room may use.
add_library(common_libraries INTERFACE)
target_include_directories(common_libraries INTERFACE src)
target_link_libraries(common_libraries INTERFACE glm::glm fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)

# What only the engine may use. Bullet works in doubles, since a run can go on for 100 km.
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 egl freetype2 fontconfig bullet-float64 openal libcurl)
add_library(platform_libraries ALIAS PkgConfig::PLATFORM)
