#pragma once
// A linked GLSL ES 3.00 program with its uniform locations looked up by name once.
#include <epoxy/gl.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace br::gfx {

/// Attribute locations every shader gets, matching the 20-byte vertex layout.
inline constexpr GLuint attr_position = 0;  // in vec2 a_position
inline constexpr GLuint attr_colour = 1;    // in vec4 a_colour (normalised u8)
inline constexpr GLuint attr_texcoord = 2;  // in vec2 a_texcoord
inline constexpr GLuint attr_slot = 3;      // in float a_slot: texture slot of a batch of several textures
inline constexpr GLuint attr_depth = 4;     // in float a_depth: a batch vertex's depth on the screen

/// One program.
class GlShader {
 public:
  /// Compiles and links; nothing (and the compiler's log in `error`) when that fails.
  static std::optional<GlShader> build(const std::string& vertex_source, const std::string& fragment_source,
                                       std::string& error);
  /// The GL program name.
  GLuint program() const { return program_; }
  /// Location of a uniform (−1 when the program has none of that name); cached.
  GLint location(std::string_view name);
  /// Deletes the program.
  void destroy();

 private:
  GLuint program_ = 0;
  std::map<std::string, GLint, std::less<>> locations_;
};

}  // namespace br::gfx
