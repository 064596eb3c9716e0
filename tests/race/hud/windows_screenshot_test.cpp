// Pictures of the pause and out-of-fuel windows over a race HUD, drawn by the real GL renderer
// on an offscreen context and written to <build>/screenshots/ for a look.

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

  br::test::ScreenshotSession shots_{kW, kH, "race windows"};
};

TEST_F(WindowsScreenshotTest, PauseWindowOverTheHud) {
  engine::Runtime& rt = shots_.runtime();
  rt.create<br::test::race_backdrop>(0, 0, 1000);
  rt.create<race_interface>(0, 0, -100);
  rt.create<pause_window>(kW / 2.0, kH / 2.0, -110);
  shoot("race_pause_window.png");
}

TEST_F(WindowsScreenshotTest, OutOfFuelWindowOverTheHud) {
  engine::Runtime& rt = shots_.runtime();
  rt.create<br::test::race_backdrop>(0, 0, 1000);
  rt.create<race_interface>(0, 0, -100);
  runtime::runtime_state().network_exists = true;
  rt.create<no_fuel_window>(kW / 2.0, kH / 2.0, -10000);
  shoot("race_no_fuel_window.png");
}

}  // namespace
}  // namespace br::race
