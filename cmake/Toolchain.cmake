# Compiler settings and the helpers that every folder's CMakeLists.txt uses.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The game server replays battles bit for bit, so no operation may be fused.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Wold-style-cast -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)
include_directories(${PROJECT_SOURCE_DIR})

if(GAME_SANITIZERS)
    add_compile_options(-fsanitize=${GAME_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${GAME_SANITIZERS})
endif()
# The fuzzer follows the coverage of all the code it drives; only its programs link its main.
if(GAME_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

# glob_sources(VAR FOLDER...): every .cpp file below the folders, so that a new file needs no list entry.
function(glob_sources var)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${var} ${sources} PARENT_SCOPE)
endfunction()

# precompile(TARGET [HEADER...]): the standard headers that nearly every file uses, and any further ones.
function(precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <mutex> <optional> <set>
        <span> <string> <string_view> <unordered_map> <vector> <fmt/format.h> ${ARGN})
    target_link_libraries(${target} PUBLIC fmt::fmt)
endfunction()
