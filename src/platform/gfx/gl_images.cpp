// Textures, images, image draws and primitive shapes of the GL renderer.
#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/gfx/gl_renderer_impl.h"

namespace br::gfx::gl {

// --- textures and images ---------------------------------------------------------------

TextureId GlRenderer::create_texture(int width, int height, std::span<const std::uint8_t> rgba, bool repeat) {
  // Sizes of zero or less become 1, so the texture and the size recorded for it are valid for
  // later divisions by width and height.
  width = std::max(1, width);
  height = std::max(1, height);
  // Pixels are used only when the span covers the whole picture: 2 x 2 needs 16 bytes. With an
  // empty or shorter span the storage is allocated with undefined contents, which upload_file
  // relies on to fill a texture band by band.
  const bool filled = rgba.size() >= static_cast<std::size_t>(width) * height * 4;
  Texture t;
  t.w = width;
  t.h = height;
  glGenTextures(1, &t.gl);
  glBindTexture(GL_TEXTURE_2D, t.gl);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, filled ? rgba.data() : nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glBindTexture(GL_TEXTURE_2D, 0);
  forget_batch_texture(t.gl);
  // Ids count upwards and a freed one is not handed out again, so a stale id misses in the map
  // instead of reaching a newer texture.
  textures_[next_texture_] = t;
  return next_texture_++;
}

void GlRenderer::update_texture(TextureId texture, int x, int y, int width, int height,
                                std::span<const std::uint8_t> rgba) {
  auto it = textures_.find(texture);
  // An unknown id or too few pixels leaves the texture as it was. The rectangle itself is not
  // checked here, so it must lie within the texture.
  if (it == textures_.end() || rgba.size() < static_cast<std::size_t>(width) * height * 4) return;
  // Queued draws have not sampled the texture yet; without the flush they would show the new
  // pixels instead of those present when they were added.
  flush();
  glBindTexture(GL_TEXTURE_2D, it->second.gl);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindTexture(GL_TEXTURE_2D, 0);
}

void GlRenderer::free_texture(TextureId texture) {
  auto it = textures_.find(texture);
  // The white texture and the placeholder stay for the renderer's whole life, because shapes and
  // failed loads draw with them.
  if (it == textures_.end() || texture == white_ || texture == placeholder_) return;
  // The batch holds the GL name, so it has to be drawn before that name is deleted.
  flush();
  glDeleteTextures(1, &it->second.gl);
  textures_.erase(it);
}

TextureId GlRenderer::named_texture(std::string_view name) {
  if (auto it = named_textures_.find(name); it != named_textures_.end()) return it->second;
  TextureId id = 0;
  if (auto path = registry_.texture_path(name)) {
    id = load_file_texture(*path, true);
    if (!id) br::log::line("gfx: cannot load texture " + *path);
  } else {
    br::log::line("gfx: unknown texture " + std::string(name));
  }
  // A failure is stored too, as 0, so a missing texture is searched for and logged once. A stored
  // id stays usable after its picture is released, since texture_source loads the file again under
  // the same id.
  named_textures_.emplace(std::string(name), id);
  return id;
}

ImageId GlRenderer::load_image_file(const std::string& path, double xorigin, double yorigin) {
  const TextureId texture = load_file_texture(path, false);
  if (!texture) {
    br::log::line("gfx: cannot load picture " + path + "; using the placeholder");
    return registry_.placeholder();
  }
  const Texture& t = textures_.at(texture);
  const ImageId id = image_from_texture(texture, 0, 0, t.w, t.h, xorigin, yorigin);
  // Records that the image owns this texture, so free_image releases both. Images made directly by
  // image_from_texture get no entry here, and their texture stays with whoever created it.
  owned_textures_[id] = texture;
  return id;
}

ImageId GlRenderer::image_from_texture(TextureId texture, int x, int y, int width, int height, double xorigin,
                                       double yorigin) {
  return registry_.add(
      single_frame_image("<texture>", {SourceKind::texture, texture, x, y, width, height}, xorigin, yorigin));
}

void GlRenderer::free_image(ImageId id) {
  if (auto it = owned_textures_.find(id); it != owned_textures_.end()) {
    free_texture(it->second);
    owned_textures_.erase(it);
  }
  registry_.remove(id);
}

Source GlRenderer::source_of(const Frame& frame) {
  switch (frame.kind) {
    case SourceKind::page: {
      // A page number beyond the atlas draws the placeholder instead of indexing past the table.
      if (frame.source >= pages_.size()) return texture_source(placeholder_);
      TextureId& page = pages_[frame.source];
      // Id 0 marks a page that has not been asked for yet, so pages are read at their first draw
      // and not at start-up.
      if (!page) {
        page = load_file_texture(registry_.pages()[frame.source], false);
        if (!page) {
          br::log::line("gfx: cannot load atlas page " + registry_.pages()[frame.source]);
          // Storing the placeholder's id in the page table makes the failure permanent: later
          // draws neither read the file nor log again.
          page = placeholder_;
        }
      }
      // Going through texture_source also marks the page as drawn in this frame and reloads it if
      // it was released.
      return texture_source(page);
    }
    case SourceKind::texture:
      return texture_source(frame.source);
    case SourceKind::target: {
      auto it = targets_.find(frame.source);
      // A target that no longer exists gives an empty source, and the draw methods skip a source
      // without a GL texture.
      return it == targets_.end() ? Source{} : texture_source(it->second.texture);
    }
    case SourceKind::placeholder:
      return texture_source(placeholder_);
  }
  return {};
}

// --- image draws -----------------------------------------------------------------------

void GlRenderer::draw_image_ext(ImageId image, int frame, double x, double y, double xscale, double yscale,
                                double angle, Colour colour, double alpha) {
  const ImageInfo& info = registry_.info(image);
  const auto corners = quad_corners(x, y, info.width, info.height, info.xorigin, info.yorigin, xscale, yscale, angle);
  add_frame_quad(image, frame, 0, 0, info.width, info.height, corners, colour, alpha);
}

void GlRenderer::draw_image_stretched(ImageId image, int frame, double x, double y, double w, double h, Colour colour,
                                      double alpha) {
  const ImageInfo& info = registry_.info(image);
  // The image's own origin is ignored: x and y are the top left corner of the w by h box.
  const auto corners = quad_corners(x, y, w, h, 0, 0, 1, 1, 0);
  // The source is still the whole image, so add_frame_quad may draw it as strips.
  add_frame_quad(image, frame, 0, 0, info.width, info.height, corners, colour, alpha);
}

void GlRenderer::draw_image_part(ImageId image, int frame, double left, double top, double width, double height,
                                 double x, double y, double xscale, double yscale, double angle, Colour colour,
                                 double alpha) {
  // x and y place the part's top left corner, not the image's origin. left, top, width and height
  // are in the image's own units, which add_frame_quad converts to texels.
  const auto corners = quad_corners(x, y, width, height, 0, 0, xscale, yscale, angle);
  add_frame_quad(image, frame, left, top, width, height, corners, colour, alpha);
}

void GlRenderer::draw_nine_slice(ImageId image, int frame, double x, double y, double w, double h, NineSlice s,
                                 Colour colour, double alpha) {
  const ImageInfo& info = registry_.info(image);
  // For an image 30 wide with sides of 10, drawn at w = 100, cw is 10 and dw is 80. The source
  // cuts are 0, 10, 20, 30 and the destination cuts x, x + 10, x + 90, x + 100. At w = 15, dw is
  // clamped to 0: the middle column vanishes and the sides keep their size, reaching x + 20.
  const double cw = info.width - s.left - s.right, ch = info.height - s.top - s.bottom;
  const double dw = std::max(0.0, w - s.left - s.right), dh = std::max(0.0, h - s.top - s.bottom);
  const std::array<double, 4> src_x{0, s.left, s.left + cw, info.width};
  const std::array<double, 4> src_y{0, s.top, s.top + ch, info.height};
  const std::array<double, 4> dst_x{x, x + s.left, x + s.left + dw, x + s.left + dw + s.right};
  const std::array<double, 4> dst_y{y, y + s.top, y + s.top + dh, y + s.top + dh + s.bottom};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const double sw = src_x[col + 1] - src_x[col], sh = src_y[row + 1] - src_y[row];
      const double tw = dst_x[col + 1] - dst_x[col], th = dst_y[row + 1] - dst_y[row];
      // Skips cells with no area. The tiling loops below also depend on this, because they advance
      // by sw and sh and would not end with a step of zero.
      if (sw <= 0 || sh <= 0 || tw <= 0 || th <= 0) continue;
      // Corners have equal source and destination sizes, so they are not scaled; edges are
      // stretched along their length. Only the centre is tiled.
      if (row != 1 || col != 1) {
        const auto q = quad_corners(dst_x[col], dst_y[row], tw, th, 0, 0, 1, 1, 0);
        add_frame_quad(image, frame, src_x[col], src_y[row], sw, sh, q, colour, alpha);
        continue;
      }
      // The centre repeats at its own size; the last tile of a row or column is cut.
      for (double ty = 0; ty < th; ty += sh) {
        // The same cut size is used for source and destination, so a cut tile is cropped, not
        // squeezed: a height of 25 with tiles of 10 gives rows of 10, 10 and 5.
        const double ph = std::min(sh, th - ty);
        for (double tx = 0; tx < tw; tx += sw) {
          const double pw = std::min(sw, tw - tx);
          const auto q = quad_corners(dst_x[1] + tx, dst_y[1] + ty, pw, ph, 0, 0, 1, 1, 0);
          add_frame_quad(image, frame, src_x[1], src_y[1], pw, ph, q, colour, alpha);
        }
      }
    }
  }
}

void GlRenderer::draw_image_vertices(ImageId image, int frame, Primitive primitive, std::span<const Vertex> vertices) {
  const ImageInfo& info = registry_.info(image);
  const Frame& f = info.frames[registry_.wrap_frame(image, frame)];
  const Source src = source_of(f);
  if (!src.gl) return;
  // Works on a copy because the caller's vertices are read-only and their texture coordinates are
  // rewritten.
  std::vector<Vertex> mapped(vertices.begin(), vertices.end());
  for (Vertex& v : mapped) {
    // The caller's u and v run from 0 to 1 across the frame, not the page. With a frame at x =
    // 256, 128 wide, on a page 1024 wide, u = 0.5 becomes (256 + 64) / 1024 = 0.3125.
    v.u = static_cast<float>((f.x + v.u * f.w) / src.w);
    v.v = static_cast<float>((f.y + v.v * f.h) / src.h);
  }
  scratch_.clear();
  if (primitive == Primitive::triangle_strip) {
    // Batches are drawn as separate triangles, so a strip has to be expanded before it can join
    // one.
    append_strip_as_list(scratch_, mapped);
  } else {
    scratch_ = std::move(mapped);
  }
  add(src.gl, scratch_, count_fill_ ? fill_label(image) : std::string());
}

// --- raw triangles and shapes ----------------------------------------------------------

void GlRenderer::draw_vertices(TextureId texture, Primitive primitive, std::span<const Vertex> vertices) {
  // Texture 0 means untextured: the white texture is used and the caller's coordinates are
  // replaced by its centre, leaving just the vertex colours. A non-zero id that is unknown draws
  // nothing.
  const bool textured = texture != 0;
  const Source src = texture_source(textured ? texture : white_);
  if (!src.gl) return;
  scratch_.clear();
  if (primitive == Primitive::triangle_strip) {
    append_strip_as_list(scratch_, vertices);
  } else {
    scratch_.assign(vertices.begin(), vertices.end());
  }
  if (!textured) {
    for (Vertex& v : scratch_) v.u = v.v = 0.5f;
  }
  add(src.gl, scratch_, !count_fill_ ? std::string() : textured ? texture_fill_label(texture) : std::string("shapes"));
}

void GlRenderer::draw_rectangle(double x1, double y1, double x2, double y2, Colour colour, double alpha, bool outline) {
  std::vector<Vertex> tris;
  const Colour c = vertex_colour(colour, alpha);
  // The two corners may come in any order.
  const double l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
  if (outline) {
    // A 1-pixel frame inside the rectangle's edges.
    const std::array<Point, 4> pts{{{l + 0.5, t + 0.5}, {r - 0.5, t + 0.5}, {r - 0.5, b - 0.5}, {l + 0.5, b - 0.5}}};
    // With l = 10 and r = 20 the points lie at 10.5 and 19.5, so a line one pixel wide centred on
    // them stays between 10 and 20.
    append_outline(tris, pts, 1, c);
  } else {
    // The zero texture coordinates are fillers; add_shape overwrites them.
    append_quad(tris, quad_corners(l, t, r - l, b - t, 0, 0, 1, 1, 0), 0, 0, 0, 0, c);
  }
  add_shape(tris);
}

void GlRenderer::draw_round_rectangle(double x1, double y1, double x2, double y2, double radius, Colour colour,
                                      double alpha) {
  std::vector<Vertex> tris;
  append_convex_fill(tris, round_rectangle_points(x1, y1, x2, y2, radius), vertex_colour(colour, alpha));
  add_shape(tris);
}

void GlRenderer::draw_circle(double x, double y, double radius, Colour colour, double alpha, bool outline) {
  std::vector<Vertex> tris;
  const Colour c = vertex_colour(colour, alpha);
  if (outline) {
    // Half a pixel less, so that the one-pixel ring stays inside the radius: for 10 it is centred
    // on 9.5.
    append_outline(tris, circle_points(x, y, radius - 0.5), 1, c);
  } else {
    append_convex_fill(tris, circle_points(x, y, radius), c);
  }
  add_shape(tris);
}

void GlRenderer::draw_line(double x1, double y1, double x2, double y2, double width, Colour colour, double alpha,
                           bool round_caps) {
  std::vector<Vertex> tris;
  append_line(tris, {x1, y1}, {x2, y2}, width, vertex_colour(colour, alpha), round_caps);
  add_shape(tris);
}

std::size_t GlRenderer::texture_bytes() const {
  std::size_t bytes = 0;
  // Released pictures keep their entry but have no GL texture, so they count for nothing. The rest
  // count 4 bytes a texel: 1024 x 1024 is 4 MiB.
  for (const auto& [id, t] : textures_)
    if (t.gl) bytes += static_cast<std::size_t>(t.w) * t.h * 4;
  return bytes;
}

}  // namespace br::gfx::gl
