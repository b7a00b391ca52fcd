# Outside libraries, grouped by the layer that may see them. packages.txt lists their Debian packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Bullet REQUIRED)
find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(meshoptimizer REQUIRED)
pkg_check_modules(MEDIA REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image glesv2 egl openal)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

add_library(recast INTERFACE)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(name DetourCrowd Detour Recast)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(recast INTERFACE ${${name}_LIBRARY})
endforeach()

add_library(base_libraries INTERFACE)
target_link_libraries(base_libraries INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)

add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(engine_libraries INTERFACE spdlog::spdlog PkgConfig::MEDIA recast ${BULLET_LIBRARIES})

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE CURL::libcurl)

add_library(bake_libraries INTERFACE)
target_link_libraries(bake_libraries INTERFACE meshoptimizer::meshoptimizer PkgConfig::STB ZLIB::ZLIB)
