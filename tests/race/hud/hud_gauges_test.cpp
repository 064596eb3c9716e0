// The HUD's needle formulas as it draws them, the low-fuel warning and its threshold, the blink
// tint, the coin counter's fit and the distance display.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "race/car/car_rules.h"
#include "race/hud/pause_window.h"
#include "race/hud/race_interface.h"
#include "race/scene/race_state.h"
#include "runtime/runtime_state.h"
#include "support/headless.h"

namespace br::race {
namespace {

// The three fuel cases lie on one straight line, 1.62 degrees a unit up from -52: 50 gives -52 +
// 81 = 29. The speedometer falls 5.875 degrees a unit from 207, so 20 gives 89.5, and it stops at
// -28 from 40 on, which is why 60 settles there too.
TEST(HudNeedles, FuelNeedleAndSpeedometerSettle) {
  struct Case {
    double fuel, angle;
  };
  for (const Case c : {Case{100, 110}, {0, -52}, {50, 29}}) EXPECT_NEAR(fuel_needle(c.fuel), c.angle, 1e-9) << c.fuel;
  struct Speed {
    double speed, settled;
  };
  for (const Speed s : {Speed{0, 207}, {20, 89.5}, {40, -28}, {60, -28}}) {
    double angle = 207;
    // The needle moves part of the way on each call, so the loop feeds its own result back until
    // it has come to rest.
    for (int i = 0; i < 400; ++i) angle = speedometer_step(angle, s.speed);
    EXPECT_NEAR(angle, s.settled, 1e-6) << s.speed;
  }
}

class HudTest : public test::HeadlessTest {
 protected:
  HudTest() { hud = runtime().create<race_interface>(0, 0, -100); }
  engine::Handle<race_interface> hud;
};

// The needle crosses zero at a fuel of about 32.1 (52 / 1.62), so 32.0 and 32.2 fall on either
// side of the threshold. The blink and the alarm are checked apart because the blink can run
// without the sound.
TEST_F(HudTest, LowFuelWarningFollowsTheNeedleBelowZero) {
  struct Case {
    double fuel;
    bool allow_sound, pause_open;
    bool blinks, alarm;
  };
  const Case cases[] = {
      {32.0, true, false, true, true},    // needle just below 0
      {32.2, true, false, false, false},  // just above
      {10, false, false, true, false},    // the car stopped: silent blink
      {10, true, true, true, false},      // never while paused
  };
  for (const Case& c : cases) {
    // One HUD serves every case, so an alarm left on by the case before must not carry over.
    hud->stop_low_fuel_alarm();
    race_state().fuel_indicator_angle = fuel_needle(c.fuel);
    race_state().allow_fuel_sound = c.allow_sound;
    engine::Handle<pause_window> pause;
    if (c.pause_open) pause = runtime().create<pause_window>(512, 288, -10);
    race_state().allow_fuel_sound = c.allow_sound;  // the window turns it off itself
    EXPECT_EQ(hud->low_fuel_step(), c.blinks) << c.fuel;
    EXPECT_EQ(hud->low_fuel_alarm, c.alarm) << c.fuel;
    // The handle stays empty in cases that open no window.
    if (pause) pause->destroy();
  }
}

TEST_F(HudTest, AlarmStopsWhenTheTankIsRefilled) {
  race_state().fuel_indicator_angle = fuel_needle(20);
  hud->low_fuel_step();
  // Without an alarm running first, the checks after the refill would prove nothing.
  ASSERT_TRUE(hud->low_fuel_alarm);
  race_state().fuel_indicator_angle = fuel_needle(100);
  EXPECT_FALSE(hud->low_fuel_step());
  EXPECT_FALSE(hud->low_fuel_alarm);
}

TEST_F(HudTest, PulsesEaseBackWhileDrawn) {
  hud->add_scale_coins = 0.2;
  hud->fuel_indicator_add_scale = 0.2;
  step(1);
  EXPECT_NEAR(hud->add_scale_coins, 0.16, 1e-9);
  EXPECT_NEAR(hud->fuel_indicator_add_scale, 0.16, 1e-9);
  step(60);
  EXPECT_LT(hud->add_scale_coins, 0.001);
  // Four steps with one drawn frame ease as far as four drawn frames.
  hud->add_scale_coins = hud->fuel_indicator_add_scale = 0.2;
  // Undrawn steps are made up at the next draw: three missed and one drawn give four factors of
  // 0.8, about 0.082.
  step(3, false);
  step(1, true);
  EXPECT_NEAR(hud->add_scale_coins, 0.2 * 0.8 * 0.8 * 0.8 * 0.8, 1e-9);
  EXPECT_NEAR(hud->fuel_indicator_add_scale, 0.2 * 0.8 * 0.8 * 0.8 * 0.8, 1e-9);
}

TEST_F(HudTest, GaugesSitAroundTheScreenCentre) {
  auto& st = runtime::runtime_state();
  st.view_width = 1200;
  st.view_height = 600;
  // The middle of the view is x 600; the fuel gauge and the power gauge stand 144 px to either
  // side of it.
  EXPECT_DOUBLE_EQ(hud->speedometer_x(), 600);
  EXPECT_DOUBLE_EQ(hud->speedometer_y(), 499);
  double fx = 0, fy = 0;
  fuel_indicator_position(fx, fy);
  EXPECT_DOUBLE_EQ(fx, 744);
  EXPECT_DOUBLE_EQ(fy, 516);
  EXPECT_DOUBLE_EQ(hud->power_x(), 456);
}

TEST(HudLook, LowFuelBlinkGoesFromWhiteTowardRed) {
  EXPECT_EQ(low_fuel_tint(0).g, 255);
  const gfx::Colour red = low_fuel_tint(200 * std::numbers::pi / 2);  // |sin| = 1: 0.7 of the way
  EXPECT_EQ(red.r, 255);
  // The exact value falls between two whole channel values, so a tolerance of 1 accepts either
  // rounding.
  EXPECT_NEAR(red.g, 146.5, 1);
  EXPECT_NEAR(red.b, 146.5, 1);
}

TEST(HudLook, CoinTextFitsItsField) {
  struct Case {
    double w, h, fw, fh, scale;
  };
  // The tighter side decides: 40 x 40 in 80 x 20 allows 2 across but 0.5 down, giving 0.5. Small
  // text is enlarged, and a zero width gives 1 instead of a division by zero.
  for (const Case c : {Case{100, 20, 50, 20, 0.5}, {40, 40, 80, 20, 0.5}, {10, 10, 20, 30, 2}, {0, 10, 5, 5, 1}})
    EXPECT_DOUBLE_EQ(fit_scale(c.w, c.h, c.fw, c.fh), c.scale) << c.w << "x" << c.h;
}

// Equalling the record still shows both lines, 15 px either side of the centre; only a greater
// distance leaves the single centred line.
TEST(HudLook, NowTurnsYellowAndBestGoesOncePastTheRecord) {
  auto at_best = record_lines(120, 120);
  ASSERT_EQ(at_best.size(), 2u);
  EXPECT_EQ(at_best[0].text, "NOW 120m");
  EXPECT_FALSE(at_best[0].yellow);
  EXPECT_EQ(at_best[0].dy, -15);
  EXPECT_EQ(at_best[1].text, "BEST 120m");
  EXPECT_TRUE(at_best[1].yellow);
  EXPECT_EQ(at_best[1].dy, 15);
  auto past = record_lines(121, 120);
  ASSERT_EQ(past.size(), 1u);
  EXPECT_EQ(past[0].text, "NOW 121m");
  EXPECT_TRUE(past[0].yellow);
  EXPECT_EQ(past[0].dy, 0);
}

}  // namespace
}  // namespace br::race
