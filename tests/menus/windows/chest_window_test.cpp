// The prize-chest window over the main menu: it opens on a ready chest, shows its contents
// after the opening (or after the fallback when the opening never ends), swallows the back
// key, and CLAIM pays the contents and starts the next wait.
#include <gtest/gtest.h>

#include "menus/main_menu/chest_button.h"
#include "menus/menus_fixture.h"
#include "menus/windows/chest/chest_window.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"

namespace br::menus::testing {
namespace {

class ChestWindowTest : public MenusTest {
 protected:
  ChestWindowTest() { runtime::runtime_state().gameProgress["chest_timer_set_in"] = kToday - 1; }  // ready

  open_chest_window* open_chest() {
    open("rm_main_menu");
    ui::castomize_button* chest = button_with("spr_main_menu_chest_button");
    if (!chest) return nullptr;
    tap_on(*chest);
    return find<open_chest_window>();
  }
  int fields() {
    int n = 0;
    const gfx::ImageId field = session().renderer().image("spr_chest_field");
    for (auto* d : find_all<ui::castomize_decoration>()) n += d->sprite_index == field;
    return n;
  }
  ui::castomize_button* claim() { return button_with("spr_close_volume_settings"); }
  double progress(const char* key) { return runtime::progress_number(key); }
};

TEST_F(ChestWindowTest, TheContentsShowAfterTheOpeningAndClaimComesLater) {
  open_chest_window* w = open_chest();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(ui::modal_window_open());
  EXPECT_EQ(fields(), 0);
  ASSERT_TRUE(step_until([&] { return w->elements_shown; }, 300));
  EXPECT_EQ(w->chest.clip_name(), "idle_open");
  EXPECT_EQ(fields(), 2);
  EXPECT_EQ(claim(), nullptr);
  ASSERT_TRUE(step_until([&] { return claim() != nullptr; }, 60));
}

TEST_F(ChestWindowTest, AnOpeningThatNeverEndsStillShowsTheContents) {
  open_chest_window* w = open_chest();
  ASSERT_NE(w, nullptr);
  w->chest = anim::SkeletonPlayer{};  // no figure: nothing will ever report an end
  step_seconds(kChestOpeningFallbackSeconds - 0.5);
  EXPECT_FALSE(w->elements_shown);
  step_seconds(1);
  EXPECT_TRUE(w->elements_shown);
  EXPECT_EQ(fields(), 2);
  step_seconds(1);
  EXPECT_NE(claim(), nullptr);
}

TEST_F(ChestWindowTest, ClaimPaysTheContentsAndTheNextChestWaitsThreeHours) {
  ASSERT_NE(open_chest(), nullptr);
  const int coins = menus_state().reward_chest_coins, diamonds = menus_state().reward_chest_diamonds;
  EXPECT_TRUE(coins == 500 || coins == 1000 || coins == 1500 || coins == 2000) << coins;
  EXPECT_GE(diamonds, 3);
  EXPECT_LE(diamonds, 7);
  ASSERT_TRUE(step_until([&] { return claim() != nullptr; }, 400));
  // The fade has only begun: the button is not there for a tap yet.
  tap_on(*claim());
  ASSERT_NE(find<open_chest_window>(), nullptr);
  step_seconds(1);
  now_days = kToday + 0.5;
  tap_on(*claim());
  EXPECT_EQ(find<open_chest_window>(), nullptr);
  EXPECT_FALSE(ui::modal_window_open());
  EXPECT_EQ(progress("coins"), 1234 + coins);
  EXPECT_EQ(progress("diamonds"), 56 + diamonds);
  EXPECT_EQ(progress("chest_timer_set_in"), kToday + 0.5);
  chest_button* chest = find<chest_button>();
  ASSERT_NE(chest, nullptr);
  EXPECT_FALSE(chest->is_available);
  EXPECT_DOUBLE_EQ(chest->open_in, kToday + 0.5 + kChestWaitDays);
  EXPECT_EQ(count<open_now_button>(), 1);
}

TEST_F(ChestWindowTest, TheBackKeyLeavesTheWindowAndTheMenuAlone) {
  ASSERT_NE(open_chest(), nullptr);
  step_seconds(4);
  back();
  step(3);
  EXPECT_NE(find<open_chest_window>(), nullptr);
  EXPECT_EQ(quits, 0);
  EXPECT_TRUE(find_named("exit_prompt").empty());
}

TEST_F(ChestWindowTest, LeavingWithTheWindowOpenClaimsNothingAndTheNextOpeningDrawsAgain) {
  ASSERT_NE(open_chest(), nullptr);
  const double key = progress("chest_timer_set_in");
  open("rm_main_menu");  // the scene ends under the window
  EXPECT_EQ(find<open_chest_window>(), nullptr);
  EXPECT_EQ(progress("coins"), 1234);
  EXPECT_EQ(progress("chest_timer_set_in"), key);
  ASSERT_NE(open_chest(), nullptr);
}

}  // namespace
}  // namespace br::menus::testing
