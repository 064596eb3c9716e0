// Render targets, vertex buffers and read-back of the GL renderer.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/log.h"
#include "platform/gfx/gl_read.h"
#include "platform/gfx/gl_renderer_impl.h"

namespace br::gfx::gl {
namespace {

// Fills the bound framebuffer (within the scissor box, when on) with a colour, alpha included.
void clear_bound(Colour colour, double alpha) {
  // glClear obeys the write mask, and a colour-only draw may have left alpha writes off.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(colour.r / 255.f, colour.g / 255.f, colour.b / 255.f, static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

// --- render targets --------------------------------------------------------------------

TargetId GlRenderer::create_target(int width, int height) {
  // Batched triangles belong to the framebuffer bound until now, so they are drawn before another
  // one is bound.
  flush();
  Target t;
  t.w = std::max(1, width);
  t.h = std::max(1, height);
  t.texture = create_texture(t.w, t.h, {});
  glGenFramebuffers(1, &t.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures_.at(t.texture).gl, 0);
  // An incomplete framebuffer is only logged: the target still gets an id, and target_exists is
  // true for it.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    br::log::line("gfx: render target of " + std::to_string(t.w) + "x" + std::to_string(t.h) + " is not usable");
  }
  // The clear must reach the whole texture, and a scissor box left on would limit it.
  glDisable(GL_SCISSOR_TEST);
  clear_bound({0, 0, 0, 0}, 0);  // a new target starts transparent
  targets_[next_target_] = t;
  // Creating a target does not select it: drawing goes on where it went before.
  bind_current_target();
  return next_target_++;
}

void GlRenderer::free_target(TargetId target) {
  auto it = targets_.find(target);
  if (it == targets_.end()) return;
  // The batch may still sample this target's texture or be meant for its framebuffer, so it is
  // drawn while both exist.
  flush();
  if (state_.is_pushed(target)) {
    br::log::line("gfx: freeing a render target that is being drawn into");
    // The whole stack is dropped, not just this entry, so drawing returns to the screen and the
    // pops that match the earlier pushes find it empty.
    state_.targets.clear();
  }
  glDeleteFramebuffers(1, &it->second.fbo);
  free_texture(it->second.texture);
  targets_.erase(it);
  // Deleting the bound framebuffer makes GL fall back to framebuffer 0, which is not the screen
  // here while a surface stands for it.
  bind_current_target();
}

void GlRenderer::lose_all_targets() {
  flush();
  // The ids on the stack are about to stop existing, so it is emptied before the screen is bound
  // again.
  state_.targets.clear();
  for (auto& [id, t] : targets_) {
    glDeleteFramebuffers(1, &t.fbo);
    free_texture(t.texture);
  }
  targets_.clear();
  bind_current_target();
}

int GlRenderer::target_width(TargetId target) const {
  auto it = targets_.find(target);
  return it == targets_.end() ? 0 : it->second.w;
}

int GlRenderer::target_height(TargetId target) const {
  auto it = targets_.find(target);
  return it == targets_.end() ? 0 : it->second.h;
}

bool GlRenderer::push_target(TargetId target) {
  // Nothing is pushed on false, so the caller must not pop for it.
  if (!target_exists(target)) return false;
  flush();
  state_.targets.push_back(target);
  bind_current_target();
  return true;
}

void GlRenderer::pop_target() {
  if (state_.targets.empty()) {
    br::log::line("gfx: pop_target without a pushed target");
    return;
  }
  // The flush comes before the pop because the batch was collected for the target now on top.
  flush();
  state_.targets.pop_back();
  bind_current_target();
}

void GlRenderer::clear(Colour colour, double alpha) {
  // Draws made before the clear must land before it, or they would appear on top of the cleared
  // pixels.
  flush();
  glDisable(GL_SCISSOR_TEST);
  clear_bound(colour, alpha);
}

void GlRenderer::clear_rect(int x, int y, int width, int height, Colour colour, double alpha) {
  flush();
  int sx = x, sy = y, sw = width, sh = height;
  // Only the screen needs converting: a target's pixels are used as scissor coordinates directly,
  // its row 0 being GL's row 0.
  if (state_.targets.empty()) {
    // Layer pixels → device pixels, GL's window rows counting from the bottom.
    const Point a = {(projection_[0] * x + projection_[12] + 1) / 2 * state_.view.drawable_width,
                     (projection_[5] * y + projection_[13] + 1) / 2 * state_.view.drawable_height};
    const Point b = {(projection_[0] * (x + width) + projection_[12] + 1) / 2 * state_.view.drawable_width,
                     (projection_[5] * (y + height) + projection_[13] + 1) / 2 * state_.view.drawable_height};
    // The projection can turn the rectangle over, so the box starts at the smaller corner. With a
    // layer 100 units high, its top at 0, on 200 device pixels, y 10 and height 20 give a.y 180
    // and b.y 140: sy is 140 and sh is 40.
    sx = static_cast<int>(std::lround(std::min(a.x, b.x)));
    sy = static_cast<int>(std::lround(std::min(a.y, b.y)));
    sw = static_cast<int>(std::lround(std::abs(b.x - a.x)));
    sh = static_cast<int>(std::lround(std::abs(b.y - a.y)));
  }
  glEnable(GL_SCISSOR_TEST);
  // glScissor raises an error on a negative size and would keep the old box; with 0 nothing is
  // cleared.
  glScissor(sx, sy, std::max(0, sw), std::max(0, sh));
  clear_bound(colour, alpha);
  glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::draw_target(TargetId target, double x, double y, double xscale, double yscale, double angle,
                             Colour colour, double alpha) {
  // An unknown target has size 0 here and is turned away by draw_target_part.
  draw_target_part(target, 0, 0, target_width(target), target_height(target), x, y, xscale, yscale, angle, colour,
                   alpha);
}

void GlRenderer::draw_target_part(TargetId target, double left, double top, double width, double height, double x,
                                  double y, double xscale, double yscale, double angle, Colour colour, double alpha) {
  auto it = targets_.find(target);
  if (it == targets_.end()) return;
  // This covers a target anywhere on the stack, not only the current one.
  if (state_.is_pushed(target)) {
    br::log::line("gfx: a render target cannot be drawn into itself");
    return;
  }
  const Source src = texture_source(it->second.texture);
  // The part becomes one textured quad in the batch, its texture coordinates being fractions of
  // the target's size: left 16 and width 32 of a 64 pixel wide target run from 0.25 to 0.75. The
  // negative or enlarged scales act on the corners only.
  scratch_.clear();
  append_quad(scratch_, quad_corners(x, y, width, height, 0, 0, xscale, yscale, angle),
              static_cast<float>(left / src.w), static_cast<float>(top / src.h),
              static_cast<float>((left + width) / src.w), static_cast<float>((top + height) / src.h),
              vertex_colour(colour, alpha));
  add(src.gl, scratch_, "render targets");
}

void GlRenderer::capture_screen(TargetId target, int x, int y, int width, int height) {
  auto it = targets_.find(target);
  if (it == targets_.end()) return;
  // What is still batched has to be on the screen before it is copied.
  flush();
  // Example for the copy below: on a screen 720 high, y 10 and height 100 read rows 610 to 710,
  // and the destination runs from 100 down to 0, which turns the picture over.
  const int screen_h = state_.view.drawable_height;
  // The source is the screen even while a target is pushed.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, it->second.fbo);
  // A blit is cut by the scissor box of the framebuffer drawn to.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // The screen's rows count from the bottom, a target's from the top: flip while copying.
  glBlitFramebuffer(x, screen_h - y - height, x + width, screen_h - y, 0, height, width, 0, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  bind_current_target();
}

ImageId GlRenderer::image_of_target(TargetId target) {
  // At least one pixel, so that image code never divides by a zero size.
  return registry_.add(single_frame_image(
      "<target>",
      {SourceKind::target, target, 0, 0, std::max(1, target_width(target)), std::max(1, target_height(target))}));
}

// --- vertex buffers --------------------------------------------------------------------

VertexBufferId GlRenderer::create_vertex_buffer(std::span<const std::uint8_t> bytes) {
  if (bytes.size() % sizeof(Vertex) != 0) {
    br::log::line("gfx: vertex buffer of " + std::to_string(bytes.size()) +
                  " bytes is not a whole number of vertices; extra bytes dropped");
  }
  flush();
  Buffer b;
  // The division drops a partial vertex: 50 bytes of 20-byte vertices make 2, and the last 10 are
  // ignored.
  b.count = static_cast<GLsizei>(bytes.size() / sizeof(Vertex));
  glGenVertexArrays(1, &b.vao);
  glGenBuffers(1, &b.vbo);
  glBindVertexArray(b.vao);
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.count * sizeof(Vertex)), bytes.data(), GL_STATIC_DRAW);
  // The vertex array records the buffer bound at this moment, so both must be bound before the
  // layout is set; later draws then bind the vertex array alone.
  setup_vertex_layout();
  glBindVertexArray(0);
  b.vertices.resize(static_cast<std::size_t>(b.count));
  // An empty span may hold a null pointer, which memcpy must not be given even for 0 bytes.
  if (b.count > 0) std::memcpy(b.vertices.data(), bytes.data(), b.vertices.size() * sizeof(Vertex));
  buffers_[next_buffer_] = std::move(b);
  return next_buffer_++;
}

void GlRenderer::draw_vertex_buffer(VertexBufferId buffer, Primitive primitive, TextureId texture) {
  auto it = buffers_.find(buffer);
  if (it == buffers_.end() || it->second.count == 0) return;
  // Texture 0 draws with the white texture, so the vertex colours show unchanged under the same
  // shader.
  const Source src = texture_source(texture ? texture : white_);
  if (!src.gl) return;
  if (count_fill_) count_pixels(it->second.vertices, primitive, texture ? texture_fill_label(texture) : "shapes");
  draw_buffer(it->second, primitive, src.gl);
}

void GlRenderer::draw_vertex_buffer_image(VertexBufferId buffer, Primitive primitive, ImageId image, int frame) {
  auto it = buffers_.find(buffer);
  if (it == buffers_.end() || it->second.count == 0) return;
  // The image supplies only the texture: the vertices' own texture coordinates are used as they
  // are, not moved to the frame's place on its page.
  const Frame& f = registry_.info(image).frames[registry_.wrap_frame(image, frame)];
  const Source src = source_of(f);
  if (!src.gl) return;
  if (count_fill_) count_pixels(it->second.vertices, primitive, fill_label(image));
  draw_buffer(it->second, primitive, src.gl);
}

void GlRenderer::draw_buffer(const Buffer& buffer, Primitive primitive, GLuint texture) {
  // Static buffers bypass the batch, so earlier batched triangles go first to keep the order of
  // drawing. The flush also precedes prepare_draw, as it sets GL state for its own draw.
  flush();
  prepare_draw(texture, state_.blend, state_.colour_only);
  glBindVertexArray(buffer.vao);
  glDrawArrays(primitive == Primitive::triangle_strip ? GL_TRIANGLE_STRIP : GL_TRIANGLES, 0, buffer.count);
  glBindVertexArray(0);
  ++state_.draw_calls;
}

void GlRenderer::free_vertex_buffer(VertexBufferId buffer) {
  auto it = buffers_.find(buffer);
  if (it == buffers_.end()) return;
  // No flush is needed: draw_buffer issues its draw at once, so the batch never refers to a vertex
  // buffer.
  glDeleteBuffers(1, &it->second.vbo);
  glDeleteVertexArrays(1, &it->second.vao);
  buffers_.erase(it);
}

// --- read-back -------------------------------------------------------------------------

std::vector<std::uint8_t> GlRenderer::read_pixels(int& width, int& height) {
  flush();
  width = state_.view.drawable_width;
  height = state_.view.drawable_height;
  // Reads the screen even while a target is pushed; the current target is bound again afterwards.
  glBindFramebuffer(GL_FRAMEBUFFER, screen_framebuffer());
  auto pixels = read_bound_framebuffer(width, height, true).rgba;
  bind_current_target();
  return pixels;
}

std::vector<std::uint8_t> GlRenderer::read_target_pixels(TargetId target, int& width, int& height) {
  auto it = targets_.find(target);
  // Set before the lookup, so an unknown target gives 0 by 0 with an empty vector.
  width = height = 0;
  if (it == targets_.end()) return {};
  flush();
  width = it->second.w;
  height = it->second.h;
  glBindFramebuffer(GL_FRAMEBUFFER, it->second.fbo);
  auto pixels = read_bound_framebuffer(width, height, false).rgba;
  bind_current_target();
  return pixels;
}

}  // namespace br::gfx::gl
