// Headless races in terrain_room through the installed race-scene set-up: the countdown, the
// cars and rivals, the background, a finish, a wreck, and the places at the scene end.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "race/car/car_universal.h"
#include "race/hud/countdown.h"
#include "race/hud/race_interface.h"
#include "race/scene/parallax.h"
#include "race/scene/race_camera.h"
#include "race/scene/race_places.h"
#include "race/scene/race_start.h"
#include "race/scene/race_state.h"
#include "race/scene/score_records.h"
#include "race/scene/terrain_controller.h"
#include "runtime/runtime_state.h"
#include "support/headless.h"
#include "ui/ui_elements.h"

namespace br::race {
namespace {

class RaceFlowTest : public br::test::HeadlessTest {
 protected:
  void SetUp() override {
    test::prepare_races(runtime());
    // Records the event number in place of opening a window, so a test can check both how often
    // the results open and with which event.
    race_state().hooks.open_final_window = [this](int custom_event) { final_windows.push_back(custom_event); };
  }
  void TearDown() override { test::end_races(runtime()); }
  void start_race(int location, int kind) { test::start_race(runtime(), location, kind); }
  // Looks the car up by its stored id on each call, so the result can be null and is checked
  // before use.
  car_universal* player() { return engine::handle_cast<car_universal>(runtime::runtime_state().player_car_id).get(); }

  std::vector<int> final_windows;
};

TEST_F(RaceFlowTest, ChampionshipStartsWithCountdownCarsAndBackground) {
  start_race(0, 0);
  terrain_controller* controller = find<terrain_controller>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->countdown, 240);
  EXPECT_EQ(count<ui::castomize_button>(), 3);  // two pedals and the pause button
  EXPECT_EQ(count<race_interface>(), 1);
  EXPECT_EQ(count<race_car>(), 0);  // the cars come two frames later
  step(2);
  ASSERT_EQ(count<race_car>(), 4);
  EXPECT_EQ(count<camera_controller>(), 1);
  EXPECT_EQ(count<players_place_controller>(), 1);
  EXPECT_EQ(count<paralax_decor>(), 0);
  step(1);
  EXPECT_EQ(count<paralax_decor>(), 1 + 3 + 4 + 6 + 4);  // the sky and four village groups

  std::set<std::string> names;
  for (race_car* car : find_all<race_car>()) {
    names.insert(car->nickname);
    if (!car->player()) {
      EXPECT_TRUE(car->AI);
      EXPECT_TRUE(car->move_lock);
      EXPECT_NE(car->config.car_level_body, 0);  // the player's model is not drawn
    }
  }
  // Four cars with four different names, so no rival shares a nickname with another or with the
  // player.
  EXPECT_EQ(names.size(), 4u);
  EXPECT_EQ(names.count("Sam"), 1u);
  const auto& st = runtime::runtime_state();
  EXPECT_EQ(st.tourament_enemies_data_map.size(), 3u);
  EXPECT_EQ(st.tourament_data_score_map.size(), 4u);

  // The countdown: frame 3 at the start, a pause holds it, the cars drive from 4 s on.
  EXPECT_EQ(countdown_frame(controller->countdown), 3);
  step(60);
  EXPECT_EQ(countdown_frame(controller->countdown), 2);
  runtime::runtime_state().now_paused = true;
  const double held = controller->countdown;
  step(30);
  EXPECT_EQ(controller->countdown, held);
  runtime::runtime_state().now_paused = false;
  // Unpaused frames now add up to 3 + 60 + 200 = 263, past the 240 of the countdown; the 30 paused
  // ones do not count.
  step(200);
  EXPECT_FALSE(countdown_frame(controller->countdown).has_value());
  for (race_car* car : find_all<race_car>()) EXPECT_FALSE(car->move_lock);
}

TEST_F(RaceFlowTest, WreckGivesThePlayerMinusOneAndTheRivalsTheirPlaces) {
  start_race(1, 0);
  // Scene start, countdown, then two seconds of driving, so the wreck happens in a running race.
  step(3 + 240 + 120);
  car_universal* car = player();
  ASSERT_NE(car, nullptr);
  test::turn_onto_its_roof(*car);  // the car wrecks and the race ends
  ASSERT_TRUE(step_until([&] { return car->player_destroyed; }, 600));
  EXPECT_TRUE(race_state().is_player_destroyed);
  EXPECT_EQ(score_record("Sam").info_touraments_list, std::vector<int>{-1});
  // A multiset keeps duplicates, so two rivals given the same place, such as 1, 1, 2, would fail
  // the comparison below.
  std::multiset<int> places;
  for (race_car* c : find_all<race_car>()) {
    if (c->player()) continue;
    const auto list = score_record(c->nickname).info_touraments_list;
    ASSERT_EQ(list.size(), 1u) << c->nickname;
    places.insert(list[0]);
  }
  EXPECT_EQ(places, (std::multiset<int>{1, 2, 3}));
  // Lets the results delay run out; exactly one window with event 5 must have opened by then.
  step(61);
  EXPECT_EQ(final_windows, std::vector<int>{5});

  // The next race: the same rivals, and no place is written twice.
  std::set<std::string> rivals;
  // Names are copied as strings because the restart replaces the cars. The player is not skipped
  // here, so the size check at the end also covers Sam's single -1.
  for (race_car* c : find_all<race_car>()) rivals.insert(c->nickname);
  runtime().restart_scene();
  step(4);
  std::set<std::string> again;
  for (race_car* c : find_all<race_car>()) again.insert(c->nickname);
  EXPECT_EQ(again, rivals);
  for (const auto& name : rivals) EXPECT_EQ(score_record(name).info_touraments_list.size(), 1u) << name;
}

TEST_F(RaceFlowTest, ParallaxLayersFollowTheCarInFramesThatAreNotDrawn) {
  start_race(0, 1);
  step(4);
  ASSERT_GT(count<paralax_decor>(), 4);
  race_car* car = nullptr;
  for (race_car* c : find_all<race_car>()) {
    if (c->player()) car = c;
  }
  ASSERT_NE(car, nullptr);
  // Taken before the jump, as the reference that the shared car position must leave behind.
  const double drawn_at = race_state().car_pos_x;
  const phys::Vec2 p = car->position();
  // Moves the physics body itself, so the new position has to travel from the body through the car
  // to race_state. The 2000 asked for below leaves 1000 px of slack on the 3000 px jump.
  race_state().physics_world->set_transform(car->body, {p.x + 3000, p.y}, 0);
  step(2, false);
  ASSERT_GT(race_state().car_pos_x, drawn_at + 2000);
  for (paralax_decor* layer : find_all<paralax_decor>()) {
    // The background layer is left out; each other layer must have used the current car position,
    // not the one from before the jump.
    if (!layer->is_bg) {
      EXPECT_DOUBLE_EQ(layer->car_x_used, race_state().car_pos_x);
    }
  }
}

TEST_F(RaceFlowTest, RetryInsideTheResultsDelayOpensNothing) {
  start_race(0, 0);
  step(3);
  // Calls the wreck hook directly, which starts the results delay without having to crash a car.
  race_state().hooks.player_wrecked();
  step(30);
  runtime().restart_scene();
  // The restart comes 30 frames into the 61-frame delay, and 120 more would outlast what was left
  // of it, so a delay that survived the restart would show up as a recorded window.
  step(120);
  EXPECT_TRUE(final_windows.empty());
}

TEST_F(RaceFlowTest, DistanceRaceHasNoCountdownRivalsOrScores) {
  // The three races run one after another in the same runtime, so each pass also checks that
  // nothing is left over from the race before, such as a second car.
  for (int location : {0, 1, 2}) {
    start_race(location, 1);
    step(3);
    terrain_controller* controller = find<terrain_controller>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->countdown, 0);
    EXPECT_TRUE(controller->generate_road);
    EXPECT_EQ(controller->enable_snow, location == 2);
    EXPECT_EQ(count<race_car>(), 1) << location;
    EXPECT_EQ(count<players_place_controller>(), 0);
    EXPECT_TRUE(runtime::runtime_state().tourament_data_score_map.empty());
    EXPECT_GT(count<paralax_decor>(), 4) << location;
    step(120);
    EXPECT_GT(race_state().cam0_width, 0);
  }
}

}  // namespace
}  // namespace br::race
