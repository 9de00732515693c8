/*
 * Builds GLSL programs from source strings: with_header() completes a shader body, and
 * link_program() compiles both stages and joins them into a program the caller must delete.
 */
#include "engine/render/detail/GlProgram.h"

#include <stdexcept>

namespace engine::gl {

GLuint compile_shader(GLenum type, const char* source) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // The log has to be read before the shader is deleted, as it goes with it.
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    glDeleteShader(s);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
  }
  return s;
}

GLuint link_program(const char* vertex, const char* fragment) {
  GLuint vs = compile_shader(GL_VERTEX_SHADER, vertex), fs = compile_shader(GL_FRAGMENT_SHADER, fragment);
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // An attached shader is only marked for deletion, so it lives on until the program is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    glDeleteProgram(p);
    throw std::runtime_error(std::string("shader program does not link: ") + log);
  }
  return p;
}

std::string with_header(const char* body, const char* define, bool value) {
  // GLSL wants the version ahead of all other code, so the define follows it, for example "#define
  // TEXTURED 1".
  std::string s = kShaderVersion;
  if (define) s += std::string("#define ") + define + (value ? " 1\n" : " 0\n");
  return s + body;
}

}  // namespace engine::gl
