#include <gtest/gtest.h>

#include "platform/core/state_store.h"
#include "race/car/car_rules.h"
#include "race/car/engine_sound.h"

namespace br::race {
namespace {

TEST(CarRules, UpsideDownByRotation) {
  struct Case {
    double rotation;
    bool upside_down;
  };
  for (const Case c : {Case{-250, true},
                       {250, true},
                       {200, true},
                       {-160, true},
                       {600, true},
                       {180, true},
                       {-110, false},
                       {110, false},
                       {120, false},
                       {260, false},
                       {480, false},
                       {-480, false},
                       {0, false},
                       {359, false}}) {
    EXPECT_EQ(upside_down_rotation(c.rotation), c.upside_down) << c.rotation;
  }
}

TEST(CarRules, WreckThresholdsByContactsAndSpeed) {
  struct Case {
    bool player;
    double speed;
    int last_safe;  // the count that does not wreck yet; one more does
  };
  for (const Case c :
       {Case{true, 5, 90}, {true, 2, 30}, {true, 0, 30}, {false, 5, 180}, {false, 2, 60}, {false, 2.01, 180}}) {
    EXPECT_FALSE(crash_wrecks(c.last_safe, c.speed, c.player)) << c.player << " " << c.speed;
    EXPECT_TRUE(crash_wrecks(c.last_safe + 1, c.speed, c.player)) << c.player << " " << c.speed;
  }
}

TEST(CarRules, ComputerDriverTable) {
  using A = DriverAction;
  struct Case {
    DriverInput in;
    A action;
    bool then_off;
    int state;
  };
  const Case cases[] = {
      // In the air: nose up brakes, nose down accelerates, level coasts; the state is kept.
      {{-45, 11, false, false, 0}, A::back_gas, false, 0},
      {{45, 11, false, false, 1}, A::gas, false, 1},
      {{10, 11, false, false, 0}, A::motors_off, false, 0},
      {{-45, 10, false, false, 0}, A::gas, false, 0},       // 10 frames is not yet "in the air"
      {{315, 30, false, false, 0}, A::back_gas, false, 0},  // 315 is -45: nose up
      // Driving: a wheelie on one wheel enters recovery with the motors off.
      {{-55, 0, true, false, 0}, A::gas, true, 1},
      {{-55, 0, true, true, 0}, A::gas, false, 0},
      {{-40, 0, true, false, 0}, A::gas, false, 0},
      // Recovery: brake while steep on a wheel, coast otherwise; all wheels down returns to driving.
      {{-60, 0, true, false, 1}, A::back_gas, false, 1},
      {{-50, 0, true, false, 1}, A::motors_off, false, 1},
      {{-60, 0, true, true, 1}, A::back_gas, false, 0},
      {{0, 0, false, false, 2}, A::nothing, false, 2},
  };
  for (const Case& c : cases) {
    const DriverDecision d = computer_driver(c.in);
    EXPECT_EQ(d.action, c.action) << c.in.rotation << " state " << c.in.bot_state;
    EXPECT_EQ(d.then_motors_off, c.then_off) << c.in.rotation;
    EXPECT_EQ(d.bot_state, c.state) << c.in.rotation;
  }
}

TEST(CarRules, FuelBurnRates) {
  EXPECT_DOUBLE_EQ(fuel_burn(-0.02, true, false), -0.02);
  EXPECT_DOUBLE_EQ(fuel_burn(-0.02, false, false), -0.01);
  EXPECT_DOUBLE_EQ(fuel_burn(-0.02, true, true), -1.0);
  EXPECT_DOUBLE_EQ(fuel_burn(-0.02, false, true), -0.5);
}

TEST(CarRules, StallWatchCountsTheGasHeldWhileTheCarStandsStill) {
  struct Case {
    double x, speed;
    bool gas;
    int frames;
  };
  // From x 100 after 598 frames with the gas held and the car standing still.
  const StallWatch near_the_end{100, 598};
  for (const Case c : {Case{120, 0.2, true, 599}, Case{149, 0.9, true, 599}, Case{40, 0, true, 599},
                       Case{150, 0, true, 0}, Case{120, 1, true, 0}, Case{120, 0, false, 0}}) {
    SCOPED_TRACE(testing::Message() << c.x << " at " << c.speed << (c.gas ? " gas" : ""));
    const StallWatch w = stall_step(near_the_end, c.x, c.speed, c.gas);
    EXPECT_EQ(w.frames, c.frames);
    EXPECT_FALSE(stalled(w));
    if (c.frames == 0) {
      EXPECT_DOUBLE_EQ(w.x, c.x);
    }
  }
  EXPECT_TRUE(stalled(stall_step(stall_step(near_the_end, 100, 0, true), 100, 0, true)));
}

TEST(CarRules, Needles) {
  // The speedometer eases by a fifth and never passes -28, however fast.
  EXPECT_DOUBLE_EQ(speedometer_step(207, 0), 207);
  EXPECT_DOUBLE_EQ(speedometer_step(207, 20), 207 + (207 - 117.5 - 207) * 0.2);
  double a = 207;
  for (int i = 0; i < 200; ++i) a = speedometer_step(a, 40);
  EXPECT_DOUBLE_EQ(a, -28);
  EXPECT_DOUBLE_EQ(speedometer_step(-28, 80), -28);

  EXPECT_DOUBLE_EQ(tachometer_step(1, true, false), 0);
  EXPECT_DOUBLE_EQ(tachometer_step(100, true, true), 98);
  EXPECT_DOUBLE_EQ(tachometer_step(100, false, true), 99);
  EXPECT_DOUBLE_EQ(tachometer_step(90, false, true), 91);
  EXPECT_DOUBLE_EQ(tachometer_step(179, false, false), 180);

  EXPECT_DOUBLE_EQ(fuel_needle(100), 110);
  EXPECT_DOUBLE_EQ(fuel_needle(0), -52);
}

TEST(CarRules, EnginePitch) {
  core::StateStore state;  // the engine sound reaches the (empty) platform record
  EXPECT_DOUBLE_EQ(countdown_pitch(180), 0);
  EXPECT_DOUBLE_EQ(countdown_pitch(0), 2.5 * (1 - 1.0 / 180));
  EXPECT_DOUBLE_EQ(pitch_step(1, 0), 1);
  EXPECT_DOUBLE_EQ(pitch_step(1, 2), 1.1);
  // A pitch of 0 never reaches the sound engine.
  EngineSound silent;
  silent.set_pitch(countdown_pitch(180));
  EXPECT_DOUBLE_EQ(silent.pitch(), 0);
  EXPECT_DOUBLE_EQ(silent.applied_pitch(), kEngineMinimumPitch);
}

}  // namespace
}  // namespace br::race
