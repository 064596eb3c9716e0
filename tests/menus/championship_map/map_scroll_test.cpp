// The championship map's scroll arithmetic: the range on views of every width, the drag, the
// fling, the run-on after release, the stop and the glide back to the play button.
#include "menus/championship_map/map_scroll.h"

#include <gtest/gtest.h>

#include <cmath>

namespace br::menus {
namespace {

constexpr double kPitch = 1023;  // a 1024-pixel road image

TEST(MapScrollRange, ShrinksByTheViewsExtraWidthAndNeverInverts) {
  struct Case {
    double extra_width;
    double max_shift;
  };
  const Case cases[] = {
      {0, 2 * kPitch - 322},          // the design view
      {222, 2 * kPitch - 322 - 222},  // a 2340 x 1080 phone
      {2 * kPitch - 322, 0},          // exactly as wide as the reachable road
      {3000, 0},                      // wider than the whole road: an empty range, not an inverted one
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(map_max_shift_x(kPitch, c.extra_width), c.max_shift) << "extra width " << c.extra_width;
  }
}

TEST(MapScrollRange, OnAViewWiderThanTheMapTheRoadStaysAtItsStartWhateverTheFinger) {
  map_scroll s;
  s.max_shift_x = map_max_shift_x(kPitch, 3000);
  s.left_pressed = true;
  for (double finger : {900.0, 500.0, 100.0, 800.0}) {
    s.step(finger);
    EXPECT_EQ(s.shift_x, 0);
  }
  s.max_shift_x = -50;  // even a range given inverted keeps the road at its start
  s.shift_x = -20;
  s.clamp();
  EXPECT_EQ(s.shift_x, 0);
}

TEST(MapScrollDrag, TheRoadFollowsTheFingerPixelForPixel) {
  map_scroll s;
  s.max_shift_x = 1724;
  s.shift_x = -300;
  s.left_pressed = true;
  s.step(600);  // the first frame has no previous position: nothing moves
  EXPECT_EQ(s.velocity, 0);
  EXPECT_EQ(s.shift_x, -300);
  s.step(560);
  EXPECT_EQ(s.velocity, 40);
  EXPECT_EQ(s.shift_x, -340);
  s.step(590);
  EXPECT_EQ(s.velocity, -30);
  EXPECT_EQ(s.shift_x, -310);
}

TEST(MapScrollDrag, AFlingFasterThanTheLimitMovesTheLimitInThatFrame) {
  map_scroll s;
  s.max_shift_x = 1724;
  s.left_pressed = true;
  s.step(1900);
  s.step(100);
  EXPECT_EQ(s.velocity, kMapMaxVelocityPx);
  EXPECT_EQ(s.shift_x, -1000);
}

TEST(MapScrollDrag, AfterReleaseTheRoadRunsOnSlowingEveryFrameAndStopsBelowATenth) {
  map_scroll s;
  s.max_shift_x = 1724;
  s.shift_x = -800;
  s.left_pressed = true;
  s.step(500);
  s.step(480);  // 20 pixels per frame to the left
  s.left_pressed = false;
  s.step(0);  // the finger's x no longer counts; the speed decays before the move
  EXPECT_FALSE(s.touchX_previous.has_value());
  EXPECT_NEAR(s.velocity, 20 * kMapInertia, 1e-9);
  EXPECT_NEAR(s.shift_x, -820 - 20 * kMapInertia, 1e-9);
  int frames = 1;
  while (s.velocity != 0 && frames < 1000) {
    s.step(0);
    ++frames;
  }
  // 20 · 0.93^n falls below 0.1 at n = 74.
  EXPECT_EQ(frames, 74);
  EXPECT_NEAR(s.shift_x, -820 - 20 * kMapInertia * (1 - std::pow(kMapInertia, 73)) / (1 - kMapInertia), 1e-6);

  s.velocity = 0.105;  // 0.098 after the decay: stopped, and the road stays
  const double before = s.shift_x;
  s.step(0);
  EXPECT_EQ(s.velocity, 0);
  EXPECT_EQ(s.shift_x, before);
}

TEST(MapScrollDrag, TheRoadStopsAtBothEnds) {
  map_scroll s;
  s.max_shift_x = 1724;
  s.velocity = -300;  // running right at the start of the road
  s.step(0);
  EXPECT_EQ(s.shift_x, 0);
  s.shift_x = -1700;
  s.velocity = 500;  // running left near its end
  s.step(0);
  EXPECT_EQ(s.shift_x, -1724);
}

TEST(MapScrollGlide, MovesNinetyThreePercentInThirtySixFramesAndTheWholeWayWithinHalfAPercent) {
  for (const double distance : {500.0, -500.0, 37.0}) {
    map_scroll s;
    s.max_shift_x = 100000;
    s.shift_x = -50000;
    s.velocity = map_glide_velocity(distance);
    for (int i = 0; i < kMapGlideFrames; ++i) s.step(0);
    const double moved_36 = -50000 - s.shift_x;
    EXPECT_NEAR(moved_36, kMapInertia * distance, 1e-6 * std::abs(distance)) << distance;
    if (std::abs(distance) < 500) continue;  // short glides lose their last tenths to the stop
    while (s.velocity != 0) s.step(0);
    const double moved = -50000 - s.shift_x;
    EXPECT_NEAR(moved / distance, 1.0036, 0.005) << distance;
  }
  EXPECT_EQ(map_glide_velocity(0), 0);
}

}  // namespace
}  // namespace br::menus
