// Layer conversions and the corners of turned pictures.
#include <gtest/gtest.h>

#include "platform/gfx/geometry.h"
#include "platform/gfx/view.h"

namespace br::gfx {
namespace {

TEST(View, ConversionsBetweenSceneScreenAndDevice) {
  View v;
  // The unzoomed view is centred on (100 + 512, 50 + 288) = (612, 338). Zoom 2 keeps that centre
  // and halves the extent to 512 × 288, so the left edge is at 612 - 256 = 356.
  v.camera = {100, 50, 1024, 576, 2};  // shows (356, 194) to (868, 482)
  v.screen_width = 1024;
  v.screen_height = 576;
  v.drawable_width = 2048;
  v.drawable_height = 1152;
  struct Case {
    Point scene, screen;
  };
  const Case cases[] = {{{356, 194}, {0, 0}}, {{868, 482}, {1024, 576}}, {{612, 338}, {512, 288}}};
  for (const Case& c : cases) {
    const Point s = scene_to_screen(v, c.scene);
    EXPECT_DOUBLE_EQ(s.x, c.screen.x);
    EXPECT_DOUBLE_EQ(s.y, c.screen.y);
    const Point back = screen_to_scene(v, c.screen);
    EXPECT_DOUBLE_EQ(back.x, c.scene.x);
    EXPECT_DOUBLE_EQ(back.y, c.scene.y);
  }
  // The drawable has twice the screen's pixels on each side, so (10, 20) becomes (20, 40).
  const Point d = screen_to_device(v, {10, 20});
  EXPECT_DOUBLE_EQ(d.x, 20);
  EXPECT_DOUBLE_EQ(d.y, 40);
  const Point s = device_to_screen(v, d);
  EXPECT_DOUBLE_EQ(s.x, 10);
  EXPECT_DOUBLE_EQ(s.y, 20);
}

TEST(Geometry, CornersTurnCounterClockwiseAboutTheOrigin) {
  // A 10 × 4 picture with origin (0, 2) at (100, 100); the far middle point of its right
  // edge is the average of corners 1 and 2.
  struct Case {
    double angle, far_x, far_y;
  };
  // Y grows downwards, so a quarter turn counter-clockwise carries the right edge's middle from
  // (110, 100) up to (100, 90).
  const Case cases[] = {{0, 110, 100}, {90, 100, 90}, {-90, 100, 110}, {180, 90, 100}};
  for (const Case& c : cases) {
    const auto q = quad_corners(100, 100, 10, 4, 0, 2, 1, 1, c.angle);
    // Compared with a tolerance because the sine and cosine of such angles are not exact in
    // floating point.
    EXPECT_NEAR((q[1].x + q[2].x) / 2, c.far_x, 1e-9) << c.angle;
    EXPECT_NEAR((q[1].y + q[2].y) / 2, c.far_y, 1e-9) << c.angle;
  }
  // A negative scale mirrors about the origin: the corner at (10, 4) goes to (10 × -1, 4 × 2) =
  // (-10, 8).
  const auto mirrored = quad_corners(0, 0, 10, 4, 0, 0, -1, 2, 0);
  EXPECT_DOUBLE_EQ(mirrored[2].x, -10);
  EXPECT_DOUBLE_EQ(mirrored[2].y, 8);
}

TEST(Geometry, StripsBecomeListsAndAlphaFoldsIntoColour) {
  std::vector<Vertex> strip(5), list;
  append_strip_as_list(list, strip);
  // Each vertex after the second adds a triangle: 5 vertices give 3 triangles, or 9 list vertices,
  // and 2 give none.
  EXPECT_EQ(list.size(), 9u);
  list.clear();
  append_strip_as_list(list, std::span(strip).first(2));
  EXPECT_TRUE(list.empty());
  // 255 × 0.5 = 127.5 is rounded up to 128; factors outside 0 to 1 are clamped, as the next two
  // lines show.
  EXPECT_EQ(draw_colour({10, 20, 30, 255}, 0.5).a, 128);
  EXPECT_EQ(draw_colour({10, 20, 30, 255}, 2).a, 255);
  EXPECT_EQ(draw_colour({10, 20, 30, 255}, -1).a, 0);
}

}  // namespace
}  // namespace br::gfx
