#include "platform/gfx/gl_shader.h"

#include <vector>

namespace br::gfx {
namespace {

GLuint compile(GLenum kind, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        error = log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::optional<GlShader> GlShader::build(const std::string& vertex_source,
                                        const std::string& fragment_source, std::string& error) {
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
    glBindAttribLocation(program, attr_position, "a_position");
    glBindAttribLocation(program, attr_colour, "a_colour");
    glBindAttribLocation(program, attr_texcoord, "a_texcoord");
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
        glGetProgramInfoLog(program, length, nullptr, log.data());
        error = log.data();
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
    locations_.emplace(std::string(name), loc);
    return loc;
}

void GlShader::destroy() {
    if (program_) glDeleteProgram(program_);
    program_ = 0;
}

}  // namespace br::gfx
