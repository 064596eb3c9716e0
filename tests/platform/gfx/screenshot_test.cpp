// A small scene read back as a screenshot must match the stored reference picture.
// Set BR_UPDATE_REFERENCE=1 to rewrite the reference after an intended change.
#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>

#include "gl_fixture.h"
#include "platform/gfx/null_renderer.h"
#include "platform/gfx/screenshot.h"

namespace br::gfx::testing {
namespace {

// The two literals are joined at compile time, so BR_SOURCE_DIR has to be defined as a string
// literal.
const char* const reference_path = BR_SOURCE_DIR "/tests/platform/gfx/reference_scene.png";
constexpr int tolerance = 8;  // per channel: rasterisers may differ in edge coverage

// The reference picture records the result of these calls in this order, with later shapes drawn
// over earlier ones. Changing, adding or reordering a call means the reference has to be
// rewritten.
void draw_scene(Renderer& r) {
  r.clear({40, 60, 90, 255}, 1);
  r.draw_round_rectangle(4, 4, 40, 24, 6, {250, 200, 40, 255}, 1);
  r.draw_circle(48, 44, 12, {220, 60, 60, 255}, 1);
  r.draw_circle(48, 44, 14, c_white, 1, true);
  r.draw_line(4, 60, 30, 34, 3, {60, 200, 90, 255}, 1, true);
  r.draw_image_ext(r.image("spr_red"), 0, 20, 40, 1, 1, 30, {255, 255, 255, 255}, 0.75);
  r.draw_nine_slice(r.image("spr_slice"), 0, 40, 4, 20, 16, {4, 4, 4, 4}, c_white, 1);
  r.draw_rectangle(2, 2, 62, 62, {0, 0, 0, 255}, 1, true);
}

using Screenshot = GlFixture;

TEST_F(Screenshot, SmallSceneMatchesReference) {
  begin();
  draw_scene(*r_);
  r_->end_frame();
  Pixels shot;
  shot.rgba = r_->read_pixels(shot.width, shot.height);
  ASSERT_EQ(shot.width, width);
  // The variable only has to exist: an empty value or 0 also rewrites the file. GTEST_SKIP returns
  // at once, so such a run compares nothing.
  if (std::getenv("BR_UPDATE_REFERENCE")) {
    ASSERT_TRUE(write_png(reference_path, shot));
    GTEST_SKIP() << "reference rewritten";
  }
  const auto reference = read_png(reference_path);
  ASSERT_TRUE(reference.has_value()) << reference_path;
  ASSERT_EQ(reference->width, shot.width);
  ASSERT_EQ(reference->height, shot.height);
  int worst = 0, bad_pixels = 0;
  for (std::size_t i = 0; i < shot.rgba.size(); i += 4) {
    int pixel_worst = 0;
    for (int c = 0; c < 4; ++c) {
      // Both bytes are promoted to int before the subtraction, so a darker pixel gives a negative
      // difference rather than a wrapped one.
      pixel_worst = std::max(pixel_worst, std::abs(shot.rgba[i + c] - reference->rgba[i + c]));
    }
    worst = std::max(worst, pixel_worst);
    // A pixel counts once however many of its channels are off. A difference of 8 still passes and
    // 9 counts, and a single such pixel fails the test.
    bad_pixels += pixel_worst > tolerance;
  }
  EXPECT_EQ(bad_pixels, 0) << "largest channel difference " << worst;
}

TEST_F(Screenshot, ReadPixelsRowsRunTopToBottom) {
  begin();
  r_->draw_rectangle(0, 0, 64, 1, {255, 0, 0, 255}, 1);
  r_->end_frame();
  int w = 0, h = 0;
  const auto px = r_->read_pixels(w, h);
  ASSERT_EQ(px.size(), static_cast<std::size_t>(w * h * 4));
  EXPECT_EQ(px[0], 255);
  // The red channel of the first pixel in the last row; in a 64 × 64 frame that is byte 63 × 64 ×
  // 4 = 16128. Had the rows run from bottom to top, this would be 255 and px[0] would be 0.
  EXPECT_EQ(px[(static_cast<std::size_t>(h) - 1) * w * 4], 0);
}

TEST_F(Screenshot, WritesAnOpaquePngOfTheLastFrame) {
  begin();
  r_->clear({10, 20, 30, 255}, 0);  // transparent in the framebuffer, opaque in the file
  r_->end_frame();
  const std::string path = (root_ / "shot.png").string();
  ASSERT_TRUE(write_screenshot(*r_, path));
  const auto png = read_png(path);
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(png->width, width);
  // The extra parentheses stop the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ((Rgba{png->rgba[0], png->rgba[1], png->rgba[2], png->rgba[3]}), (Rgba{10, 20, 30, 255}));
  NullRenderer null;
  EXPECT_FALSE(write_screenshot(null, path)) << "the null backend has no pixels";
}

}  // namespace
}  // namespace br::gfx::testing
