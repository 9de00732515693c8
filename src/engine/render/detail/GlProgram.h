#pragma once
// Compiling and linking the renderer's GLSL programs. A source that does
// not compile or link throws std::runtime_error with the driver's log.
#include "engine/render/GL.h"

#include <string>

namespace engine::gl {

GLuint compile_shader(GLenum type, const char* source);
GLuint link_program(const char* vertex, const char* fragment);
// The version line (gl::kShaderVersion) and "#define NAME 0|1" before a shader body.
std::string with_header(const char* body, const char* define = nullptr, bool value = false);

}  // namespace engine::gl
