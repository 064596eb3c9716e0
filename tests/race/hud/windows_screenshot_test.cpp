// Pictures of the pause and out-of-fuel windows over a race HUD, drawn by the real GL renderer
// on an offscreen context and written to <build>/screenshots/ for a look; each checks that
// the window stands in the middle of the screen and the HUD at its foot (hidden, they leave
// those pixels changed).

#include <gtest/gtest.h>

#include "race/hud/no_fuel_window.h"
#include "race/hud/pause_window.h"
#include "race/hud/race_interface.h"
#include "race/scene/race_state.h"
#include "runtime/runtime_state.h"
#include "support/screenshot_session.h"
#include "ui/ui_state.h"

namespace br::race {
namespace {

constexpr int kW = 1024, kH = 575;

class WindowsScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shots_.ready()) << shots_.error();
    runtime::runtime_state().gameProgress["coins"] = 12345;
    race_state().fuel_indicator_angle = -20;
    race_state().speedometer_angle = 120;
    race_state().tachometer_angle = 60;
  }
  void shoot(const char* name) { EXPECT_TRUE(shots_.shoot(name)); }
  // The window's own picture covers the middle of the screen; the HUD's gauges its foot.
  void expect_window_over_the_hud(engine::Entity* window, engine::Entity* hud) {
    const br::test::ChangedPixels by_window = shots_.drawn_by({window});
    EXPECT_GT(by_window.count, 30000);
    EXPECT_NEAR(by_window.centre_x(), kW / 2.0, 80);
    EXPECT_NEAR(by_window.centre_y(), kH / 2.0, 80);
    const br::test::ChangedPixels by_hud = shots_.drawn_by({hud});
    EXPECT_GT(by_hud.count_in(kW / 2.0 - 250, kH - 200, kW / 2.0 + 250, kH), 5000) << "the gauges";
    EXPECT_GT(by_hud.count_in(0, 0, 300, 100), 2000) << "the coin counter";
  }

  br::test::ScreenshotSession shots_{kW, kH, "race windows"};
};

TEST_F(WindowsScreenshotTest, PauseWindowOverTheHud) {
  engine::Runtime& rt = shots_.runtime();
  rt.create<br::test::race_backdrop>(0, 0, 1000);
  engine::Entity* hud = rt.create<race_interface>(0, 0, -100).get();
  engine::Entity* window = rt.create<pause_window>(kW / 2.0, kH / 2.0, -110).get();
  shoot("race_pause_window.png");
  expect_window_over_the_hud(window, hud);
}

TEST_F(WindowsScreenshotTest, OutOfFuelWindowOverTheHud) {
  engine::Runtime& rt = shots_.runtime();
  rt.create<br::test::race_backdrop>(0, 0, 1000);
  engine::Entity* hud = rt.create<race_interface>(0, 0, -100).get();
  runtime::runtime_state().network_exists = true;
  no_fuel_window* window = rt.create<no_fuel_window>(kW / 2.0, kH / 2.0, -10000).get();
  shoot("race_no_fuel_window.png");
  window->pause_countdown = true;  // the count holds while the window is looked at
  expect_window_over_the_hud(window, hud);
}

}  // namespace
}  // namespace br::race
