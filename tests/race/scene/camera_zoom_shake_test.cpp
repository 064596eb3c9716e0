// The race camera's zoom targets, shake presets, back wall and finish limit, and the parallax
// layers' placement and recycling.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "platform/physics/world.h"
#include "race/scene/parallax.h"
#include "race/scene/race_camera.h"
#include "race/scene/race_state.h"
#include "race/world/editor_physics.h"
#include "runtime/runtime_state.h"
#include "support/headless.h"

namespace br::race {
namespace {

// The expected values fit a speed zoom of 0.015 × speed / coef and a standard zoom of 0.85 + 0.6 ×
// speed zoom / 0.64. For speed 10 and coef 0.5 that is 0.3 and 1.13125, together 1.43125. Speed 25
// would give 2.303125 and is cut to 2.3.
TEST(CameraZoomTest, TargetsBySpeedAndHeight) {
  const struct {
    double speed, coef, ground, target;
  } table[] = {
      {0, 0.5, 0, 0.85},      // at rest
      {10, 0.5, 0, 1.43125},  // 0.3 speed zoom
      {25, 0.5, 0, 2.3},      // the cap
      {40, 0.5, 0, 2.3},
      {0, 0.5, 500.0 / 1150, 0.85 + 500.0 / 1150},         // ground zoom at most 500 / (2 × 575)
      {5, 1, 0, 1.45 - 0.6 * (1 - 0.075 / 0.64) + 0.075},  // at 30 frames per second
  };
  for (const auto& row : table) {
    const double speed_zoom = camera_speed_zoom_for(row.speed, row.coef);
    EXPECT_NEAR(camera_zoom_target(camera_standard_zoom_for(speed_zoom), speed_zoom, row.ground), row.target, 1e-9)
        << row.speed;
  }
  // The speed zoom has its own limit, 0.84, apart from the target's 2.3, and a negative speed
  // counts as standing still.
  EXPECT_DOUBLE_EQ(camera_speed_zoom_for(100, 0.5), 0.84);
  EXPECT_DOUBLE_EQ(camera_speed_zoom_for(-3, 0.5), 0);
}

TEST(CameraShakeTest, Presets) {
  const struct {
    int preset;
    // Preset 9 does not exist and has to give the same values as preset 0, so an unknown number
    // still yields a usable shake.
    double time, magnitude, fade;
  } table[] = {{2, 4, 10, 0.7}, {1, 15, 3, 0.3}, {0, 7, 2, 0.4}, {9, 7, 2, 0.4}};
  for (const auto& row : table) {
    const shake_preset p = screen_shake_preset(row.preset);
    EXPECT_EQ(p.time, row.time) << row.preset;
    EXPECT_EQ(p.magnitude, row.magnitude) << row.preset;
    EXPECT_EQ(p.fade, row.fade) << row.preset;
  }
}

// Time runs down by 0.5 a frame, so the preset's 4 units hold the full 10 px for 8 frames. Then
// each frame takes off the whole 0.7, not scaled by the 0.5: 14 steps leave 0.2 at frame 22, too
// little for another step, and the shake ends there.
TEST(CameraShakeTest, PresetTwoAtSixtyFramesPerSecond) {
  camera_shake shake;
  shake.start(screen_shake_preset(2));
  engine::Random random(5);
  for (int frame = 1; frame <= 30; ++frame) {
    // Read before the step, because on frame 22 the step still returns an amplitude and switches
    // the shake off in the same call.
    const bool was_shaking = shake.shake;
    const double amplitude = shake.step(0.5, random);
    if (frame <= 8) {
      EXPECT_NEAR(amplitude, 10, 1e-9) << frame;
    } else if (frame <= 22) {
      EXPECT_NEAR(amplitude, 10 - 0.7 * (frame - 8), 1e-9) << frame;
    } else {
      EXPECT_FALSE(was_shaking) << frame;
    }
    EXPECT_LE(std::abs(shake.offset_x), 10) << frame;
    if (frame == 21) {
      EXPECT_TRUE(shake.shake);
    }
    if (frame == 22) {
      EXPECT_FALSE(shake.shake);
      // The offsets must return to zero with the end of the shake, or the view would stay shifted.
      EXPECT_EQ(shake.offset_x, 0);
      EXPECT_EQ(shake.offset_y, 0);
    }
  }
}

TEST(ParallaxTest, LayerPlacementAndRejoin) {
  // Scale 0.8 × zoom; the offset follows the car at (1 - dep) of its x.
  EXPECT_DOUBLE_EQ(parallax_layer_x(-1000, 500, 1, 1, 9999), -800 + 500);
  // At dep 0.8 the layer takes 0.2 of the car's 1000 px, 200, scaled by 0.8 to 160: -800 + 500 -
  // 160 = -460. At dep 1, above, the car's x has no effect.
  EXPECT_DOUBLE_EQ(parallax_layer_x(-1000, 500, 1, 0.8, 1000), -800 + 500 - 200 * 0.8);
  EXPECT_DOUBLE_EQ(parallax_layer_x(100, 0, 2, 0.9, 0), 160);
  EXPECT_DOUBLE_EQ(parallax_rejoin_x(1500, 1000), 2500);
  // Locations 3 and -1 have no layers: the lookup returns an empty list for them instead of
  // failing.
  const struct {
    int location;
    std::size_t rows;
  } table[] = {{0, 4}, {1, 5}, {2, 7}, {3, 0}, {-1, 0}};
  for (const auto& row : table) {
    const auto rows = parallax_rows(row.location);
    EXPECT_EQ(rows.size(), row.rows) << row.location;
    for (const auto& r : rows) {
      EXPECT_GE(r.dep, 0.8);
      EXPECT_LE(r.dep, 0.97);
      EXPECT_FALSE(r.images.empty());
    }
  }
}

class CameraEntityTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    // 0.5 is the factor for 60 updates per second. The physics world is made before any camera,
    // since the camera's back wall has a body in it.
    runtime::runtime_state().coef_framerate = 0.5;
    create_physics_in_room();
  }
  void TearDown() override {
    for (auto* c : find_all<camera_controller>()) c->destroy();
    step(1, false);
  }
  camera_controller& make_camera() {
    auto cam = runtime().create<camera_controller>(0, 0, -300);
    return *cam.get();
  }
};

// The wall trails the furthest cam0_x reached by 2500 px. The first half sends the view far ahead
// to set that mark, the second sends it back and checks that the mark does not move.
TEST_F(CameraEntityTest, BackWallOnlyMovesForwardAndHoldsTheView) {
  camera_controller& cam = make_camera();
  cam.fly_out(20000, 300);
  cam.camera_zoom_need_value = 1;
  step(600, false);
  back_wall* wall = cam.back_wall_id.get();
  ASSERT_NE(wall, nullptr);
  const double furthest = race_state().cam0_x;
  EXPECT_GT(furthest, 5000);
  EXPECT_NEAR(wall->x, furthest - 2500, 1e-6);
  // Now back toward the start: the view stops at the wall, which stays put.
  cam.move_to_position[0] = -50000;
  step(1200, false);
  EXPECT_NEAR(wall->x, furthest - 2500, 1e-6);
  EXPECT_NEAR(cam.camera_x, wall->x, 1e-6);
  EXPECT_NEAR(race_state().physics_world->position(wall->body).x, wall->x, 0.01);  // the engine keeps floats
}

TEST_F(CameraEntityTest, PauseFreezesTheZoomButNotTheMoveOrTheShake) {
  camera_controller& cam = make_camera();
  cam.fly_out(3000, 300);
  runtime::runtime_state().now_paused = true;
  cam.lock_paralax_move = false;
  const double zoom = cam.camera_zoom;
  step(1, false);
  cam.camera_zoom = zoom;  // the fly-out's own easing is not the refresh
  // With both kinds of movement off, the shake is the only thing left that can change camera_x in
  // the frames below.
  cam.smooth_move = false;
  cam.move_by_target = false;
  // Without a distant target an unchanged zoom would prove nothing, as the camera might already be
  // where it wants to be.
  cam.standard_zoom = 1.2;  // a zoom target away from the current zoom
  screen_shake(1);
  const double x = cam.camera_x;
  step(3, false);
  EXPECT_EQ(cam.camera_zoom, zoom);
  EXPECT_NE(cam.camera_x, x);  // the shake goes on
  EXPECT_TRUE(cam.shaking.shake);
  runtime::runtime_state().now_paused = false;
  // The same refresh, called with the pause lifted, does change the zoom, so it was the pause that
  // held it.
  cam.camera_zoom_refresh();
  EXPECT_NE(cam.camera_zoom, zoom);
}

}  // namespace
}  // namespace br::race
