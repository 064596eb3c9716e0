/*
 * Turns vertex and fragment source into a linked GL program and looks up its uniforms by name.
 * Both stages are compiled first, then linked with fixed attribute locations, and a failure at
 * either step deletes what was made so far and hands back the driver's log. The result has no
 * destructor that frees the program, so its holder calls destroy while the context is current.
 */
#include "platform/gfx/gl_shader.h"

#include <algorithm>
#include <vector>

namespace br::gfx {
namespace {

// The compiler's or linker's message for a shader or a program, through the matching getters.
template <class GetInt, class GetLog>
std::string info_log(GLuint object, GetInt get_int, GetLog get_log) {
  GLint length = 0;
  get_int(object, GL_INFO_LOG_LENGTH, &length);
  // One zeroed char more than GL reports, so a length of 0 still gives a terminated, empty string.
  std::vector<char> log(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
  get_log(object, length, nullptr, log.data());
  return log.data();
}

GLuint compile(GLenum kind, const std::string& source, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = info_log(shader, glGetShaderiv, glGetShaderInfoLog);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

std::optional<GlShader> GlShader::build(const std::string& vertex_source, const std::string& fragment_source,
                                        std::string& error) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertex_source, error);
  if (!vs) return std::nullopt;
  const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment_source, error);
  if (!fs) {
    glDeleteShader(vs);
    return std::nullopt;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  // Locations bound here take effect at the next link, so they must come before glLinkProgram;
  // names the shader lacks are ignored.
  glBindAttribLocation(program, attr_position, "a_position");
  glBindAttribLocation(program, attr_colour, "a_colour");
  glBindAttribLocation(program, attr_texcoord, "a_texcoord");
  glBindAttribLocation(program, attr_slot, "a_slot");
  glBindAttribLocation(program, attr_depth, "a_depth");
  glLinkProgram(program);
  // Attached shaders are only marked for deletion and go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = info_log(program, glGetProgramiv, glGetProgramInfoLog);
    glDeleteProgram(program);
    return std::nullopt;
  }
  GlShader out;
  out.program_ = program;
  return out;
}

GLint GlShader::location(std::string_view name) {
  if (auto it = locations_.find(name); it != locations_.end()) return it->second;
  const GLint loc = glGetUniformLocation(program_, std::string(name).c_str());
  // A −1 is cached too, so a missing uniform asks the driver once.
  locations_.emplace(std::string(name), loc);
  return loc;
}

void GlShader::destroy() {
  if (program_) glDeleteProgram(program_);
  program_ = 0;
}

}  // namespace br::gfx
