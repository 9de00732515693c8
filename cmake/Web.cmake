# The browser build (emscripten, WebGL 2): configured by `make web` with
# emcmake into build-web/. Static libraries, linked whole into one program
# so that every component's registration stays in it.
set(BUILD_SHARED_LIBS OFF)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Exceptions carry data errors to the caller, as on the desktop.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
# The standard library of this emscripten lacks a few C++20 pieces:
# src/engine/platform/web/include/ and StdCompat.h supply them.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/src/engine/platform/web/include)
add_compile_options("SHELL:-include ${PROJECT_SOURCE_DIR}/src/engine/platform/web/StdCompat.h")

include(cmake/WebDependencies.cmake)
