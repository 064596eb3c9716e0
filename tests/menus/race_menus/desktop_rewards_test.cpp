// The desktop build as it ships has no advertising SDK, so no video is ever loaded: every
// rewarded-video button pays on the tap (the out-of-fuel window's, the results window's x2,
// the chest's), by the one rule the garage's locks follow too.
#include "menus/main_menu/chest_button.h"
#include "menus/results/reward_button.h"
#include "race/car/race_car.h"
#include "race/hud/no_fuel_window.h"
#include "runtime/progress_map.h"
#include "support/whole_game.h"

namespace br::menus {
namespace {

class DesktopRewards : public test::WholeGame {
 protected:
  DesktopRewards() : WholeGame(sdk::Os::desktop) {}
  race::race_car* player_car() {
    return engine::handle_cast<race::race_car>(runtime::runtime_state().player_car_id).get();
  }
  race::no_fuel_window* no_fuel() { return find<race::no_fuel_window>(); }
  /// The tank runs dry where the car stands (a drive of minutes otherwise) and the window opens.
  bool run_dry() {
    race::race_car* car = player_car();
    if (!car) return false;
    car->fuel = 0;
    return step_until([&] { return no_fuel() != nullptr; }, 10 * 60) && (step(30), true);
  }
  void tap_element(const engine::Entity* e) {
    ASSERT_NE(e, nullptr);
    tap(0, e->x, e->y);
    step(3);
  }
};

TEST_F(DesktopRewards, TheOutOfFuelVideoAndTheResultsX2PayOnTheTapWithNoVideoLoaded) {
  tap_button("spr_distance_race_btn");
  ASSERT_TRUE(reaches("rm_distance_race_menu"));
  race_menu_to_garage("spr_play_btn_disrance_race");
  garage_to_race();
  ASSERT_FALSE(runtime::runtime_state().reward_is_loaded) << "the desktop build never has a video loaded";

  ASSERT_TRUE(run_dry());
  ASSERT_NO_FATAL_FAILURE(tap_element(no_fuel()->video_button.get()));
  EXPECT_EQ(no_fuel(), nullptr) << "the video button did nothing";
  ASSERT_NE(player_car(), nullptr);
  EXPECT_GT(player_car()->fuel, 99) << "the car was not refuelled";

  ASSERT_TRUE(run_dry());
  runtime::runtime_state().earnings_coins = 25;  // as if the drive had picked up 25 coins
  ASSERT_NO_FATAL_FAILURE(tap_element(no_fuel()->skip_button.get()));
  ASSERT_TRUE(step_until([&] { return results_open(); }, 3 * 60));
  step(30);
  const double coins = runtime::progress_number("coins");
  reward_button* x2 = find<reward_button>();
  ASSERT_NO_FATAL_FAILURE(tap_element(x2));
  EXPECT_DOUBLE_EQ(runtime::progress_number("coins"), coins + 25) << "the x2 button did nothing";
  EXPECT_TRUE(find<reward_button>()->reward_viewed);
}

TEST_F(DesktopRewards, TheChestsVideoButtonOpensTheChestHalfAnHourSoonerOnTheTap) {
  const double before = runtime::progress_number("chest_timer_set_in");
  open_now_button* video = find<open_now_button>();
  ASSERT_NE(video, nullptr);
  tap(0, video->x, video->y);
  step(3);
  EXPECT_NEAR(runtime::progress_number("chest_timer_set_in"), before - kVideoShortcutDays, 1e-9);
}

}  // namespace
}  // namespace br::menus
