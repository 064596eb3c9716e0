// The race world's own globals get their start values when the game starts (the last step of
// the main controller's set-up), through the hook the race world installs.
#include <gtest/gtest.h>

#include "race/scene/install.h"
#include "race/scene/race_state.h"
#include "runtime/main_controller.h"
#include "runtime/runtime_state.h"
#include "support/headless.h"

namespace br::race {
namespace {

class RaceGlobalsAtStartUp : public test::HeadlessTest {};

TEST_F(RaceGlobalsAtStartUp, AreSetByTheMainControllerThroughTheRaceWorldsHook) {
  install();
  RaceState& race = race_state();
  race.car_race_scale = 2;
  race.cam0_width = race.cam0_x = 77;
  race.next_distance_medal_x = race.distance_medals_generated_count = 3;
  race.car_pos_x = 900;
  runtime().create<runtime::main_controller>(0, 0, 0);
  EXPECT_EQ(race.car_race_scale, 0.6);
  EXPECT_EQ(race.cam0_x, 0);
  EXPECT_EQ(race.cam0_width, runtime::runtime_state().view_width);
  EXPECT_EQ(race.next_distance_medal_x, 25601);
  EXPECT_EQ(race.distance_medals_generated_count, 0);
  EXPECT_EQ(race.car_pos_x, 0);
}

}  // namespace
}  // namespace br::race
