option(SEQUORA_WERROR "Treat warnings as errors" OFF)
option(SEQUORA_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

# Designated initialisers leave fields to their defaults on purpose. Vectors that start at zero (GLM_FORCE_CTOR_INIT)
# have a copy constructor of their own, so a loop that takes them by value would be warned of as a costly copy.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-range-loop-construct -g1 -ffp-contract=off
                    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
if(SEQUORA_WERROR)
    add_compile_options(-Werror)
endif()
if(SEQUORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_library(resident_libraries OBJECT tools/sanitize/resident_libraries.cpp)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# These settings let checkouts in different folders share one cache, precompiled headers included.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Thin archives: changing one file does not copy a whole library.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

set(SEQUORA_PRECOMPILED <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <unordered_map> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A static library of every .cpp file under FOLDERS, but for each main.cpp and what matches EXCEPT.
function(sequora_library name)
    cmake_parse_arguments(ARG "" "OPTIMISE;EXCEPT" "FOLDERS" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_compile_options(${name} PRIVATE -O${ARG_OPTIMISE})
    target_precompile_headers(${name} PRIVATE ${SEQUORA_PRECOMPILED})
endfunction()

function(sequora_program name main library)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${library} $<TARGET_NAME_IF_EXISTS:resident_libraries>)
endfunction()
