// The garage: what it is made of and where, its first-visit hint (only the change-driver
// button takes touches, the back key still leaves, the button can never be lost), BACK back to
// the race menu the player came from, and a back key that only closes the free-upgrade dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/race_menus/garage_screen.h"
#include "menus/race_menus/race_menus_fixture.h"
#include "menus/race_menus/window_frame.h"
#include "ui/help_circle.h"
#include "ui/touch_pool.h"

namespace br::menus::testing {
namespace {

class GarageScreen : public RaceMenusTest {
 protected:
  void open_garage(bool hint) {
    runtime::runtime_state().gameProgress["show_char_change_help_circle"] = hint;
    open("rm_garage");
    step(2);  // the hint comes one frame after the screen
  }
  ui::castomize_button* change_button() { return button_with(kChangeDriverImage); }
};

TEST_F(GarageScreen, IsBuiltInItsOrderWithTheCardsInARowAndTheChangeDriverButtonBeyondThem) {
  open_garage(false);
  EXPECT_EQ(made_->controllers, (std::vector<std::string>{"card 0", "card 1", "card 2", "card 3", "carousel 511 519"}));
  EXPECT_EQ(count<menu_window_frame>(), 1);
  ASSERT_NE(button_with(kBackGarageImage), nullptr);
  ASSERT_NE(button_with(kStartGarageImage), nullptr);
  ui::castomize_button* change = change_button();
  ASSERT_NE(change, nullptr);
  // The fourth card stands at 512 + 175.5; the button one pitch and 50 px beyond it.
  EXPECT_DOUBLE_EQ(change->x, 512 + 175.5 + 117 + 50);
  EXPECT_DOUBLE_EQ(change->y, kCardRowY);
  EXPECT_EQ(builder()->change_char_coords, (std::array<double, 2>{change->x, change->y}));
  EXPECT_EQ(count<ui::help_circle>(), 0);
  EXPECT_EQ(cup_score_text(1234567.8), "1 234 567");
}

TEST_F(GarageScreen, TheWindowFrameRebuildsALostPictureAndFreesItWhenTheGarageCloses) {
  open_garage(false);
  menu_window_frame* frame = find<menu_window_frame>();
  ASSERT_NE(frame, nullptr);
  gfx::Renderer& r = session().renderer();
  ASSERT_TRUE(r.target_exists(frame->surface));
  EXPECT_EQ(r.target_width(frame->surface), 1024);
  EXPECT_EQ(r.target_height(frame->surface), 575);
  r.lose_all_targets();
  step();
  ASSERT_TRUE(r.target_exists(frame->surface)) << "the lost picture is not made again";
  const gfx::TargetId surface = frame->surface;
  open("rm_main_menu");
  EXPECT_FALSE(r.target_exists(surface));
}

TEST_F(GarageScreen, FirstVisitLeavesOnlyTheChangeDriverButtonTouchableUnderAHelpCircle) {
  open_garage(true);
  ui::castomize_button* change = change_button();
  ASSERT_NE(change, nullptr);
  int enabled = 0, disabled = 0;
  runtime().for_each_of<ui::mtObj>([&](ui::mtObj& e) {
    if (&e == change) return;
    (e.mt_enable ? enabled : disabled) += 1;
  });
  EXPECT_EQ(enabled, 0);
  EXPECT_GE(disabled, 4 + 1 + 2 + 2);  // cards, carousel, BACK and START, the counters' "+"
  EXPECT_TRUE(change->mt_enable);
  ui::help_circle* circle = find<ui::help_circle>();
  ASSERT_NE(circle, nullptr);
  EXPECT_DOUBLE_EQ(circle->alpha_draw_c, 0.7);
  EXPECT_DOUBLE_EQ(circle->circle_radius_start, 0.2);
  EXPECT_EQ(circle->circle_position, ui::standard_coords_to_GUI(change->x, change->y));

  // START under a finger does nothing; the change-driver button opens the driver screen.
  tap_on(*button_with(kStartGarageImage));
  EXPECT_EQ(runtime().scene_name(), "rm_garage");
  tap_on(*change);
  EXPECT_TRUE(reaches("rm_skin_change"));
}

TEST_F(GarageScreen, TheHintNeverLetsTheChangeDriverButtonBeHiddenOrSwitchedOff) {
  open_garage(true);
  ui::castomize_button* change = change_button();
  ASSERT_NE(change, nullptr);
  // What a card does while a locked car is shown, and what a careless element might do.
  change->visible = false;
  change->mt_enable = false;
  step();
  EXPECT_TRUE(change->visible);
  EXPECT_TRUE(change->mt_enable);
}

TEST_F(GarageScreen, TheBackKeyStillLeavesDuringTheHint) {
  open_garage(true);
  back();
  EXPECT_TRUE(reaches("rm_championship_race_menu"));
}

TEST_F(GarageScreen, BackReturnsToTheRaceMenuThePlayerCameFrom) {
  struct Case {
    const char* menu;
    bool back_key;
  };
  for (const Case c : {Case{"rm_championship_race_menu", false}, Case{"rm_distance_race_menu", false},
                       Case{"rm_championship_race_menu", true}, Case{"rm_distance_race_menu", true}}) {
    SCOPED_TRACE(std::string(c.menu) + (c.back_key ? " by the back key" : " by BACK"));
    open(c.menu);
    ui::castomize_button* garage = button_with("spr_garage_btn");
    ASSERT_NE(garage, nullptr);
    tap_on(*garage);
    ASSERT_TRUE(reaches("rm_garage"));
    if (c.back_key) {
      back();
    } else {
      tap_on(*button_with(kBackGarageImage));
    }
    EXPECT_TRUE(reaches(c.menu));
  }
}

TEST_F(GarageScreen, ABackKeyWithTheFreeUpgradeDialogOpenOnlyClosesTheDialog) {
  open_garage(false);
  made_->dialogs_open = 1;
  back();
  step(3);
  EXPECT_EQ(made_->dialogs_open, 0);
  EXPECT_FALSE(reaches("rm_championship_race_menu"));
  back();
  EXPECT_TRUE(reaches("rm_championship_race_menu"));
}

}  // namespace
}  // namespace br::menus::testing
