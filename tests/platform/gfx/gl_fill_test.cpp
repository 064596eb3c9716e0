// The GL renderer's fill count: the pixels each draw covers, by what drew them.
#include <gtest/gtest.h>

#include <span>

#include "gl_fixture.h"

namespace br::gfx::testing {
namespace {

using GlFill = GlFixture;

// Gives the pixels recorded under one label, or just the blended share of them. A label without an
// entry gives 0, so a draw that was never counted shows up as a wrong number, not as a crash.
double pixels_of(const FillStats& s, const std::string& label, bool blended_only = false) {
  for (const FillStats::Entry& e : s.by_pixels()) {
    if (e.label == label) return blended_only ? e.blended : e.pixels;
  }
  return 0;
}

TEST_F(GlFill, CountsEachDrawsPixelsOnScreenByPictureAndBlending) {
  begin();
  r_->draw_image(r_->image("spr_red"), 0, 10, 10);  // 20 × 10, counted before counting is on
  r_->end_frame();
  r_->count_fill(true);
  begin();
  r_->draw_image_ext(r_->image("spr_red"), 0, 10, 10, 2, 1, 0, c_white, 1);  // 40 × 10
  // Columns 50 to 63 are on screen, so 14 × 10 = 140 pixels count.
  r_->draw_image(r_->image("spr_red"), 0, 50, 40);                           // 14 of its 20 columns on screen
  // Blending goes off for the rectangle alone. Its 2048 pixels must then appear in the total of
  // "shapes" but not in the blended part.
  r_->set_blend_mode(BlendMode::none);
  r_->draw_rectangle(0, 0, 64, 32, c_white, 1);
  r_->set_blend_mode(BlendMode::normal);
  // Four corners of an 8 × 8 square, drawn as a strip of two triangles: 64 pixels. It has no
  // picture, so it joins the rectangle under "shapes".
  const Vertex strip[] = {{0, 40, 255, 255, 255, 255, 0, 0},
                          {8, 40, 255, 255, 255, 255, 1, 0},
                          {0, 48, 255, 255, 255, 255, 0, 1},
                          {8, 48, 255, 255, 255, 255, 1, 1}};
  const VertexBufferId buffer =
      r_->create_vertex_buffer(std::span(reinterpret_cast<const std::uint8_t*>(strip), sizeof strip));
  r_->draw_vertex_buffer(buffer, Primitive::triangle_strip, 0);
  r_->end_frame();
  r_->count_fill(false);
  begin();
  r_->draw_image(r_->image("spr_red"), 0, 10, 10);  // not counted any more
  r_->end_frame();
  r_->free_vertex_buffer(buffer);

  // The figures stay readable after counting is switched off. The uncounted frames before and
  // after would each have added 200 pixels to spr_red and raised the frame count above 1.
  const FillStats* s = r_->fill_stats();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->frames(), 1);
  EXPECT_NEAR(pixels_of(*s, "spr_red"), 400 + 140, 1e-6);
  EXPECT_NEAR(pixels_of(*s, "spr_red", true), 540, 1e-6);
  EXPECT_NEAR(pixels_of(*s, "shapes"), 64 * 32 + 64, 1e-6);
  EXPECT_NEAR(pixels_of(*s, "shapes", true), 64, 1e-6) << "the rectangle was drawn with blending off";
  // 540 + 2048 + 64 = 2652 pixels over a 64 × 64 window, about 0.65 screens.
  EXPECT_NEAR(s->overdraw(), (540.0 + 64 * 32 + 64) / (64 * 64), 1e-9);
}

}  // namespace
}  // namespace br::gfx::testing
