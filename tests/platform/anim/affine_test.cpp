#include <gtest/gtest.h>

#include "platform/anim/affine.h"

namespace br::anim {
namespace {

struct AffineCase {
  double x, y, degrees, sx, sy;
  double px, py;        // a point to map
  double out_x, out_y;  // where it lands
};

TEST(Affine, MapsPointsCounterClockwiseOnAYDownScreen) {
  const AffineCase cases[] = {
      {0, 0, 0, 1, 1, 3, 4, 3, 4},   {0, 0, 90, 1, 1, 1, 0, 0, -1},  // the x axis turns up the screen
      {0, 0, 90, 1, 1, 0, 1, 1, 0},                                  // the y axis (down) turns right
      {5, 7, 180, 2, 1, 1, 1, 3, 6}, {0, 0, 0, -1, 1, 2, 3, -2, 3},  // mirrored
  };
  for (const auto& c : cases) {
    double ox, oy;
    Affine::from_parts(c.x, c.y, c.degrees, c.sx, c.sy).apply(c.px, c.py, ox, oy);
    EXPECT_NEAR(ox, c.out_x, 1e-12) << c.degrees;
    EXPECT_NEAR(oy, c.out_y, 1e-12) << c.degrees;
  }
}

TEST(Affine, ComposesAndDecomposes) {
  const Affine parent = Affine::from_parts(100, 50, 30, 2, 2);
  const Affine child = Affine::from_parts(10, 0, 15, 0.5, -1);
  const Affine world = parent * child;
  EXPECT_NEAR(world.rotation(), 45, 1e-9);
  EXPECT_NEAR(world.scale_x(), 1, 1e-9);
  EXPECT_NEAR(world.scale_y(), -2, 1e-9);
  double x, y, px, py;
  world.apply(0, 0, x, y);
  parent.apply(10, 0, px, py);
  EXPECT_NEAR(x, px, 1e-9);
  EXPECT_NEAR(y, py, 1e-9);
}

}  // namespace
}  // namespace br::anim
