// The race menus and START's hand-over into the race: what each race kind sets, a tournament
// left halfway starting again, and a locked location never raced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/race_menus/garage_screen.h"
#include "menus/race_menus/race_handover.h"
#include "menus/race_menus/race_menus_fixture.h"
#include "runtime/start_tables.h"

namespace br::menus::testing {
namespace {

// Checks what START sets up for a race, from a fixture that holds three locations and the remains
// of a half-finished tournament. The value of player_entered_type_race picks the path: a
// championship restarts the tournament and takes its track from the current level, while a
// distance race takes the endless track of an unlocked location and leaves the tournament's lap
// alone. Tests either tap START in the garage or call start_race_from_garage directly.
class RaceHandOver : public RaceMenusTest {
 protected:
  RaceHandOver() {
    runtime::RuntimeState& st = runtime::runtime_state();
    st.levels_championship_num = runtime::build_tournaments();
    for (int location = 0; location < 3; ++location) {
      const std::string name = "loc" + std::to_string(location);
      // The second index matches the race kind, 0 for championship and 1 for distance. Each path
      // names its location and kind, so load_map_path alone tells which entry was picked.
      st.type_maps_map[location][0] = {name + "_c0", name + "_c1", name + "_c2", name + "_c3"};
      st.type_maps_map[location][1] = {name + "_endless"};
    }
    st.gameProgress["unlock_distance_race_maps"] = {{"0", true}, {"1", true}, {"2", false}};
    // Left over from a tournament left halfway.
    st.cur_lap_championship = 2;
    // These leftovers are all nonzero or nonempty, so a reset can be told from a value nobody
    // touched.
    st.laps_championship_score = 100;
    st.tourament_data_score_map = {{"Ann", {{"places", {1, 2}}}}};
    st.tourament_enemies_data_map = {{"Ann", {{"driver_n", 3}}}};
    st.clean_earnings_coins = 77;
  }

  void press_start() {
    open("rm_garage");
    tap_on(*button_with(kStartGarageImage));
  }
};

TEST_F(RaceHandOver, TheRaceMenusSetTheRaceKindAndMakeTheirControllers) {
  struct Case {
    const char* scene;
    int kind;
    const char* controller;
  };
  for (const Case& c :
       {Case{"rm_championship_race_menu", 0, "map 0 0"}, Case{"rm_distance_race_menu", 1, "locations 454 343"}}) {
    SCOPED_TRACE(c.scene);
    // 7 is neither kind, so the check passes only if opening the scene writes the value.
    runtime::runtime_state().player_entered_type_race = 7;
    // The list grows as scenes are opened, and the check below compares it whole.
    made_->controllers.clear();
    open(c.scene);
    EXPECT_EQ(runtime::runtime_state().player_entered_type_race, c.kind);
    EXPECT_EQ(made_->controllers, std::vector<std::string>{c.controller});
    EXPECT_NE(button_with("spr_garage_btn"), nullptr);
    EXPECT_NE(button_with("spr_back_btn"), nullptr);
  }
}

TEST_F(RaceHandOver, AChampionshipStartsTheCurrentTournamentAtItsFirstRaceWithEmptyStandings) {
  runtime::RuntimeState& st = runtime::runtime_state();
  st.player_entered_type_race = 0;
  st.gameProgress["current_tournament_level"] = 2;  // the first tournament in the aquapark
  press_start();
  EXPECT_EQ(st.cur_lap_championship, 0);
  EXPECT_EQ(st.laps_championship_score, 0);
  EXPECT_TRUE(st.tourament_data_score_map.empty());
  EXPECT_TRUE(st.tourament_enemies_data_map.empty());
  EXPECT_EQ(st.clean_earnings_coins, 0);
  EXPECT_EQ(st.paralax_style, 1);
  // Level 2 belongs to location 1 and the lap is back at 0, hence the first championship track
  // there.
  EXPECT_EQ(st.load_map_path, "loc1_c0");
  EXPECT_EQ(made_->cloud_saves, 1);
  EXPECT_TRUE(reaches("terrain_room"));
}

TEST_F(RaceHandOver, ADistanceRaceRunsOnTheEndlessTemplateOfAnUnlockedLocation) {
  struct Case {
    double shown;
    bool winter_bought;
    double raced;
  };
  // In the last row location 2 is shown but not bought, so the race falls back to location 1,
  // which the fixture unlocks.
  const Case cases[] = {{0, false, 0}, {1, false, 1}, {2, true, 2}, {2, false, 1}};
  runtime::RuntimeState& st = runtime::runtime_state();
  for (const Case& c : cases) {
    SCOPED_TRACE("location " + std::to_string(c.shown) + (c.winter_bought ? ", winter bought" : ""));
    st.player_entered_type_race = 1;
    st.paralax_style = c.shown;
    st.gameProgress["unlock_distance_race_maps"]["2"] = c.winter_bought;
    // The previous pass emptied these, so they are filled again to make each clearing visible.
    st.tourament_enemies_data_map = {{"Ann", 1}};
    st.clean_earnings_coins = 5;
    ASSERT_TRUE(start_race_from_garage());
    EXPECT_EQ(st.paralax_style, c.raced);
    EXPECT_EQ(st.load_map_path, "loc" + std::to_string(static_cast<int>(c.raced)) + "_endless");
    EXPECT_TRUE(st.tourament_enemies_data_map.empty());
    EXPECT_EQ(st.clean_earnings_coins, 0);
    EXPECT_EQ(st.cur_lap_championship, 2) << "a distance race leaves the tournament alone";
  }
}

TEST_F(RaceHandOver, TheLastUnlockedLocationStandsInForALockedOne) {
  runtime::runtime_state().gameProgress["unlock_distance_race_maps"] = {{"0", true}, {"1", false}, {"2", false}};
  // -1 and 9 are no location at all and get the same answer as a locked one.
  for (int shown : {0, 1, 2, -1, 9}) EXPECT_EQ(distance_race_location(shown), 0) << shown;
  runtime::runtime_state().gameProgress["unlock_distance_race_maps"] = {{"0", true}, {"1", true}, {"2", false}};
  EXPECT_EQ(distance_race_location(2), 1);
  EXPECT_EQ(distance_race_location(1), 1);
}

TEST_F(RaceHandOver, NoTrackToRunOnKeepsThePlayerInTheGarage) {
  runtime::RuntimeState& st = runtime::runtime_state();
  st.type_maps_map.clear();
  for (int kind : {0, 1}) {
    st.player_entered_type_race = kind;
    st.load_map_path = "before";
    EXPECT_FALSE(start_race_from_garage()) << kind;
    EXPECT_EQ(st.load_map_path, "before");
  }
  // A refused start must not clear anything on its way out: the half-finished tournament and its
  // rivals survive both attempts.
  EXPECT_EQ(st.cur_lap_championship, 2);
  EXPECT_FALSE(st.tourament_enemies_data_map.empty());
}

}  // namespace
}  // namespace br::menus::testing
