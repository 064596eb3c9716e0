// Batches that sample several textures in one draw call. A race frame draws pictures from a
// dozen atlas pages and from picture files loaded at run time, interleaved by depth; with one
// texture per batch each change of page costs a draw call. With the plain shader a batch
// instead keeps up to kBatchTextures textures, and each vertex carries the slot of its
// texture. Triangles stay in the order they were drawn, so the picture is the same.
#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/gfx/gl_renderer_impl.h"

namespace br::gfx::gl {
namespace {

// The plain shader's stages, with the texture picked by the vertex's slot. Slot 0 samples
// u_texture on unit 0 as the plain shader does.
constexpr const char* kVertexSource = R"(#version 300 es
in vec2 a_position;
in vec4 a_colour;
in vec2 a_texcoord;
in float a_slot;
uniform mat4 u_projection;
out vec4 v_colour;
out vec2 v_texcoord;
flat out int v_slot;

void main() {
  gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
  v_colour = a_colour;
  v_texcoord = a_texcoord;
  v_slot = int(a_slot + 0.5);
}
)";

constexpr const char* kFragmentSource = R"(#version 300 es
precision mediump float;
in vec4 v_colour;
in vec2 v_texcoord;
flat in int v_slot;
uniform sampler2D u_texture;
uniform sampler2D u_texture1;
uniform sampler2D u_texture2;
uniform sampler2D u_texture3;
uniform sampler2D u_texture4;
uniform sampler2D u_texture5;
uniform sampler2D u_texture6;
uniform sampler2D u_texture7;
out vec4 frag_colour;

// GLSL ES 3.00 indexes sampler arrays only with constants, hence the branches. The textures
// have no mipmaps, so sampling inside a branch needs no derivatives.
vec4 picture() {
  if (v_slot < 4) {
    if (v_slot < 2) return v_slot == 0 ? texture(u_texture, v_texcoord) : texture(u_texture1, v_texcoord);
    return v_slot == 2 ? texture(u_texture2, v_texcoord) : texture(u_texture3, v_texcoord);
  }
  if (v_slot < 6) return v_slot == 4 ? texture(u_texture4, v_texcoord) : texture(u_texture5, v_texcoord);
  return v_slot == 6 ? texture(u_texture6, v_texcoord) : texture(u_texture7, v_texcoord);
}

void main() {
  frag_colour = picture() * v_colour;
}
)";

// Units of slots 1 and up: above the units 1..7 that shaders' own samplers use, so a batch
// never unbinds a texture a shader was given.
constexpr int kFirstExtraUnit = 8;

int unit_of_slot(int slot) { return slot == 0 ? 0 : kFirstExtraUnit + slot - 1; }

}  // namespace

void GlRenderer::init_batch_textures() {
  GLint units = 0;
  glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units);
  if (units < unit_of_slot(kBatchTextures - 1) + 1) {
    br::log::line("gfx: " + std::to_string(units) + " texture units; batches keep one texture each");
    return;
  }
  std::string error;
  batch_textures_shader_ = GlShader::build(kVertexSource, kFragmentSource, error);
  if (!batch_textures_shader_) {
    br::log::line("gfx: the shader of batches of several textures failed to compile; one texture each: " + error);
    return;
  }
  glGenVertexArrays(1, &batch_textures_vao_);
  glGenBuffers(1, &batch_slot_vbo_);
  glBindVertexArray(batch_textures_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, batch_vbo_);
  setup_vertex_layout();
  glBindBuffer(GL_ARRAY_BUFFER, batch_slot_vbo_);
  glEnableVertexAttribArray(attr_slot);
  glVertexAttribPointer(attr_slot, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
  glBindVertexArray(0);
}

void GlRenderer::destroy_batch_textures() {
  if (batch_textures_shader_) batch_textures_shader_->destroy();
  glDeleteBuffers(1, &batch_slot_vbo_);
  glDeleteVertexArrays(1, &batch_textures_vao_);
}

int GlRenderer::batch_slot_for(GLuint texture) {
  const auto end = batch_textures_.begin() + batch_texture_count_;
  if (auto it = std::find(batch_textures_.begin(), end, texture); it != end) {
    return static_cast<int>(it - batch_textures_.begin());
  }
  // Only the plain shader knows slots; a shader of the game's own samples u_texture alone.
  if (!batch_textures_shader_ || state_.shader != plain_shader || batch_texture_count_ >= batch_texture_limit_)
    return -1;
  batch_textures_[batch_texture_count_] = texture;
  return batch_texture_count_++;
}

void GlRenderer::forget_batch_texture(GLuint texture) {
  for (int i = 0; i < batch_texture_count_; ++i) {
    if (batch_textures_[i] == texture) batch_textures_[i] = 0;
  }
}

void GlRenderer::draw_batch_of_textures() {
  static const std::array<const char*, kBatchTextures> kSamplers{
      "u_texture", "u_texture1", "u_texture2", "u_texture3", "u_texture4", "u_texture5", "u_texture6", "u_texture7"};
  GlShader& s = *batch_textures_shader_;
  glUseProgram(s.program());
  glUniformMatrix4fv(s.location("u_projection"), 1, GL_FALSE, projection_.data());
  for (int slot = 0; slot < batch_texture_count_; ++slot) {
    const int unit = unit_of_slot(slot);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, batch_textures_[slot]);
    glUniform1i(s.location(kSamplers[slot]), unit);
  }
  glActiveTexture(GL_TEXTURE0);
  apply_blend(batch_blend_);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, batch_colour_only_ ? GL_FALSE : GL_TRUE);
  glBindVertexArray(batch_textures_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, batch_vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)), batch_.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, batch_slot_vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_slots_.size() * sizeof(float)), batch_slots_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
  glBindVertexArray(0);
}

}  // namespace br::gfx::gl

namespace br::gfx {

void set_textures_per_batch(Renderer& renderer, int count) {
  if (auto* gl = dynamic_cast<gl::GlRenderer*>(&renderer)) {
    gl->flush();
    gl->batch_texture_limit_ = std::clamp(count, 1, gl::GlRenderer::kBatchTextures);
  }
}

}  // namespace br::gfx
