// The back wall in a running championship: it holds the view and the player's car, so a rival
// left behind the wall by a faster player drives on through it, and the player's car stops there.
#include <gtest/gtest.h>

#include "platform/physics/world.h"
#include "race/car/car_tire.h"
#include "race/car/race_car.h"
#include "race/scene/race_camera.h"
#include "race/scene/race_start.h"
#include "support/headless.h"

namespace br::race::test {
namespace {

constexpr int kSceneStartFrames = 3;
constexpr int kCountdownFrames = 240;
constexpr int kDriveFrames = 120;
constexpr double kWallAhead = 40;  // px in front of the car's centre: inside its body

class BackWallRaceTest : public br::test::HeadlessTest {
 protected:
  void SetUp() override {
    prepare_races(runtime());
    start_race(runtime(), kVillage, kChampionship);
    step(kSceneStartFrames + kCountdownFrames, false);
  }
  void TearDown() override { end_races(runtime()); }

  back_wall* wall() {
    camera_controller* camera = find<camera_controller>();
    return camera ? camera->back_wall_id.get() : nullptr;
  }
  race_car* a_rival() {
    for (race_car* car : find_all<race_car>()) {
      if (car->AI) return car;
    }
    return nullptr;
  }
};

TEST_F(BackWallRaceTest, ARivalDrivesOnThroughTheWallUnharmed) {
  race_car* rival = a_rival();
  back_wall* w = wall();
  ASSERT_NE(rival, nullptr);
  ASSERT_NE(w, nullptr);
  const double wall_x = rival->x + kWallAhead;
  w->move_to(wall_x, rival->y);
  step(kDriveFrames, false);
  EXPECT_GT(rival->x, wall_x + 100) << "held by the wall";
  EXPECT_TRUE(rival->check_crash) << "wrecked by the wall";
}

TEST_F(BackWallRaceTest, ThePlayersCarRollingBackStopsAtTheWallInView) {
  race_car* car = player_car();
  back_wall* w = wall();
  ASSERT_NE(car, nullptr);
  ASSERT_NE(w, nullptr);
  phys::World& world = *race_state().physics_world;
  const double wall_x = car->x - 300;
  w->move_to(wall_x, car->y);
  const phys::Vec2 backward{-10, 0};  // px/frame
  world.set_velocity(car->body, backward);
  for (auto& wheel : car->whells_objects) {
    if (car_tire* tire = wheel.get()) world.set_velocity(tire->body, backward);
  }
  step(60, false);
  EXPECT_GT(car->x, wall_x + back_wall::kHalfWidth) << "through the wall";
  for (auto& wheel : car->whells_objects) {
    if (car_tire* tire = wheel.get()) {
      EXPECT_GT(tire->x, wall_x + back_wall::kHalfWidth) << "a wheel through the wall";
    }
  }
  EXPECT_GE(car->x, race_state().cam0_x) << "out of the view";
  EXPECT_TRUE(car->check_crash);
}

}  // namespace
}  // namespace br::race::test
