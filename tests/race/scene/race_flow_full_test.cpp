// Whole races in terrain_room, driven through the touch pool as a child drives them: a
// championship with the gas pedal held from the countdown to the finish arch, a wreck, an
// empty tank with the out-of-fuel window's skip and video, the brake pedal held for two minutes,
// and half a minute along the endless track of a distance race, in every location.
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "race/car/car_universal.h"
#include "race/hud/no_fuel_window.h"
#include "race/scene/race_start.h"
#include "race/scene/score_records.h"
#include "race/scene/terrain_controller.h"
#include "race/track/road_geometry.h"
#include "race/world/road.h"
#include "support/headless.h"
#include "ui/ui_elements.h"

namespace br::race::test {
namespace {

constexpr int kSceneStartFrames = 3;  // cars two frames after the scene, the background one later
constexpr int kCountdownFrames = 240;
constexpr int kResultsDelayFrames = 61;

class RaceFlowFullTest : public br::test::HeadlessTest {
 protected:
  void SetUp() override {
    prepare_races(runtime());
    race_state().hooks.open_final_window = [this](int custom_event) { final_windows.push_back(custom_event); };
  }
  void TearDown() override { end_races(runtime()); }

  void start(int location, int kind) {
    start_race(runtime(), location, kind);
    step(kSceneStartFrames, false);
    ASSERT_NE(player_car(), nullptr);
  }
  /// The scene's gas (true) or brake pedal: the screen-layer element that holds any finger.
  ui::castomize_button* pedal(bool gas) {
    for (ui::castomize_button* b : find_all<ui::castomize_button>()) {
      if (b->mt_every_check && (b->x > runtime::runtime_state().view_width / 2) == gas) return b;
    }
    return nullptr;
  }
  void hold_gas() {
    ui::castomize_button* gas = pedal(true);
    ASSERT_NE(gas, nullptr);
    press(0, gas->x, gas->y);
  }
  /// Turns the player's car on its roof just above the road, so it lands upside down.
  void roll_over() {
    car_universal* car = engine::handle_cast<car_universal>(runtime::runtime_state().player_car_id).get();
    ASSERT_NE(car, nullptr);
    turn_onto_its_roof(*car);
  }
  /// Empties the player's tank and waits for the out-of-fuel window.
  no_fuel_window* run_dry() {
    player_car()->fuel = 0.01;
    step_until([&] { return count<no_fuel_window>() > 0; }, 600, false);
    return find<no_fuel_window>();
  }
  void tap_button(const engine::Handle<ui::castomize_button>& button) {
    ui::castomize_button* b = button.get();
    ASSERT_NE(b, nullptr);
    tap(1, b->x, b->y);
    step(2, false);
  }
  std::multiset<int> written_places() {
    std::multiset<int> places;
    for (const auto& [name, record] : runtime::runtime_state().tourament_data_score_map.items()) {
      const auto list = score_record(name).info_touraments_list;
      EXPECT_EQ(list.size(), 1u) << name;
      places.insert(list.begin(), list.end());
    }
    return places;
  }

  std::vector<int> final_windows;
};

struct Location {
  const char* name;
  int index;
};
std::string location_name(const ::testing::TestParamInfo<Location>& info) { return info.param.name; }

class ChampionshipRace : public RaceFlowFullTest, public ::testing::WithParamInterface<Location> {};

TEST_P(ChampionshipRace, GasHeldFromTheCountdownToTheFinishArch) {
  start(GetParam().index, kChampionship);
  hold_gas();
  step(kCountdownFrames, false);
  race_car* car = player_car();
  const double start_x = car->x;
  EXPECT_GT(car->meters, 100);  // the HUD's metres left to the finish arch
  ASSERT_TRUE(step_until([&] { return car->added_to_finnalist; }, 90 * 60, false))
      << "stuck at x " << car->x << " of " << race_state().finish_arch_x;
  EXPECT_GT(car->x, start_x);
  EXPECT_GE(car->x, race_state().finish_arch_x);
  EXPECT_LE(car->meters, 0);
  EXPECT_FALSE(car->check_crash);  // stopped at the arch
  const int place = car->finish_place + 1;
  EXPECT_EQ(score_record("Sam").info_touraments_list, std::vector<int>{place});
  EXPECT_TRUE(final_windows.empty());
  step(kResultsDelayFrames, false);
  EXPECT_EQ(final_windows, std::vector<int>{5});

  // Leaving the race gives the rivals still running the places after the finishers.
  release(0, 0, 0);
  runtime().start_scene("rm_free_res");
  EXPECT_EQ(written_places(), (std::multiset<int>{1, 2, 3, 4}));
  EXPECT_EQ(final_windows.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Locations, ChampionshipRace,
                         ::testing::Values(Location{"village", kVillage}, Location{"aquapark", kAquapark}),
                         location_name);

struct RaceCase {
  const char* name;
  int location, kind;
  int results_event;
};
std::string race_case_name(const ::testing::TestParamInfo<RaceCase>& info) { return info.param.name; }

const RaceCase kEveryRace[] = {
    {"village_championship", kVillage, kChampionship, 5}, {"aquapark_championship", kAquapark, kChampionship, 5},
    {"village_distance", kVillage, kDistance, 0},         {"aquapark_distance", kAquapark, kDistance, 0},
    {"winter_distance", kWinter, kDistance, 0},
};

class EveryRace : public RaceFlowFullTest, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(EveryRace, WreckEndsTheRaceWithTheResults) {
  const RaceCase& c = GetParam();
  start(c.location, c.kind);
  hold_gas();
  step(kCountdownFrames * (c.kind == kChampionship) + 120, false);
  race_car* car = player_car();
  EXPECT_TRUE(car->check_crash);
  roll_over();
  ASSERT_TRUE(step_until([&] { return car->player_destroyed; }, 600, false));
  EXPECT_TRUE(race_state().is_player_destroyed);
  if (c.kind == kChampionship) {
    EXPECT_EQ(score_record("Sam").info_touraments_list, std::vector<int>{-1});
  }
  step(kResultsDelayFrames, false);
  EXPECT_EQ(final_windows, std::vector<int>{c.results_event});
  step(120, false);
  EXPECT_EQ(final_windows.size(), 1u);  // the results open once
}

TEST_P(EveryRace, EmptyTankSkipEndsTheRaceWithTheResults) {
  const RaceCase& c = GetParam();
  start(c.location, c.kind);
  step(kCountdownFrames * (c.kind == kChampionship) + 60, false);
  no_fuel_window* window = run_dry();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(runtime::runtime_state().now_paused);
  EXPECT_TRUE(ui::modal_window_open());
  ASSERT_NO_FATAL_FAILURE(tap_button(window->skip_button));
  step(kResultsDelayFrames, false);
  EXPECT_EQ(final_windows, std::vector<int>{c.results_event});
  EXPECT_EQ(count<no_fuel_window>(), 0);
  if (c.kind == kChampionship) {
    EXPECT_EQ(score_record("Sam").info_touraments_list, std::vector<int>{-1});
  }
}

TEST_P(EveryRace, EmptyTankCountRunningOutEndsTheRace) {
  const RaceCase& c = GetParam();
  start(c.location, c.kind);
  step(kCountdownFrames * (c.kind == kChampionship) + 60, false);
  ASSERT_NE(run_dry(), nullptr);
  // The count runs with the window's drawing, as on the phone.
  step(kNoFuelCountFrames - 2);
  EXPECT_EQ(count<no_fuel_window>(), 1);
  step(2 + kResultsDelayFrames);
  EXPECT_EQ(final_windows, std::vector<int>{c.results_event});
}

TEST_P(EveryRace, BrakePedalHeldForTwoMinutesKeepsTheCarOnTheRoadAndInView) {
  constexpr int kHeldFrames = 120 * 60;
  constexpr double kBelowTheRoadPx = 150;  // deeper than this under the road line, the car fell off it
  const RaceCase& c = GetParam();
  start(c.location, c.kind);
  ui::castomize_button* brake = pedal(false);
  ASSERT_NE(brake, nullptr);
  press(0, brake->x, brake->y);
  race_car* car = player_car();
  const RaceState& rs = race_state();
  int off_road = 0, out_of_view = 0;
  for (int f = 0; f < kHeldFrames; ++f) {
    step(1, false);
    // The road line under the car: the highest floor where floors overlap.
    std::optional<double> road_y;
    for (const sp_road* r : find_all<sp_road>()) {
      if (r->is_cave || r->detail_points.empty()) continue;
      if (car->x < r->x + r->detail_points.front().x || car->x > r->x + r->detail_points.back().x) continue;
      const double y = r->y + road_height_at(r->detail_points, car->x - r->x);
      road_y = road_y ? std::min(*road_y, y) : y;
    }
    if (!road_y || car->y > *road_y + kBelowTheRoadPx) ++off_road;
    if (car->x < rs.cam0_x || car->x > rs.cam0_right || car->y < rs.cam0_y || car->y > rs.cam0_bottom) ++out_of_view;
  }
  EXPECT_EQ(off_road, 0) << "off the road at x " << car->x << ", y " << car->y;
  EXPECT_EQ(out_of_view, 0) << "out of the view at x " << car->x << ", view from " << rs.cam0_x;
  EXPECT_FALSE(car->player_destroyed && car->fuel > 0) << "wrecked";
  release(0, brake->x, brake->y);
}

INSTANTIATE_TEST_SUITE_P(Races, EveryRace, ::testing::ValuesIn(kEveryRace), race_case_name);

class DistanceRace : public RaceFlowFullTest, public ::testing::WithParamInterface<Location> {};

TEST_P(DistanceRace, RewardedVideoRefuelsAndTheRaceGoesOn) {
  start(GetParam().index, kDistance);
  EXPECT_EQ(player_car()->meters, 0);  // counted from the start line
  step(60, false);
  no_fuel_window* window = run_dry();
  ASSERT_NE(window, nullptr);
  runtime::runtime_state().reward_is_loaded = true;
  int videos = 0;
  race_state().hooks.show_reward = [&videos] { ++videos; };
  ASSERT_NO_FATAL_FAILURE(tap_button(window->video_button));
  EXPECT_EQ(videos, 1);
  EXPECT_TRUE(window->pause_countdown);
  push_social({{"type", "reward"}, {"action", "congrat"}});
  step(2, false);
  race_state().hooks.show_reward = nullptr;
  EXPECT_EQ(count<no_fuel_window>(), 0);
  EXPECT_FALSE(runtime::runtime_state().now_paused);
  race_car* car = player_car();
  EXPECT_GT(car->fuel, 99);
  EXPECT_TRUE(car->check_crash);

  // The pedals work again: the car drives on, and the race does not end.
  const double x = car->x;
  hold_gas();
  step(300, false);
  EXPECT_GT(car->x, x + 300);
  // The metres are counted in the car's update, before the frame's physics step moves it on.
  const double metres_now = std::floor((car->x - race_state().player_start_x) / 50);
  EXPECT_GE(car->meters, metres_now - 1);
  EXPECT_LE(car->meters, metres_now);
  EXPECT_TRUE(final_windows.empty());
  EXPECT_FALSE(race_state().is_player_destroyed);
}

TEST_P(DistanceRace, GasHeldAlongTheEndlessTrack) {
  start(GetParam().index, kDistance);
  hold_gas();
  race_car* car = player_car();
  double lowest = car->y;
  for (int second = 0; second < 30; ++second) {
    step(60, false);
    if (race_state().is_player_destroyed) break;  // a roll-over is a fair end
    lowest = std::max(lowest, car->y);
  }
  // The generated road carries the car: far along and never through the ground.
  EXPECT_GT(car->x, 12000);
  EXPECT_LT(lowest, 3000) << "fell through the track";
  EXPECT_GT(car->meters, 200);
}

INSTANTIATE_TEST_SUITE_P(Locations, DistanceRace,
                         ::testing::Values(Location{"village", kVillage}, Location{"aquapark", kAquapark},
                                           Location{"winter", kWinter}),
                         location_name);

}  // namespace
}  // namespace br::race::test
