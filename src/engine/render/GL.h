#pragma once
// The OpenGL functions: libepoxy on the desktop (OpenGL 3.3 core), the
// OpenGL ES 3.0 headers of WebGL 2 in the browser build.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

#include <cstddef>

namespace engine::gl {

// Where a vertex attribute starts in the bound buffer: GL takes the offset in
// a pointer's place.
inline const void* buffer_offset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// The first line of every shader: GLSL 3.30 core, or GLSL ES 3.00 with the
// precisions it needs (the sources are written to compile as both).
#ifdef __EMSCRIPTEN__
inline constexpr const char* kShaderVersion = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
inline constexpr const char* kShaderVersion = "#version 330 core\n";
#endif

}  // namespace engine::gl
