/*
 * Gathers triangles into batches and draws each one when the state it depends on changes or the
 * frame ends. Image quads and shapes become vertices that add appends to a translucent or an
 * opaque list; flush draws and empties both. Whatever queued vertices rely on at draw time, such
 * as the projection, the shader or its uniforms, may change only after a flush, whereas blend mode
 * and colour mask are compared at the next add. Between begin_frame and end_frame drawing goes to
 * the window or to a larger surface that end_frame scales down. A GL context must be current from
 * construction to destruction.
 */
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
  // The matrix is stored by columns, so m[12] and m[13] are the translation. For 0, 0, 800, 600 on
  // the screen, m[5] is -2/600 and m[13] is 1: y = 0 maps to 1 and y = 600 to -1. Inside a target
  // both signs flip. The rectangle must have a width and height other than zero.
  m[5] = static_cast<float>(-2 * top / (b - t));
  m[10] = -1;
  m[12] = static_cast<float>(-(r + l) / (r - l));
  m[13] = static_cast<float>(top * (b + t) / (b - t));
  m[15] = 1;
  return m;
}

// Records the layout in the vertex array that is bound, reading from the array buffer that is
// bound, so the caller must bind both first.
void setup_vertex_layout() {
  glEnableVertexAttribArray(attr_position);
  glVertexAttribPointer(attr_position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(attr_colour);
  // Normalised: a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(attr_colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, r)));
  glEnableVertexAttribArray(attr_texcoord);
  glVertexAttribPointer(attr_texcoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, u)));
}

void apply_blend(BlendMode mode) {
  switch (mode) {
    case BlendMode::none:
      // Returns at once, since the code after the switch turns blending on.
      glDisable(GL_BLEND);
      return;
    case BlendMode::normal:
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::additive:
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
    case BlendMode::erase:
      // The source adds no colour of its own; it scales down what is there, channel by channel.
      // White clears to zero and black changes nothing.
      glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
      break;
    case BlendMode::normal_separate_alpha:
      // Colour blends as in normal mode, but alpha builds up as coverage. Drawing alpha 0.5 onto
      // an empty target leaves 0.5, where the normal mode would leave 0.5 x 0.5 = 0.25.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::premultiplied:
      // The source factor is one because vertex_colour has already multiplied the colour by its
      // alpha.
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
  glEnable(GL_BLEND);
}

GlRenderer::GlRenderer(const std::string& data_root) {
  registry_.load_atlas(data_root);
  // Id 0 means not loaded yet; source_of reads a page when it is first drawn.
  pages_.assign(registry_.pages().size(), 0);
  const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
  white_ = create_texture(1, 1, white);
  std::vector<std::uint8_t> checker(32 * 32 * 4);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Squares of 8 pixels: x = 0 to 7 in the first row is magenta, x = 8 to 15 grey, and the
      // next 8 rows start with grey.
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
  // A released picture has GL name 0 here, which glDeleteTextures ignores.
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
  // Must be the first shader pushed: ids are indexes into this list, and plain_shader has to name
  // this entry because every fallback uses it.
  shaders_.push_back(*plain);
  shader_file_names_.push_back("plain");
  shader_names_["plain"] = plain_shader;

  for (const std::string& name : sources.unreadable) {
    br::log::line("gfx: shader " + name + " cannot be read; drawing with the plain shader");
    // Mapping the name to the plain shader lets shader() find it, so the problem is logged once
    // here and not at each request.
    shader_names_[name] = plain_shader;
  }
  // Compiled when first asked for: the driver keeps a megabyte or more for every program, and
  // a scene uses a few of them.
  shader_sources_ = std::move(sources.programs);
}

ShaderId GlRenderer::compile_shader(std::map<std::string, ShaderSources, std::less<>>::iterator source) {
  std::string error;
  const auto built = GlShader::build(source->second.vertex, source->second.fragment, error);
  // Stays the plain shader's id if the build fails. The name is stored either way, so a broken
  // shader is neither compiled nor logged a second time.
  ShaderId id = plain_shader;
  if (built) {
    // The id is the index the program is about to get, so it has to be taken before the push.
    id = static_cast<ShaderId>(shaders_.size());
    shaders_.push_back(*built);
    shader_file_names_.push_back(source->first);
  } else {
    br::log::line("gfx: shader " + source->first + " failed to compile; drawing with the plain shader: " + error);
  }
  shader_names_.emplace(source->first, id);
  // Ends the iterator's life, so it comes after the last use of its name and sources. The caller
  // must not use it afterwards either.
  shader_sources_.erase(source);
  return id;
}

// --- frames and views ------------------------------------------------------------------

void GlRenderer::begin_frame(int drawable_width, int drawable_height) {
  // Anything still queued belongs to the old target and projection, so it is drawn before either
  // changes.
  flush();
  // Advances the frame number before any draw of this frame, because textures are stamped with
  // that number and released by it.
  begin_picture_frame();
  window_width_ = std::max(1, drawable_width);
  window_height_ = std::max(1, drawable_height);
  // A window of 800 x 600 with a scale of 2 is drawn on a surface of 1600 x 1200.
  const int w = window_width_ * surface_scale_, h = window_height_ * surface_scale_;
  if (surface_scale_ > 1) {
    // The surface is kept from frame to frame and made again only when the window size or the
    // scale has changed.
    if (!target_exists(surface_) || target_width(surface_) != w || target_height(surface_) != h) {
      if (target_exists(surface_)) free_target(surface_);
      surface_ = create_target(w, h);
    }
  } else if (target_exists(surface_)) {
    free_target(surface_);
    // With no surface, screen_framebuffer gives 0 and drawing goes straight to the window.
    surface_ = 0;
  }
  state_.begin_frame(w, h);
  if (count_fill_) fill_.begin_frame(static_cast<double>(state_.view.drawable_width) * state_.view.drawable_height);
  // Has to follow the surface and state changes above, as it reads both.
  bind_current_target();
  if (depth_ok_) {
    // glClear obeys the scissor rectangle and the depth mask, so a scissor left on or a mask left
    // off would keep old depths in place.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDepthMask(GL_FALSE);
    depth_items_ = 0;
  }
}

void GlRenderer::end_frame() {
  // The last batch must be on the surface before the surface is copied to the window.
  flush();
  if (surface_scale_ > 1 && target_exists(surface_)) {
    // Shown scaled down: each window pixel is the mean of the surface's pixels over it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.at(surface_).fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A blit is cut by the scissor rectangle, which would leave part of the window without the new
    // frame.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlitFramebuffer(0, 0, state_.view.drawable_width, state_.view.drawable_height, 0, 0, window_width_,
                      window_height_, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window_width_, window_height_);
  }
  // Comes last so that the wait counts the copy to the window as part of the frame.
  frames_in_flight_.frame_submitted();
}

GLuint GlRenderer::screen_framebuffer() const {
  const auto it = targets_.find(surface_);
  // Framebuffer 0 is the window itself, used when there is no scaled surface.
  return surface_ != 0 && it != targets_.end() ? it->second.fbo : 0;
}

void GlRenderer::set_view(const View& view) {
  // Vertices are queued in view coordinates and projected when drawn, so the old view's draws must
  // go out before the projection changes.
  flush();
  state_.set_view(view);
  update_projection();
}

void GlRenderer::set_layer(Layer layer) {
  // Setting the same layer again returns early and so does not split the batch.
  if (layer == state_.layer) return;
  flush();
  state_.layer = layer;
  update_projection();
}

void GlRenderer::update_projection() {
  // A target overrides layer and camera: one unit is one of its pixels, counted from its top left
  // corner.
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
    glBindFramebuffer(GL_FRAMEBUFFER, screen_framebuffer());
    glViewport(0, 0, state_.view.drawable_width, state_.view.drawable_height);
  }
  // The projection depends on which target is current, so the two are updated together. Queued
  // draws must be flushed before this method runs, or they would land in the newly bound
  // framebuffer.
  update_projection();
}

// --- batching --------------------------------------------------------------------------

Colour GlRenderer::vertex_colour(Colour colour, double alpha) const {
  Colour c = draw_colour(colour, alpha);
  // Depends on the blend mode at the time the vertices are built, so the mode has to be set before
  // the draw call. A red of 200 with alpha 128 becomes 200 * 128 / 255 = 100.
  if (state_.blend == BlendMode::premultiplied) {
    c.r = static_cast<std::uint8_t>(c.r * c.a / 255);
    c.g = static_cast<std::uint8_t>(c.g * c.a / 255);
    c.b = static_cast<std::uint8_t>(c.b * c.a / 255);
  }
  return c;
}

float GlRenderer::next_depth() {
  // Depth is used on the screen only; inside a target each item gets 0.
  if (!depth_ok_ || !state_.targets.empty()) return 0;
  if (depth_items_ >= kDepthItems) {
    // Every depth is taken: what was drawn stays, and the depths start again in front of it.
    flush();
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    depth_items_ = 0;
  }
  ++depth_items_;
  // Each item gets a smaller depth than the one before, from just under 1 for the first down to -1
  // when depth_items_ reaches kDepthItems.
  return static_cast<float>(1.0 - 2.0 * depth_items_ / kDepthItems);
}

void GlRenderer::add(GLuint texture, std::span<const Vertex> triangles, std::string_view label,
                     std::span<const Vertex> opaque) {
  if ((triangles.empty() && opaque.empty()) || !texture) return;
  if (count_fill_) {
    count_pixels(triangles, Primitive::triangle_list, label);
    if (!opaque.empty()) {
      // Opaque triangles are drawn without blending, so they are counted with the mode switched to
      // none; the caller's mode is put back straight after.
      const BlendMode blend = state_.blend;
      state_.blend = BlendMode::none;
      count_pixels(opaque, Primitive::triangle_list, label);
      state_.blend = blend;
    }
  }
  // Taken before the batch is examined, because next_depth may flush and the test for an empty
  // batch has to see that. Both lists share this one depth, as they are parts of the same item.
  const float depth = next_depth();
  // Blend mode and write mask are taken at the first draw after they change, so switching a
  // mode off and on again between draws keeps them in one batch.
  const bool same_state = state_.blend == batch_blend_ && state_.colour_only == batch_colour_only_;
  const bool empty = translucent_.vertices.empty() && opaque_.vertices.empty();
  // An empty batch always starts afresh at slot 0, since its recorded blend mode and textures are
  // left over from the previous one.
  int slot = same_state && !empty ? batch_slot_for(texture) : -1;
  if (slot < 0) {
    flush();
    batch_textures_[0] = texture;
    batch_texture_count_ = 1;
    slot = 0;
    batch_blend_ = state_.blend;
    batch_colour_only_ = state_.colour_only;
    // Can be settled once for the batch, as set_shader flushes before the shader changes.
    batch_depth_ = depth_ok_ && state_.targets.empty() && state_.shader == plain_shader;
  }
  // The pixels of each run decide where a batch of several textures is cut (see
  // draw_batch_of_textures); a batch of one texture never needs them.
  const auto append = [&](BatchList& list, std::span<const Vertex> add) {
    if (add.empty()) return;
    const double pixels = batch_textures_shaders_.empty() ? 0 : drawn_pixels(add);
    // Neighbouring additions with the same texture share a run: slots 0, 0, 1, 0 make three runs,
    // not four, and drawing order is kept.
    if (!list.runs.empty() && list.runs.back().slot == slot) {
      list.runs.back().count += add.size();
      list.runs.back().pixels += pixels;
    } else {
      // The run starts at the current vertex count, so it must be recorded before the vertices are
      // appended.
      list.runs.push_back({list.vertices.size(), add.size(), slot, pixels});
    }
    list.vertices.insert(list.vertices.end(), add.begin(), add.end());
    // Slots and depths run parallel to the vertices, one entry for each, so the three lists must
    // grow and be cleared together.
    list.slots.insert(list.slots.end(), add.size(), static_cast<float>(slot));
    list.depths.insert(list.depths.end(), add.size(), depth);
  };
  append(translucent_, triangles);
  append(opaque_, opaque);
}

GlShader& GlRenderer::active_shader() {
  // An id beyond the list falls back to the plain shader.
  return shaders_[state_.shader < shaders_.size() ? state_.shader : plain_shader];
}

void GlRenderer::prepare_draw(GLuint texture, BlendMode blend, bool colour_only) {
  GlShader& s = active_shader();
  // The program must be in use before the uniforms are set, as glUniform calls act on the current
  // program.
  glUseProgram(s.program());
  glUniformMatrix4fv(s.location("u_projection"), 1, GL_FALSE, projection_.data());
  glUniform1i(s.location("u_texture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  apply_blend(blend);
  // With colour_only the destination's alpha stays as it was.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, colour_only ? GL_FALSE : GL_TRUE);
}

void GlRenderer::flush() {
  // Returns at once when nothing is queued, so callers can flush freely before any change of
  // state.
  if (translucent_.vertices.empty() && opaque_.vertices.empty()) return;
  if (batch_texture_count_ > 1 || batch_depth_) {
    draw_batch_of_textures();
  } else {
    prepare_draw(batch_textures_[0], batch_blend_, batch_colour_only_);
    glBindVertexArray(batch_vao_);
    glBindBuffer(GL_ARRAY_BUFFER, batch_vbo_);
    // Allocates new storage for every batch, so the driver need not wait for an earlier draw that
    // still reads the old contents. Only the vertices are sent: this path has one texture and no
    // depth, so slots and depths are not needed.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(translucent_.vertices.size() * sizeof(Vertex)),
                 translucent_.vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(translucent_.vertices.size()));
    glBindVertexArray(0);
    ++state_.draw_calls;
  }
  translucent_.clear();
  opaque_.clear();
  batch_texture_count_ = 0;
}

void GlRenderer::add_frame_quad(ImageId image, int frame, double left, double top, double width, double height,
                                const std::array<Point, 4>& corners, Colour colour, double alpha) {
  const ImageInfo& info = registry_.info(image);
  const Frame& f = info.frames[registry_.wrap_frame(image, frame)];
  const Source src = source_of(f);
  if (!src.gl) return;
  // The frame may be stored at another size than the image's own. An image 100 wide held in 50
  // texels gives sx = 0.5, so left = 20 starts 10 texels into the frame.
  const double sx = f.w / info.width, sy = f.h / info.height;
  const float u0 = static_cast<float>((f.x + left * sx) / src.w);
  const float v0 = static_cast<float>((f.y + top * sy) / src.h);
  const float u1 = static_cast<float>((f.x + (left + width) * sx) / src.w);
  const float v1 = static_cast<float>((f.y + (top + height) * sy) / src.h);
  const Colour c = vertex_colour(colour, alpha);
  scratch_.clear();
  const bool whole = left == 0 && top == 0 && width == info.width && height == info.height;
  // Strips leave out the clear margins, which is right only in modes where a clear pixel changes
  // nothing. With blending off the margins would overwrite what lies below, so they have to be
  // drawn.
  const bool see_through = state_.blend == BlendMode::normal || state_.blend == BlendMode::normal_separate_alpha;
  if (!whole || !see_through || info.strips.empty() || f.kind != SourceKind::page) {
    append_quad(scratch_, corners, u0, v0, u1, v1, c);
    add(src.gl, scratch_, count_fill_ ? fill_label(image) : std::string());
    return;
  }
  // Drawn as its strips: its clear margins cost nothing, and the opaque runs of a picture
  // drawn opaque on the screen go without blending, front to back.
  const bool opaque = batch_depth_possible() && state_.blend == BlendMode::normal && c.a == 255 &&
                      !state_.colour_only && state_.shader == plain_shader;
  opaque_scratch_.clear();
  const auto band = [&](std::vector<Vertex>& out, int x0, int x1, int y0, int y1) {
    // A strip may have no rows in a band, for instance no opaque run.
    if (y0 >= y1) return;
    const auto at = [&](int fx, int fy) {
      // Finds a texel's place by moving along the quad's top edge and its left edge, so strips
      // follow rotation and scaling. With the corner at x = 10, a top edge 200 long and a frame
      // 100 wide, fx = 25 gives 10 + 200 * 0.25 = 60.
      const double s = static_cast<double>(fx) / f.w, t = static_cast<double>(fy) / f.h;
      return Point{corners[0].x + (corners[1].x - corners[0].x) * s + (corners[3].x - corners[0].x) * t,
                   corners[0].y + (corners[1].y - corners[0].y) * s + (corners[3].y - corners[0].y) * t};
    };
    append_quad(out, {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)}, static_cast<float>((f.x + x0) / double(src.w)),
                static_cast<float>((f.y + y0) / double(src.h)), static_cast<float>((f.x + x1) / double(src.w)),
                static_cast<float>((f.y + y1) / double(src.h)), c);
  };
  for (const Strip& strip : info.strips) {
    band(scratch_, strip.x0, strip.x1, strip.top, strip.opaque_top);
    // The middle band joins the opaque list only if the whole draw qualifies. With top 0, opaque
    // rows 4 to 28 and bottom 32, rows 0 to 4 and 28 to 32 are blended either way.
    band(opaque ? opaque_scratch_ : scratch_, strip.x0, strip.x1, strip.opaque_top, strip.opaque_bottom);
    band(scratch_, strip.x0, strip.x1, strip.opaque_bottom, strip.bottom);
  }
  // Both lists go in one call so that they get the same depth.
  add(src.gl, scratch_, count_fill_ ? fill_label(image) : std::string(), opaque_scratch_);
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

// Like the blend mode, this is compared with the batch's own value at the next add, so no flush is
// needed.
void GlRenderer::set_colour_only(bool colour_only) { state_.colour_only = colour_only; }

ShaderId GlRenderer::shader(std::string_view name) {
  if (auto it = shader_names_.find(name); it != shader_names_.end()) return it->second;
  if (auto source = shader_sources_.find(name); source != shader_sources_.end()) return compile_shader(source);
  // The insertion succeeds only the first time, so each unknown name is logged once.
  if (unknown_shaders_.emplace(name).second) {
    br::log::line("gfx: unknown shader " + std::string(name) + "; drawing with the plain shader");
  }
  return plain_shader;
}

void GlRenderer::set_shader(ShaderId shader) {
  // Corrected before the comparison, so a bad id while the plain shader is active does not cost a
  // flush.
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
  // Only the GL texture is passed on, so for an atlas image the shader sees the whole page, not
  // just the frame's rectangle.
  const Frame& f = registry_.info(image).frames[registry_.wrap_frame(image, frame)];
  bind_sampler(name, unit, source_of(f).gl);
}

GlShader& GlRenderer::use_for_uniforms() {
  // Uniforms belong to the program and are read when a draw is issued, so queued draws must go out
  // with the old values first.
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
  // Back to unit 0, because the texture uploads bind without choosing a unit and would otherwise
  // replace this sampler's texture.
  glActiveTexture(GL_TEXTURE0);
  // The uniform takes the plain unit number, not GL_TEXTURE0 + unit.
  glUniform1i(s.location(name), unit);
}

}  // namespace br::gfx::gl

namespace br::gfx {

std::unique_ptr<Renderer> make_gl_renderer(const std::string& data_root) {
  // The constructor makes GL calls straight away, so the context must already be current on this
  // thread. The caller has to handle a null result.
  if (!SDL_GL_GetCurrentContext()) {
    br::log::line("gfx: no current GL context; the renderer is not available");
    return nullptr;
  }
  return std::make_unique<gl::GlRenderer>(data_root);
}

}  // namespace br::gfx
