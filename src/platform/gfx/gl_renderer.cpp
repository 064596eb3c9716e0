#include "platform/gfx/gl_renderer.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/gfx/gl_renderer_impl.h"

namespace br::gfx::gl {

// Orthographic projection of a rectangle onto clip space. On the screen the top edge is +1;
// inside a target the top edge is −1, so a target's texel row 0 holds its top row, as
// uploaded pictures do.
std::array<float, 16> ortho(double l, double t, double r, double b, bool top_is_row_zero) {
  std::array<float, 16> m{};
  const double top = top_is_row_zero ? -1 : 1;
  m[0] = static_cast<float>(2 / (r - l));
  m[5] = static_cast<float>(-2 * top / (b - t));
  m[10] = -1;
  m[12] = static_cast<float>(-(r + l) / (r - l));
  m[13] = static_cast<float>(top * (b + t) / (b - t));
  m[15] = 1;
  return m;
}

void setup_vertex_layout() {
  glEnableVertexAttribArray(attr_position);
  glVertexAttribPointer(attr_position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(attr_colour);
  glVertexAttribPointer(attr_colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, r)));
  glEnableVertexAttribArray(attr_texcoord);
  glVertexAttribPointer(attr_texcoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, u)));
}

void apply_blend(BlendMode mode) {
  switch (mode) {
    case BlendMode::none:
      glDisable(GL_BLEND);
      return;
    case BlendMode::normal:
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::additive:
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
    case BlendMode::erase:
      glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
      break;
    case BlendMode::normal_separate_alpha:
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::premultiplied:
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
  glEnable(GL_BLEND);
}

GlRenderer::GlRenderer(const std::string& data_root) {
  registry_.load_atlas(data_root);
  pages_.assign(registry_.pages().size(), 0);
  const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
  white_ = create_texture(1, 1, white);
  std::vector<std::uint8_t> checker(32 * 32 * 4);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
      std::uint8_t* p = &checker[(static_cast<std::size_t>(y) * 32 + x) * 4];
      p[0] = magenta ? 255 : 128, p[1] = magenta ? 0 : 128, p[2] = magenta ? 255 : 128;
      p[3] = 255;
    }
  }
  placeholder_ = create_texture(32, 32, checker);
  glGenVertexArrays(1, &batch_vao_);
  glGenBuffers(1, &batch_vbo_);
  glBindVertexArray(batch_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, batch_vbo_);
  setup_vertex_layout();
  glBindVertexArray(0);
  init_batch_textures();
  load_shaders(data_root + "/shaders");
}

GlRenderer::~GlRenderer() {
  for (auto& [id, t] : targets_) glDeleteFramebuffers(1, &t.fbo);
  for (auto& [id, t] : textures_) glDeleteTextures(1, &t.gl);
  for (auto& [id, b] : buffers_) {
    glDeleteBuffers(1, &b.vbo);
    glDeleteVertexArrays(1, &b.vao);
  }
  for (auto& s : shaders_) s.destroy();
  glDeleteBuffers(1, &batch_vbo_);
  glDeleteVertexArrays(1, &batch_vao_);
  destroy_batch_textures();
}

void GlRenderer::load_shaders(const std::string& folder) {
  ShaderFolder sources = read_shader_folder(folder);
  // The plain shader must exist for anything to draw, so a copy lives here as well.
  static const char* fallback_vs =
      "#version 300 es\nin vec2 a_position; in vec4 a_colour; in vec2 a_texcoord;\n"
      "uniform mat4 u_projection; out vec4 v_colour; out vec2 v_texcoord;\n"
      "void main() { gl_Position = u_projection * vec4(a_position, 0.0, 1.0);\n"
      "  v_colour = a_colour; v_texcoord = a_texcoord; }\n";
  static const char* fallback_fs =
      "#version 300 es\nprecision mediump float; in vec4 v_colour; in vec2 v_texcoord;\n"
      "uniform sampler2D u_texture; out vec4 frag_colour;\n"
      "void main() { frag_colour = texture(u_texture, v_texcoord) * v_colour; }\n";
  std::string error;
  auto plain = sources.plain ? GlShader::build(sources.plain->vertex, sources.plain->fragment, error) : std::nullopt;
  if (!plain) {
    br::log::line("gfx: plain shader missing or broken under " + folder + "; using the built-in copy");
    plain = GlShader::build(fallback_vs, fallback_fs, error);
  }
  shaders_.push_back(*plain);
  shader_file_names_.push_back("plain");
  shader_names_["plain"] = plain_shader;

  for (const std::string& name : sources.unreadable) {
    br::log::line("gfx: shader " + name + " cannot be read; drawing with the plain shader");
    shader_names_[name] = plain_shader;
  }
  // Compiled when first asked for: the driver keeps a megabyte or more for every program, and
  // a scene uses a few of them.
  shader_sources_ = std::move(sources.programs);
}

ShaderId GlRenderer::compile_shader(std::map<std::string, ShaderSources, std::less<>>::iterator source) {
  std::string error;
  const auto built = GlShader::build(source->second.vertex, source->second.fragment, error);
  ShaderId id = plain_shader;
  if (built) {
    id = static_cast<ShaderId>(shaders_.size());
    shaders_.push_back(*built);
    shader_file_names_.push_back(source->first);
  } else {
    br::log::line("gfx: shader " + source->first + " failed to compile; drawing with the plain shader: " + error);
  }
  shader_names_.emplace(source->first, id);
  shader_sources_.erase(source);
  return id;
}

// --- frames and views ------------------------------------------------------------------

void GlRenderer::begin_frame(int drawable_width, int drawable_height) {
  flush();
  begin_picture_frame();
  state_.begin_frame(std::max(1, drawable_width), std::max(1, drawable_height));
  if (count_fill_) fill_.begin_frame(static_cast<double>(state_.view.drawable_width) * state_.view.drawable_height);
  bind_current_target();
}

void GlRenderer::set_view(const View& view) {
  flush();
  state_.set_view(view);
  update_projection();
}

void GlRenderer::set_layer(Layer layer) {
  if (layer == state_.layer) return;
  flush();
  state_.layer = layer;
  update_projection();
}

void GlRenderer::update_projection() {
  if (!state_.targets.empty()) {
    const Target& t = targets_.at(state_.targets.back());
    projection_ = ortho(0, 0, t.w, t.h, true);
  } else if (state_.layer == Layer::scene) {
    const VisibleRect r = visible_scene(state_.view.camera);
    projection_ = ortho(r.left, r.top, r.left + r.width, r.top + r.height, false);
  } else {
    projection_ = ortho(0, 0, state_.view.screen_width, state_.view.screen_height, false);
  }
}

void GlRenderer::bind_current_target() {
  if (!state_.targets.empty()) {
    const Target& t = targets_.at(state_.targets.back());
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glViewport(0, 0, t.w, t.h);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, state_.view.drawable_width, state_.view.drawable_height);
  }
  update_projection();
}

// --- batching --------------------------------------------------------------------------

Colour GlRenderer::vertex_colour(Colour colour, double alpha) const {
  Colour c = draw_colour(colour, alpha);
  if (state_.blend == BlendMode::premultiplied) {
    c.r = static_cast<std::uint8_t>(c.r * c.a / 255);
    c.g = static_cast<std::uint8_t>(c.g * c.a / 255);
    c.b = static_cast<std::uint8_t>(c.b * c.a / 255);
  }
  return c;
}

void GlRenderer::add(GLuint texture, std::span<const Vertex> triangles, std::string_view label) {
  if (triangles.empty() || !texture) return;
  if (count_fill_) count_pixels(triangles, Primitive::triangle_list, label);
  // Blend mode and write mask are taken at the first draw after they change, so switching a
  // mode off and on again between draws keeps them in one batch.
  const bool same_state = state_.blend == batch_blend_ && state_.colour_only == batch_colour_only_;
  int slot = same_state && !batch_.empty() ? batch_slot_for(texture) : -1;
  if (slot < 0) {
    flush();
    batch_textures_[0] = texture;
    batch_texture_count_ = 1;
    slot = 0;
    batch_blend_ = state_.blend;
    batch_colour_only_ = state_.colour_only;
  }
  // The pixels of each run decide where a batch of several textures is cut (see
  // draw_batch_of_textures); a batch of one texture never needs them.
  const double pixels = batch_textures_shaders_.empty() ? 0 : drawn_pixels(triangles);
  if (!batch_runs_.empty() && batch_runs_.back().slot == slot) {
    batch_runs_.back().count += triangles.size();
    batch_runs_.back().pixels += pixels;
  } else {
    batch_runs_.push_back({batch_.size(), triangles.size(), slot, pixels});
  }
  batch_.insert(batch_.end(), triangles.begin(), triangles.end());
  batch_slots_.insert(batch_slots_.end(), triangles.size(), static_cast<float>(slot));
}

GlShader& GlRenderer::active_shader() {
  return shaders_[state_.shader < shaders_.size() ? state_.shader : plain_shader];
}

void GlRenderer::prepare_draw(GLuint texture, BlendMode blend, bool colour_only) {
  GlShader& s = active_shader();
  glUseProgram(s.program());
  glUniformMatrix4fv(s.location("u_projection"), 1, GL_FALSE, projection_.data());
  glUniform1i(s.location("u_texture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  apply_blend(blend);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, colour_only ? GL_FALSE : GL_TRUE);
}

void GlRenderer::flush() {
  if (batch_.empty()) return;
  if (batch_texture_count_ > 1) {
    draw_batch_of_textures();
  } else {
    prepare_draw(batch_textures_[0], batch_blend_, batch_colour_only_);
    glBindVertexArray(batch_vao_);
    glBindBuffer(GL_ARRAY_BUFFER, batch_vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)), batch_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    glBindVertexArray(0);
    ++state_.draw_calls;
  }
  batch_.clear();
  batch_slots_.clear();
  batch_runs_.clear();
  batch_texture_count_ = 0;
}

void GlRenderer::add_frame_quad(ImageId image, int frame, double left, double top, double width, double height,
                                const std::array<Point, 4>& corners, Colour colour, double alpha) {
  const ImageInfo& info = registry_.info(image);
  const Frame& f = info.frames[registry_.wrap_frame(image, frame)];
  const Source src = source_of(f);
  if (!src.gl) return;
  const double sx = f.w / info.width, sy = f.h / info.height;
  const float u0 = static_cast<float>((f.x + left * sx) / src.w);
  const float v0 = static_cast<float>((f.y + top * sy) / src.h);
  const float u1 = static_cast<float>((f.x + (left + width) * sx) / src.w);
  const float v1 = static_cast<float>((f.y + (top + height) * sy) / src.h);
  scratch_.clear();
  append_quad(scratch_, corners, u0, v0, u1, v1, vertex_colour(colour, alpha));
  add(src.gl, scratch_, count_fill_ ? fill_label(image) : std::string());
}

void GlRenderer::add_shape(std::vector<Vertex>& triangles) {
  // Untextured shapes sample the middle of the white texture.
  for (Vertex& v : triangles) v.u = v.v = 0.5f;
  add(texture_source(white_).gl, triangles, "shapes");
}

// --- state -----------------------------------------------------------------------------

void GlRenderer::set_blend_mode(BlendMode mode) {
  state_.blend = mode;  // the batch keeps its own mode: see add()
}

void GlRenderer::set_colour_only(bool colour_only) { state_.colour_only = colour_only; }

ShaderId GlRenderer::shader(std::string_view name) {
  if (auto it = shader_names_.find(name); it != shader_names_.end()) return it->second;
  if (auto source = shader_sources_.find(name); source != shader_sources_.end()) return compile_shader(source);
  if (unknown_shaders_.emplace(name).second) {
    br::log::line("gfx: unknown shader " + std::string(name) + "; drawing with the plain shader");
  }
  return plain_shader;
}

void GlRenderer::set_shader(ShaderId shader) {
  if (shader >= shaders_.size()) shader = plain_shader;
  if (shader == state_.shader) return;
  flush();
  state_.shader = shader;
}

void GlRenderer::set_uniform(std::string_view name, float value) {
  GlShader& s = use_for_uniforms();
  glUniform1f(s.location(name), value);
}

void GlRenderer::set_uniform(std::string_view name, float x, float y) {
  GlShader& s = use_for_uniforms();
  if (name == "pos") pos_uniforms_[state_.shader] = {x, y};
  glUniform2f(s.location(name), x, y);
}

void GlRenderer::set_uniform(std::string_view name, Uniform4 value) {
  GlShader& s = use_for_uniforms();
  glUniform4f(s.location(name), value.x, value.y, value.z, value.w);
}

void GlRenderer::set_uniform_sampler(std::string_view name, int unit, TextureId texture) {
  flush();
  bind_sampler(name, unit, texture_source(texture).gl);
}

void GlRenderer::set_uniform_sampler_image(std::string_view name, int unit, ImageId image, int frame) {
  flush();
  const Frame& f = registry_.info(image).frames[registry_.wrap_frame(image, frame)];
  bind_sampler(name, unit, source_of(f).gl);
}

GlShader& GlRenderer::use_for_uniforms() {
  flush();
  GlShader& s = active_shader();
  glUseProgram(s.program());
  return s;
}

void GlRenderer::bind_sampler(std::string_view name, int unit, GLuint texture) {
  // Unit 0 belongs to the batch's own texture.
  unit = std::clamp(unit, 1, 7);
  GlShader& s = use_for_uniforms();
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(s.location(name), unit);
}

}  // namespace br::gfx::gl

namespace br::gfx {

std::unique_ptr<Renderer> make_gl_renderer(const std::string& data_root) {
  if (!SDL_GL_GetCurrentContext()) {
    br::log::line("gfx: no current GL context; the renderer is not available");
    return nullptr;
  }
  return std::make_unique<gl::GlRenderer>(data_root);
}

}  // namespace br::gfx
