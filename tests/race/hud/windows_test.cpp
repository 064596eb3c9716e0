// The out-of-fuel window's count, video and skip, the pause window's actions and the pause
// button's guard while the player's race is ending.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "race/hud/no_fuel_window.h"
#include "race/hud/pause_window.h"
#include "race/hud/pickups_fixture.h"
#include "runtime/main_controller.h"

namespace br::race::test {
namespace {

// The seconds round up, so the window shows 5 from count 300 down to 241 and turns to 4 at 240;
// the last frame still shows 1. The sector is 1.2 degrees per frame, 360 / 300.
TEST(NoFuelCount, SecondsShownAndPieSector) {
  struct Case {
    int count, seconds;
    double sector;
  };
  // 241 × 1.2 gives 289.2 degrees. 420 × 1.2 would be 504, so the sector stops at a full circle,
  // while the seconds are not capped and read 7.
  for (const Case c :
       {Case{300, 5, 360}, {241, 5, 289.2}, {240, 4, 288}, {60, 1, 72}, {1, 1, 1.2}, {420, 7, 360}, {0, 0, 0}}) {
    EXPECT_EQ(no_fuel_seconds(c.count), c.seconds) << c.count;
    EXPECT_NEAR(no_fuel_sector_degrees(c.count), c.sector, 1e-9) << c.count;
  }
}

class WindowsTest : public RaceHudTest {
 protected:
  void SetUp() override {
    RaceHudTest::SetUp();
    // The lambdas capture nothing and look the physics world up when they are called, so they act
    // on the world that is current at that moment.
    runtime::runtime_state().hooks.pause_physics_world = [] { race_state().physics_world->pause(); };
    runtime::runtime_state().hooks.resume_physics_world = [] { race_state().physics_world->resume(); };
  }
  /// The player's tank ran dry: the physics paused and the window open, as the car does it.
  no_fuel_window* run_dry(int race_kind) {
    // 1 stands for a distance race and 0 for a championship. The kind is set before the window
    // opens, and the tests below expect different endings for the two.
    runtime::runtime_state().player_entered_type_race = race_kind;
    car = player(0);
    car->stop_car();
    // This leaves now_paused set. A test that runs dry more than once has to call
    // resume_physics(true) between the runs, or the next one starts paused.
    runtime::stop_physics();
    return open_no_fuel_window().get();
  }
  // Null until run_dry sets it; a test that only calls player(0) leaves it null.
  car_universal* car = nullptr;
};

// The count starts at 300: 120 frames leave 180, shown as 3 seconds. Closing the video early gives
// back 120 frames, so 180 becomes 300, shown as 5.
TEST_F(WindowsTest, VideoClosedWithoutRewardAddsTwoSeconds) {
  no_fuel_window* w = run_dry(1);
  step(120);
  EXPECT_EQ(no_fuel_seconds(w->countdown), 3);
  runtime::runtime_state().reward_is_loaded = true;
  w->video_released();
  EXPECT_TRUE(w->pause_countdown);
  // 30 frames pass with the video open and the count must still be 180, which shows that
  // pause_countdown really holds it.
  step(30);
  EXPECT_EQ(w->countdown, 180);
  w->reward_report({{"type", "reward"}, {"action", "close"}});
  EXPECT_FALSE(w->pause_countdown);
  EXPECT_EQ(no_fuel_seconds(w->countdown), 5);
}

TEST_F(WindowsTest, VideoThatFailsToShowReleasesTheCount) {
  no_fuel_window* w = run_dry(1);
  runtime::runtime_state().reward_is_loaded = true;
  w->video_released();
  w->reward_report({{"type", "reward"}, {"action", "show"}, {"sta", 0}});
  EXPECT_FALSE(w->pause_countdown);
  // Read after the report, so the test checks only that the count runs again, one per frame, and
  // not whether the failed video added time.
  const int before = w->countdown;
  step(10);
  EXPECT_EQ(w->countdown, before - 10);
}

TEST_F(WindowsTest, NoVideoReadyLeavesTheCountRunning) {
  no_fuel_window* w = run_dry(1);
  runtime::runtime_state().reward_is_loaded = false;
  w->video_released();
  EXPECT_FALSE(w->pause_countdown);
}

// The same report as in the distance reward test below, but without video_released before it. The
// window has to ignore it: the tank stays empty and the window stays open.
TEST_F(WindowsTest, ACongratForAVideoTheWindowNeverStartedRefuelsNothing) {
  no_fuel_window* w = run_dry(1);
  car->fuel = 0;
  w->reward_report({{"type", "reward"}, {"action", "congrat"}});
  EXPECT_EQ(car->fuel, 0);
  EXPECT_EQ(runtime().count_of<no_fuel_window>(), 1);
}

TEST_F(WindowsTest, DistanceRewardRefuelsAndDrivesOn) {
  no_fuel_window* w = run_dry(1);
  car->fuel = 0;
  // The order matters: the loaded flag makes video_released start a video, and only a started
  // video lets the congrat report pay out.
  runtime::runtime_state().reward_is_loaded = true;
  w->video_released();
  w->reward_report({{"type", "reward"}, {"action", "congrat"}});
  EXPECT_EQ(car->fuel, 100);
  EXPECT_TRUE(car->check_crash);
  EXPECT_FALSE(car->move_lock);
  EXPECT_TRUE(race_state().allow_fuel_sound);
  EXPECT_FALSE(runtime::runtime_state().now_paused);
  // The reward closes the window, so w is not used after the report.
  EXPECT_EQ(runtime().count_of<no_fuel_window>(), 0);
}

TEST_F(WindowsTest, ChampionshipRewardReplaysTheRace) {
  int removed_from = -1;
  // The hook holds a reference to a local variable, so it is cleared at the end of the test,
  // before that variable goes out of scope.
  race_state().hooks.remove_score_places = [&](int from) { removed_from = from; };
  runtime::runtime_state().cur_lap_championship = 2;
  no_fuel_window* w = run_dry(0);
  // Called directly, without a video or a report. In a championship the reward drops the places
  // from the current lap, 2, onwards and sets terrain_room as the next scene.
  w->grant_reward();
  EXPECT_EQ(removed_from, 2);
  EXPECT_FALSE(race_state().proper_end);
  EXPECT_EQ(runtime().pending_scene(), "terrain_room");
  race_state().hooks.remove_score_places = nullptr;
}

TEST_F(WindowsTest, CountEndKeepsPhysicsPausedAndOpensResultsOneSecondLater) {
  struct Case {
    int race_kind;
    int event;
    int writes;
  };
  for (const Case c : {Case{1, 0, 0}, {0, 5, 1}}) {
    // Both cases share one fixture, so the results, the write counter and the destroyed flag are
    // reset by hand before each run.
    results.clear();
    writes = 0;
    race_state().is_player_destroyed = false;
    no_fuel_window* w = run_dry(c.race_kind);
    // A handle turns false once its entity is gone; the raw pointer w could not show that.
    const auto window = w->handle();
    step(300);
    const int ended = static_cast<int>(frame());
    EXPECT_TRUE(race_state().is_player_destroyed);
    EXPECT_EQ(writes, c.writes);
    EXPECT_TRUE(runtime::runtime_state().now_paused);
    // The checks come 30 and 70 frames after the count ends: by the first the window is gone, by
    // the second the results have opened, about 60 frames after the end.
    step(30);
    EXPECT_FALSE(window);
    step(40);
    ASSERT_EQ(results.size(), 1u) << c.race_kind;
    EXPECT_EQ(results[0].second, c.event);
    EXPECT_NEAR(results[0].first - ended, 60, 2);
    car->destroy();
    runtime::resume_physics(true);
  }
}

TEST_F(WindowsTest, TheCountLastsFiveSecondsAlsoWhenOnlyEveryFourthFrameIsDrawn) {
  no_fuel_window* w = run_dry(1);
  ASSERT_NE(w, nullptr);
  // A slow device: the host steps four updates per drawn frame.
  for (int drawn = 0; drawn < 74; ++drawn) {
    step(3, false);
    step(1, true);
  }
  // 74 rounds of four updates make 296, and 300 - 296 leaves 4. The next round ends the count; if
  // only drawn frames counted, it would take 1200 updates.
  EXPECT_EQ(w->countdown, 4);
  EXPECT_FALSE(race_state().is_player_destroyed);
  step(3, false);
  step(1, true);
  EXPECT_TRUE(race_state().is_player_destroyed) << "300 frames: 5 seconds, not 20";
  car->destroy();
  runtime::resume_physics(true);
}

TEST_F(WindowsTest, SkipResumesPhysicsInAChampionshipOnly) {
  for (const int kind : {0, 1}) {
    no_fuel_window* w = run_dry(kind);
    w->skip_released();
    // Skipping sets the count to -1 rather than 0. Physics is running again right after it in a
    // championship and stays paused in a distance race.
    EXPECT_EQ(w->countdown, -1);
    EXPECT_EQ(runtime::runtime_state().now_paused, kind == 1) << kind;
    step(30);
    car->destroy();
    runtime::resume_physics(true);
  }
}

TEST_F(WindowsTest, RetryInsideTheHandOverOpensNoResultsWindow) {
  no_fuel_window* w = run_dry(1);
  w->skip_released();
  // The restart falls 20 frames into the 60-frame hand-over. The 80 frames after it go well past
  // the moment when the results would have opened.
  step(20);
  runtime().restart_scene();
  step(80);
  EXPECT_TRUE(results.empty());
}

TEST_F(WindowsTest, PauseButtonOpensAndClosesThePauseWindow) {
  player(0);
  pause_button_action();
  ASSERT_EQ(runtime().count_of<pause_window>(), 1);
  EXPECT_TRUE(runtime::runtime_state().now_paused);
  EXPECT_FALSE(race_state().allow_fuel_sound);
  pause_button_action();
  EXPECT_EQ(runtime().count_of<pause_window>(), 0);
  EXPECT_FALSE(runtime::runtime_state().now_paused);
  EXPECT_TRUE(race_state().allow_fuel_sound);
}

// The button is tried at two moments: with the fuel window open, and 30 frames after the skip,
// when no window is left but the results are still to come.
TEST_F(WindowsTest, PauseButtonDoesNothingWhileTheRaceIsEnding) {
  no_fuel_window* w = run_dry(1);
  pause_button_action();
  EXPECT_EQ(runtime().count_of<pause_window>(), 0);
  w->skip_released();
  step(30);  // the window is gone, the results hand-over runs
  pause_button_action();
  EXPECT_EQ(runtime().count_of<pause_window>(), 0);
}

TEST_F(WindowsTest, PauseExitAndRetry) {
  auto& st = runtime::runtime_state();
  st.player_entered_type_race = 0;
  st.clean_earnings_coins = 40;
  st.laps_championship_score = 100;
  st.cur_lap_championship = 2;
  st.tourament_data_score_map = {{"Me", 1}};
  st.tourament_enemies_data_map = {{"Rival", 1}};
  int selected = 0;
  std::vector<int> interstitials;
  race_state().hooks.select_load_path_chempionship_map = [&] { ++selected; };
  race_state().hooks.interstitial_ready = [] { return true; };
  // Records the event number instead of showing anything, so the test itself decides when the
  // interstitial ends.
  race_state().hooks.show_interstitial = [&](engine::Handle<engine::Entity>, int ev) { interstitials.push_back(ev); };

  auto* pause = runtime().create<pause_window>(512, 288, -10).get();
  pause->retry_action();
  EXPECT_EQ(st.clean_earnings_coins, 0);
  EXPECT_EQ(st.laps_championship_score, 0);
  EXPECT_EQ(st.cur_lap_championship, 0);
  EXPECT_TRUE(st.tourament_data_score_map.empty());
  EXPECT_TRUE(st.tourament_enemies_data_map.empty());
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(interstitials, std::vector<int>{0});
  EXPECT_EQ(runtime().pending_scene(), "");  // waits for the interstitial
  // Plays the part of the interstitial's end: event 0, the number passed to the hook, is what
  // finally starts the race scene.
  pause->event_user(0);
  EXPECT_EQ(runtime().pending_scene(), "terrain_room");

  // With no interstitial ready, the exit sets the next room at once, and the list of shown
  // interstitials stays at one.
  race_state().hooks.interstitial_ready = [] { return false; };
  st.clean_earnings_coins = 40;
  pause->exit_action();
  EXPECT_EQ(st.clean_earnings_coins, 0);
  EXPECT_EQ(st.room_next_, "rm_championship_race_menu");
  EXPECT_EQ(interstitials.size(), 1u);

  double volume_depth = 0;
  race_state().hooks.open_volume_settings = [&](double, double, double d) { volume_depth = d; };
  pause->volume_action(-20);
  // The settings open 100 below the depth passed in: -20 - 100 = -120.
  EXPECT_EQ(volume_depth, -120);
  // These hooks refer to local variables of the test, so they must not outlive it.
  race_state().hooks.select_load_path_chempionship_map = nullptr;
  race_state().hooks.interstitial_ready = nullptr;
  race_state().hooks.show_interstitial = nullptr;
  race_state().hooks.open_volume_settings = nullptr;
}

}  // namespace
}  // namespace br::race::test
