#include "ui/drawing/draw_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "platform/app/offscreen_gl.h"
#include "platform/app/session.h"
#include "platform/gfx/image_registry.h"
#include "platform/gfx/null_renderer.h"
#include "platform/gfx/renderer.h"
#include "runtime/runtime_state.h"
#include "support/temp_dir.h"
#include "ui/ui_fixture.h"

namespace br::ui {
namespace {

namespace fs = std::filesystem;

class DrawFunctions : public br::ui::testing::UiTest {};

TEST_F(DrawFunctions, OutlinedCopiesAreTheRequestedSizePlusTheLineAndBlur) {
  const gfx::ImageId tall = image(40, 90);
  struct Case {
    OutlineOptions options;
    OutlineSize size;
  };
  OutlineOptions plain;
  plain.blur = false;
  OutlineOptions blurred;
  blurred.blur_level = 3;
  OutlineOptions sized;
  sized.width = 120;
  sized.height = 60;
  sized.line_width = 4;
  sized.blur = false;
  OutlineOptions own_width = sized;
  own_width.width = -1;
  const Case cases[] = {{plain, {60, 110}}, {blurred, {63, 113}}, {sized, {128, 68}}, {own_width, {48, 68}}};
  for (const Case& c : cases) {
    EXPECT_EQ(outline_sprite_size(tall, c.options), c.size);
    const gfx::ImageId made = outline_sprite_get(tall, c.options);
    const gfx::ImageInfo& info = session().renderer().images().info(made);
    EXPECT_EQ(info.width, c.size.width);
    EXPECT_EQ(info.height, c.size.height);
    EXPECT_EQ(info.xorigin, c.size.width / 2.0);
    EXPECT_EQ(runtime::runtime_state().load_res.back().image, made) << "freed at the next scene change";
  }
}

TEST_F(DrawFunctions, ArrowHeadsAndOutlinedImagesDrawTheirParts) {
  auto& rec = static_cast<gfx::NullRenderer&>(session().renderer());
  rec.clear_records();
  draw_arrow_ext(0, 0, 100, 0, 5, gfx::Colour{255, 0, 0, 255});
  ASSERT_EQ(rec.records().size(), 3u);
  const gfx::DrawRecord& shaft = rec.records()[0];
  EXPECT_EQ(shaft.kind, gfx::DrawKind::line);
  EXPECT_EQ(shaft.x2, 100);
  for (int i = 1; i <= 2; ++i) {
    const gfx::DrawRecord& head = rec.records()[static_cast<std::size_t>(i)];
    EXPECT_EQ(head.x, 100);
    // 4 × width long, 30 degrees off the way back to the start.
    EXPECT_NEAR(head.x2, 100 - 20 * std::cos(M_PI / 6), 1e-9);
    EXPECT_NEAR(std::abs(head.y2), 20 * std::sin(M_PI / 6), 1e-9);
  }
  EXPECT_LT(rec.records()[1].y2 * rec.records()[2].y2, 0) << "one stroke on each side";

  const gfx::ImageId box = image(20, 20);
  rec.clear_records();
  draw_outline_t(box, 0, 50, 50, 1, 1, 0, gfx::c_white, 1, 0.5, gfx::c_black);
  EXPECT_EQ(rec.records().size(), 1u) << "an outline below 1 pixel draws the image alone";
  rec.clear_records();
  draw_outline_t(box, 0, 50, 50, 1, 1, 0, gfx::c_white, 1, 2, gfx::c_black, 0.5);
  ASSERT_EQ(rec.records().size(), 9u);
  EXPECT_EQ(rec.records()[0].x, 48);
  EXPECT_EQ(rec.records()[0].y, 48);
  EXPECT_EQ(rec.records()[0].alpha, 0.5);
  EXPECT_EQ(rec.records()[8].x, 50);
  EXPECT_EQ(rec.records()[8].colour, gfx::c_white);
}

TEST_F(DrawFunctions, SafeDeleteFreesALiveTargetAndLeavesLostOnesAndOthersAlone) {
  gfx::Renderer& r = session().renderer();
  const gfx::TargetId lost = r.create_target(16, 16);
  r.lose_all_targets();
  const gfx::TargetId live = r.create_target(16, 16);
  const gfx::TargetId other = r.create_target(16, 16);
  surface_safe_delete(lost);
  surface_safe_delete(lost);
  surface_safe_delete(0);
  EXPECT_TRUE(r.target_exists(live)) << "deleting a lost target freed a live one";
  surface_safe_delete(live);
  EXPECT_FALSE(r.target_exists(live));
  EXPECT_TRUE(r.target_exists(other));
}

// The same on the real GL renderer: the silhouette comes out upright and in the background
// colour from top to bottom.
TEST(DrawFunctionsPixels, SilhouetteOfATallImageIsFilledAndUnflipped) {
  auto gl = std::make_unique<app::OffscreenGl>(64, 64, "outline pixels");
  ASSERT_TRUE(gl->ready()) << gl->error();
  br::test::TempDir folder;
  fs::copy(fs::path(BR_SOURCE_DIR) / "data" / "shaders", folder.path() / "shaders", fs::copy_options::recursive);
  app::SessionOptions options;
  options.gl = true;
  options.data_root = folder.path();
  options.save_root = folder.path() / "save";
  options.display = options.window = {64, 64};
  auto session = std::make_unique<app::Session>(options);
  ASSERT_TRUE(session->ready());
  gfx::Renderer& r = session->renderer();
  // A 10 × 30 image: its top 10 rows red, the rest opaque blue; a 2-pixel transparent
  // notch at the top left tells up from down and left from right.
  constexpr int kW = 10, kH = 30;
  std::vector<std::uint8_t> rgba(kW * kH * 4);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      std::uint8_t* p = &rgba[(y * kW + x) * 4];
      const bool notch = x < 2 && y < 2;
      p[0] = y < 10 ? 255 : 0;
      p[2] = y < 10 ? 0 : 255;
      p[3] = notch ? 0 : 255;
    }
  }
  const gfx::TextureId texture = r.create_texture(kW, kH, rgba);
  const gfx::ImageId tall = r.image_from_texture(texture, 0, 0, kW, kH, kW / 2.0, kH / 2.0);
  OutlineOptions o;
  o.blur = false;
  o.line_width = 2;
  o.line = gfx::Colour{255, 255, 0, 255};
  r.begin_frame(64, 64);
  const gfx::ImageId made = outline_sprite_get(tall, o);
  r.end_frame();
  // Draw the result into a target of its size and read it back.
  const gfx::ImageInfo info = r.images().info(made);
  ASSERT_EQ(info.width, kW + 4);
  ASSERT_EQ(info.height, kH + 4);
  const gfx::TargetId check = r.create_target(kW + 4, kH + 4);
  r.begin_frame(64, 64);
  ASSERT_TRUE(r.push_target(check));
  r.clear(gfx::c_black, 0);
  r.set_blend_mode(gfx::BlendMode::none);
  r.draw_image_ext(made, 0, info.xorigin, info.yorigin, 1, 1, 0, gfx::c_white, 1);
  r.pop_target();
  r.end_frame();
  int w = 0, h = 0;
  const std::vector<std::uint8_t> px = r.read_target_pixels(check, w, h);
  ASSERT_EQ(w, kW + 4);
  const auto at = [&](int x, int y) { return &px[(static_cast<std::size_t>(y) * w + x) * 4]; };
  // Every opaque pixel of the image, top rows included, is the background grey.
  for (int y = 2; y < kH; ++y) {
    const std::uint8_t* p = at(2 + kW / 2, 2 + y);
    EXPECT_NEAR(p[0], 68, 2) << "row " << y;
    EXPECT_NEAR(p[2], 68, 2) << "row " << y;
    EXPECT_EQ(p[3], 255) << "row " << y;
  }
  // The notch stays at the top left: the line fills it (it lies within the line's reach),
  // while the top right corner of the image is grey.
  EXPECT_NEAR(at(3, 3)[0], 255, 2);  // yellow
  EXPECT_NEAR(at(3, 3)[1], 255, 2);
  EXPECT_NEAR(at(3, 3)[2], 0, 2);
  EXPECT_NEAR(at(2 + kW - 1, 2)[0], 68, 2);
  EXPECT_NEAR(at(2 + kW / 2, 2 + kH - 1)[0], 68, 2);  // the bottom row is grey, not notched
  // The line runs round the image: one pixel above and below it, it is yellow.
  EXPECT_NEAR(at(2 + kW / 2, 1)[1], 255, 2);
  EXPECT_NEAR(at(2 + kW / 2, h - 2)[1], 255, 2);
  r.free_target(check);
  session.reset();
}

}  // namespace
}  // namespace br::ui
