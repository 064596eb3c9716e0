/*
 * Turns short strings into vertices and draw calls and compares them with the glyph boxes they
 * came from. A real font at line height 53 feeds lay_out_text, whose block goes either to
 * text_vertices, checked corner by corner, or through draw_text into a renderer that records its
 * draws. The atlas has to be uploaded before anything is drawn, because draw_text takes the
 * texture id that upload_atlas returns.
 */
#include "platform/text/glyph_draw.h"

#include <gtest/gtest.h>

#include "font_paths.h"
#include "platform/gfx/null_renderer.h"

namespace br::text {
namespace {

const GlyphFont& text_font() {
  static const std::unique_ptr<GlyphFont> font = GlyphFont::load(test_fonts::font_path("Comfortaa-Bold.ttf"), 53);
  return *font;
}

TEST(TextVertices, OneScaledQuadPerInkedGlyph) {
  const GlyphFont& font = text_font();
  const TextBlock block = lay_out_text(font, "A b\nQ", 0, 53);
  const double scale = 0.5;
  const gfx::Colour colour{10, 20, 30, 255};
  const std::vector<gfx::Vertex> v = text_vertices(font, block, 100, 50, scale, colour, 0.5);
  // "A", "b" and "Q" carry ink, while the space and the newline add nothing. Each glyph is two
  // triangles of three vertices, so 18 in all.
  ASSERT_EQ(v.size(), 3u * 6u) << "the blank draws nothing";

  for (std::size_t g = 0; g < block.glyphs.size(); ++g) {
    const GlyphBox& box = *font.glyph(block.glyphs[g].c);
    // Vertices 0 and 4 of each six are opposite corners, so their difference is the whole quad.
    // The checks below depend on that vertex order.
    const gfx::Vertex& top_left = v[g * 6];
    const gfx::Vertex& bottom_right = v[g * 6 + 4];
    EXPECT_FLOAT_EQ(top_left.x, static_cast<float>(100 + (block.glyphs[g].x + box.offset_x) * scale));
    EXPECT_FLOAT_EQ(top_left.y, static_cast<float>(50 + (block.glyphs[g].y + box.offset_y) * scale));
    EXPECT_FLOAT_EQ(bottom_right.x - top_left.x, static_cast<float>(box.width * scale));
    EXPECT_FLOAT_EQ(bottom_right.y - top_left.y, static_cast<float>(box.height * scale));
    EXPECT_FLOAT_EQ(top_left.u * font.atlas_width(), static_cast<float>(box.atlas_x));
    EXPECT_FLOAT_EQ(top_left.v * font.atlas_height(), static_cast<float>(box.atlas_y));
    EXPECT_FLOAT_EQ(bottom_right.u * font.atlas_width(), static_cast<float>(box.atlas_x + box.width));
    EXPECT_FLOAT_EQ(bottom_right.v * font.atlas_height(), static_cast<float>(box.atlas_y + box.height));
  }
  EXPECT_EQ(v[0].r, 10);
  EXPECT_EQ(v[0].g, 20);
  EXPECT_EQ(v[0].b, 30);
  // 255 × 0.5 is 127.5, which is rounded up and not cut off.
  EXPECT_EQ(v[0].a, 128) << "alpha 0.5 of an opaque colour";
  EXPECT_GT(v[12].y, v[0].y + 53 * scale - 30) << "the second line lies one separation lower";
}

TEST(DrawText, UploadsTheAtlasAndDrawsInOneCall) {
  const GlyphFont& font = text_font();
  gfx::NullRenderer renderer;
  const gfx::TextureId atlas = upload_atlas(renderer, font);
  ASSERT_NE(atlas, 0u);
  draw_text(renderer, atlas, font, lay_out_text(font, "Ёлка ğış", 0, 53), 10, 10, 1, gfx::c_white, 1);
  draw_text(renderer, atlas, font, lay_out_text(font, "   ", 0, 53), 10, 10, 1, gfx::c_white, 1);
  ASSERT_EQ(renderer.records().size(), 1u) << "blank text draws nothing";
  EXPECT_EQ(renderer.records()[0].kind, gfx::DrawKind::vertices);
  EXPECT_EQ(renderer.records()[0].texture, atlas);
  // Four letters and three letters around one blank make seven quads, or 42 vertices.
  EXPECT_EQ(renderer.records()[0].vertex_count, 7u * 6u);
}

}  // namespace
}  // namespace br::text
