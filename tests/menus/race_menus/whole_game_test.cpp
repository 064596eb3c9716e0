// The whole game from the main menu, driven with fingers only as a child plays it: a
// championship race with the gas held to the finish, its results, the next race, back to the
// main menu; then a distance race in the village until the tank is empty, and its results.
// The progress on disk is checked after each race and after the game starts again.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "menus/menus_state.h"
#include "platform/app/platform.h"
#include "platform/app/session.h"
#include "platform/gfx/renderer.h"
#include "platform/storage/protected_file.h"
#include "runtime/boot.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "subsystems.h"
#include "support/headless.h"
#include "ui/ui_elements.h"

namespace br::menus {
namespace {

constexpr int kFramesPerMinute = 60 * 60;

class WholeGame : public test::HeadlessTest {
 protected:
  void SetUp() override {
    app::platform().os = sdk::Os::android;
    install_subsystems();
    runtime::boot(runtime());
    ASSERT_TRUE(reaches("rm_main_menu", 10 * 60));
  }

  bool reaches(const std::string& scene, int frames = 120) {
    // Drawn frames: the cross-fade advances as it draws, and keeps touch off until it ends.
    const bool there = step_until([&] { return runtime().scene_name() == scene; }, frames);
    step(12);
    return there;
  }

  /// The living button with that image (and frame, when given), or nullptr.
  ui::castomize_button* button(const std::string& image, int frame = -1) {
    ui::castomize_button* found = nullptr;
    const gfx::ImageId id = session().renderer().image(image);
    runtime().for_each_of<ui::castomize_button>([&](ui::castomize_button& b) {
      if (!found && b.sprite_index == id && b.visible && (frame < 0 || b.image_index == frame)) found = &b;
    });
    return found;
  }
  /// Taps a button where the player sees it (scene buttons through the menus' fixed view).
  void tap_button(const std::string& image, int frame = -1) {
    ui::castomize_button* b = button(image, frame);
    ASSERT_NE(b, nullptr) << "no " << image << " in " << runtime().scene_name();
    tap(0, b->x, b->y);
    step(3, false);
  }

  ui::castomize_button* gas_pedal() {
    for (ui::castomize_button* b : find_all<ui::castomize_button>()) {
      if (b->mt_every_check && b->x > runtime::runtime_state().view_width / 2) return b;
    }
    return nullptr;
  }
  /// Holds the gas until `done` (at most `minutes` of game time), then lets it go.
  bool drive_until(const std::function<bool()>& done, double minutes) {
    ui::castomize_button* gas = gas_pedal();
    if (!gas) return false;
    press(1, gas->x, gas->y);
    const bool ok = step_until(done, static_cast<int>(minutes * kFramesPerMinute), false);
    release(1, gas->x, gas->y);
    step(1, false);
    return ok;
  }
  bool results_open() { return !find_named("final_window").empty(); }

  nlohmann::json saved() { return storage::load_protected("game.data").map.value_or(nlohmann::json()); }

  /// From the race menu to the race: the garage, on a first visit the driver screen first
  /// (the hint lets nothing else be touched), then START.
  void garage_to_race() {
    ASSERT_TRUE(reaches("rm_garage"));
    if (runtime::progress_number("show_char_change_help_circle") != 0) {
      step(2, false);
      tap_button("spr_mage_change_btn");
      ASSERT_TRUE(reaches("rm_skin_change"));
      tap_button("spr_next_green_btn_garage");  // APPLY
      ASSERT_TRUE(reaches("rm_garage"));
    }
    tap_button("spr_next_green_btn_garage");  // START
    ASSERT_TRUE(reaches("terrain_room"));
    step(3, false);  // the cars come two frames after the scene
  }

  /// The race menu's way to the garage: the championship map's play button or the shown
  /// location (the village at first), when the menu has them, else its garage button.
  void race_menu_to_garage(const char* own_control) {
    ui::mtObj* control = nullptr;
    const gfx::ImageId id = session().renderer().image(own_control);
    runtime().for_each_of<ui::mtObj>([&](ui::mtObj& e) {
      if (!control && e.sprite_index == id && e.visible && e.mt_enable && !e.mt_gui) control = &e;
    });
    if (!control) {
      tap_button("spr_garage_btn");
      return;
    }
    tap(0, control->x, control->y);
    step(3, false);
  }
};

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
  const bool ended = drive_until([&] { return !find_named("no_fuel_window").empty() || results_open(); }, 6);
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
    app::platform().os = sdk::Os::android;
    install_subsystems();
    runtime::boot(again.runtime());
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
