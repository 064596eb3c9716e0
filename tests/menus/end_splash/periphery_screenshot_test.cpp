// Pictures of the four generic dialogs and of the end splash over a race backdrop, drawn by
// the real GL renderer on an offscreen context and written to <build>/screenshots/ for a look;
// each checks where its picture stands (hidden, it leaves those pixels changed).
#include <string>

#include <gtest/gtest.h>

#include "menus/end_splash/win_end.h"
#include "race/scene/race_state.h"
#include "runtime/runtime_state.h"
#include "support/screenshot_session.h"
#include "ui/dialogs/generic_dialog.h"
#include "ui/older/helper_hand.h"

namespace br::menus {
namespace {

constexpr int kW = 1024, kH = 575;

class PeripheryScreenshots : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { ASSERT_TRUE(shots_.ready()) << shots_.error(); }
  br::test::ScreenshotSession shots_{kW, kH, "periphery"};
};

TEST_P(PeripheryScreenshots, GenericDialogOverTheRace) {
  engine::Runtime& rt = shots_.runtime();
  rt.create<br::test::race_backdrop>(0, 0, 1000);
  ui::generic_dialog& d = *rt.create<ui::generic_dialog>(512, 287.5, -100).get();
  ASSERT_TRUE(ui::get_dialog(d, GetParam()));
  EXPECT_TRUE(shots_.shoot(std::string("dialog_") + GetParam() + ".png", 3));
  const br::test::ChangedPixels drawn = shots_.drawn_by({&d});
  EXPECT_GT(drawn.count, 30000);
  EXPECT_NEAR(drawn.centre_x(), kW / 2.0, 80);
  EXPECT_NEAR(drawn.centre_y(), kH / 2.0, 80);
}

TEST_F(PeripheryScreenshots, TutorialHandPressingADialogButton) {
  engine::Runtime& rt = shots_.runtime();
  rt.create<br::test::race_backdrop>(0, 0, 1000);
  ui::generic_dialog& d = *rt.create<ui::generic_dialog>(512, 287.5, -100).get();
  ASSERT_TRUE(ui::get_dialog(d, "exit"));
  ui::helper_hand* hand = rt.create<ui::helper_hand>(520, 440, -200).get();
  // Faded in and pressing: 10 frames of fade, then the press.
  EXPECT_TRUE(shots_.shoot("tutorial_hand_pressing.png", 13));
  // The hand stands at its place, over the dialog's button (its press may move it a little).
  const br::test::ChangedPixels drawn = shots_.drawn_by({hand});
  EXPECT_GT(drawn.count, 1500);
  EXPECT_NEAR(drawn.centre_x(), 520, 80);
  EXPECT_NEAR(drawn.centre_y(), 440, 80);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, PeripheryScreenshots, ::testing::Values("no_inet", "exit", "rate_us", "start_lang"));

TEST(PeripheryScreenshot, EndSplashAtItsStopFrameAndOnTheWay) {
  br::test::ScreenshotSession shots{kW, kH, "end splash"};
  ASSERT_TRUE(shots.ready()) << shots.error();
  // An interstitial "shows" and never closes: the splash holds at its stop frame.
  runtime::runtime_state().ad = 1;
  end_splash_state().hooks.interstitial_time = [] { return true; };
  end_splash_state().hooks.interstitial_loaded = [] { return true; };
  race::race_state().hooks.show_interstitial = [](engine::Handle<engine::Entity>, int) {};
  engine::Runtime& rt = shots.runtime();
  rt.create<br::test::race_backdrop>(0, 0, 1000);
  win_end* splash = rt.create<win_end>(0, 0, 0).get();
  EXPECT_TRUE(shots.shoot("end_splash_rising.png", 24));
  EXPECT_TRUE(shots.shoot("end_splash_stop.png", 70));
  const br::test::ChangedPixels drawn = shots.drawn_by({splash});
  EXPECT_GT(drawn.count, 20000) << "the splash stands over the race";
  EXPECT_NEAR(drawn.centre_x(), kW / 2.0, 120);
  race::race_state().hooks.show_interstitial = nullptr;
}

}  // namespace
}  // namespace br::menus
