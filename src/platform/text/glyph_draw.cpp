/*
 * Turns a laid-out block into textured triangles and submits them in one call. upload_atlas makes
 * the texture, text_vertices looks up each glyph's box, and draw_text sends the result. The atlas
 * given to draw_text must come from the same font, because the texture coordinates are fractions
 * of that font's atlas size.
 */
#include "platform/text/glyph_draw.h"

#include <algorithm>
#include <cmath>

namespace br::text {

gfx::TextureId upload_atlas(gfx::Renderer& renderer, const GlyphFont& font) {
  return renderer.create_texture(font.atlas_width(), font.atlas_height(), font.atlas_rgba());
}

std::vector<gfx::Vertex> text_vertices(const GlyphFont& font, const TextBlock& block, double x, double y, double scale,
                                       gfx::Colour colour, double alpha) {
  std::vector<gfx::Vertex> out;
  out.reserve(block.glyphs.size() * 6);
  // The clamp keeps an alpha outside 0..1 from leaving the byte's range; alpha 0.5 with colour.a
  // at 200 gives 100.
  const double opacity = std::clamp(alpha, 0.0, 1.0) * colour.a;
  const auto a = static_cast<std::uint8_t>(std::lround(opacity));
  const auto atlas_w = static_cast<float>(font.atlas_width());
  const auto atlas_h = static_cast<float>(font.atlas_height());
  for (const PlacedGlyph& g : block.glyphs) {
    const GlyphBox* box = font.glyph(g.c);
    if (box == nullptr || box->width == 0) continue;
    // Pen position and offset are both in font pixels, so both are scaled, while x is not: x 10,
    // g.x 4, offset 1 and scale 2 give 20.
    const auto left = static_cast<float>(x + (g.x + box->offset_x) * scale);
    const auto top = static_cast<float>(y + (g.y + box->offset_y) * scale);
    const auto right = static_cast<float>(left + box->width * scale);
    const auto bottom = static_cast<float>(top + box->height * scale);
    // The box covers the ink without its padding: atlas_x 1 and width 10 in an atlas 1024 wide
    // span 1/1024 to 11/1024.
    const float u0 = static_cast<float>(box->atlas_x) / atlas_w;
    const float v0 = static_cast<float>(box->atlas_y) / atlas_h;
    const float u1 = static_cast<float>(box->atlas_x + box->width) / atlas_w;
    const float v1 = static_cast<float>(box->atlas_y + box->height) / atlas_h;
    auto vertex = [&](float px, float py, float u, float v) {
      return gfx::Vertex{px, py, colour.r, colour.g, colour.b, a, u, v};
    };
    const gfx::Vertex tl = vertex(left, top, u0, v0), tr = vertex(right, top, u1, v0);
    const gfx::Vertex bl = vertex(left, bottom, u0, v1), br = vertex(right, bottom, u1, v1);
    out.insert(out.end(), {tl, tr, bl, tr, br, bl});
  }
  return out;
}

void draw_text(gfx::Renderer& renderer, gfx::TextureId atlas, const GlyphFont& font, const TextBlock& block, double x,
               double y, double scale, gfx::Colour colour, double alpha) {
  const std::vector<gfx::Vertex> vertices = text_vertices(font, block, x, y, scale, colour, alpha);
  if (vertices.empty()) return;
  renderer.draw_vertices(atlas, gfx::Primitive::triangle_list, vertices);
}

}  // namespace br::text
