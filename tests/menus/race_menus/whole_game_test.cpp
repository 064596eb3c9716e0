// The whole game from the main menu, driven with fingers only as a child plays it: a
// championship race with the gas held to the finish, its results, the next race, back to the
// main menu; then a distance race in the village until the tank is empty, and its results.
// The progress on disk is checked after each race and after the game starts again.
#include "support/whole_game.h"

namespace br::menus {
namespace {

using test::kFramesPerMinute;
using test::WholeGame;

TEST_F(WholeGame, AChampionshipRaceThenTheNextThenADistanceRaceAndTheProgressIsKept) {
  const double coins_at_start = runtime::progress_number("coins");

  // Championship: the first tournament, each race with the gas held to the finish.
  tap_button("spr_championship_btn");
  ASSERT_TRUE(reaches("rm_championship_race_menu"));
  race_menu_to_garage("spr_play_btn_chempionat");
  garage_to_race();
  double distance = 0;
  for (int lap = 0; lap < 3; ++lap) {
    SCOPED_TRACE("race " + std::to_string(lap + 1));
    EXPECT_EQ(runtime::runtime_state().cur_lap_championship, lap);
    ASSERT_TRUE(drive_until([&] { return results_open(); }, 3)) << "the race never ended";
    step(30, false);
    const nlohmann::json disk = saved();
    EXPECT_GT(disk["total_distance"].get<double>(), distance + 100) << "the race's metres are not saved";
    EXPECT_GE(disk["coins"].get<double>(), coins_at_start);
    EXPECT_EQ(disk["show_char_change_help_circle"], false);
    distance = disk["total_distance"].get<double>();
    tap_button("spr_next_race_btn");  // NEXT RACE, after the third RESULTS
    if (lap < 2) {
      ASSERT_TRUE(step_until([&] { return !results_open(); }, 60, false));
      step(5, false);
    }
  }
  // The tournament's result: its place, the next tournament and the cup score are kept.
  step(30);
  nlohmann::json disk = saved();
  EXPECT_EQ(disk["current_tournament_level"], 1);
  ASSERT_TRUE(disk["championship_levels_progress"].is_array());
  ASSERT_GE(disk["championship_levels_progress"].size(), 1u);
  const double place = disk["championship_levels_progress"][0].get<double>();
  EXPECT_TRUE(place >= 1 && place <= 4) << place;
  const double cup_score = disk["cup_score"].get<double>();
  tap_button("spr_close_volume_settings", 1);  // NEXT
  ASSERT_TRUE(reaches("rm_championship_race_menu"));
  tap_button("spr_back_btn");
  ASSERT_TRUE(reaches("rm_main_menu"));

  // A distance race in the village until the tank is empty.
  tap_button("spr_distance_race_btn");
  ASSERT_TRUE(reaches("rm_distance_race_menu"));
  race_menu_to_garage("spr_play_btn_disrance_race");
  garage_to_race();
  EXPECT_EQ(runtime::runtime_state().player_entered_type_race, 1);
  EXPECT_EQ(runtime::runtime_state().paralax_style, 0);
  // With the gas held the car picks up cans and drives on for minutes; then the child lets go
  // and the tank (burning at half rate) runs dry where the car stands.
  const auto out_of_fuel = [&] { return !find_named("no_fuel_window").empty() || results_open(); };
  const bool ended = drive_until(out_of_fuel, 1) || step_until(out_of_fuel, 6 * kFramesPerMinute, false);
  ASSERT_TRUE(ended) << "the tank never ran dry";
  // The out-of-fuel window's count runs out without a touch; then the results.
  ASSERT_TRUE(step_until([&] { return results_open(); }, 20 * 60));  // the count runs as it is drawn
  step(30, false);
  disk = saved();
  EXPECT_GT(disk["total_distance"].get<double>(), distance);
  ASSERT_TRUE(disk["endless_race_progress"].is_array());
  const double village_best = disk["endless_race_progress"][0].get<double>();
  EXPECT_GT(village_best, 50) << "the village's best distance is not saved";
  tap_button("spr_close_volume_settings", 1);  // NEXT
  ASSERT_TRUE(reaches("rm_distance_race_menu"));

  // The game starts again over the same save folder: the progress is still there.
  app::SessionOptions options;
  options.data_root = std::filesystem::path(BR_BINARY_DIR) / "data";
  options.save_root = save_root();
  {
    app::Session again(options);
    ASSERT_TRUE(again.ready());
    ShippedGame game(again, {});
    for (int i = 0; i < 10 * 60 && again.runtime().scene_name() != "rm_main_menu"; ++i)
      again.frame(input::Frame{}, false, {1024, 575});
    EXPECT_EQ(again.runtime().scene_name(), "rm_main_menu");
    const nlohmann::json& progress = runtime::runtime_state().gameProgress;
    EXPECT_EQ(progress["total_distance"], disk["total_distance"]);
    EXPECT_EQ(progress["endless_race_progress"][0], village_best);
    EXPECT_EQ(progress["coins"], disk["coins"]);
    EXPECT_EQ(progress["show_char_change_help_circle"], false);
    EXPECT_EQ(progress["cup_score"], cup_score);
    EXPECT_EQ(progress["current_tournament_level"], 1);
    EXPECT_EQ(progress["run_count"], disk["run_count"].get<double>() + 1);
  }
}

}  // namespace
}  // namespace br::menus
