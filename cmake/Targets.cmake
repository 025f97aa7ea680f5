# ombrix_precompile(NAME [HEADERS extra...] [LIBRARIES needed...])
# One precompiled header, of the standard and JSON headers and any others, for many targets to share.
function(ombrix_precompile name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LIBRARIES" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt nlohmann_json::nlohmann_json ${ARG_LIBRARIES})
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional> <random>
        <ranges> <set> <span> <string> <typeindex> <unordered_map> <unordered_set> <variant> <vector>
        <fmt/format.h> <nlohmann/json.hpp> ${ARG_HEADERS})
endfunction()

ombrix_precompile(pch-standard)
ombrix_precompile(pch-qt HEADERS <QImage> <QObject> <QPainter> <QPainterPath> <QTimer> LIBRARIES Qt6::Gui)

# ombrix_library(NAME [FOLDER dir] ...) and ombrix_program(NAME [FOLDER dir] ...)
#   FOLDER   every source below it belongs to the target; the current folder by default
#   EXCLUDE  a regular expression for those that do not
#   PCH      pch-standard by default; pch-qt where most files use Qt
#   PUBLIC, PRIVATE   what it links
function(ombrix_library name)
    add_library(${name} STATIC)
    ombrix_fill_target(${name} ${ARGN})
endfunction()

function(ombrix_program name)
    add_executable(${name})
    ombrix_fill_target(${name} ${ARGN})
endfunction()

function(ombrix_fill_target name)
    cmake_parse_arguments(ARG "" "FOLDER;EXCLUDE;PCH" "PUBLIC;PRIVATE" ${ARGN})
    if(NOT ARG_PCH)
        set(ARG_PCH pch-standard)
    endif()
    cmake_path(APPEND CMAKE_CURRENT_SOURCE_DIR ${ARG_FOLDER} OUTPUT_VARIABLE folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/precompiled.cpp)
    endif()
    target_sources(${name} PRIVATE ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM ${ARG_PCH})
endfunction()

# Adds each folder that matches a pattern and has a CMakeLists.txt.
function(ombrix_add_subdirectories)
    list(TRANSFORM ARGN APPEND /CMakeLists.txt OUTPUT_VARIABLE patterns)
    file(GLOB lists CONFIGURE_DEPENDS ${patterns})
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
