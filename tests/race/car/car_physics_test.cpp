/*
 * Drives cars on the flat test road and checks how they rest, accelerate, wreck, burn fuel and
 * stall. A test makes a car through the fixture, sets its pedal, fuel or pose, steps the world and
 * reads the outcome from the car; the build test inspects a new car without stepping. Loops over
 * several cars destroy each one before making the next. Hooks that count into local variables are
 * set back to null at the end, since they refer to those locals.
 */
#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include "race/car/car_fixture.h"
#include "race/car/car_tire.h"
#include "race/scene/race_camera.h"
#include "race/scene/race_state.h"

namespace br::race::test {
namespace {

TEST_F(CarWorldTest, PlayerAndRivalRestOnTheRoad) {
  for (bool player : {true, false}) {
    car_universal* car = make_car(0, player, player ? 0 : 2000);
    ASSERT_TRUE(car && car->config_ok);
    car->move_lock = !player;  // a rival that does not drive
    step(180, false);
    EXPECT_LT(std::fabs(car->velocity().x), 0.05) << player;
    EXPECT_LT(std::fabs(car->rotation()), 1.0) << player;
    EXPECT_TRUE(car->grounded_all) << player;
    // The wheels stand on the road, whatever their group, and the springs keep the body clear.
    EXPECT_GT(car->position().y, kRoadY - 63.6) << player;
    // With the road at 300 the origin must rest between 236.4 and 244.4. Smaller y is higher up,
    // so the upper bound is how far the springs may sink.
    EXPECT_LT(car->position().y, kRoadY - 63.6 + 8) << player;
    car->destroy();
  }
}

TEST_F(CarWorldTest, GasDrivesForwardWithoutFlipping) {
  car_universal* car = make_car(0, true);
  ASSERT_TRUE(car);
  step(30, false);
  car->gas_pedal_press = true;
  double worst_tilt = 0;
  for (int i = 0; i < 300; ++i) {
    step(1, false);
    // Taken on every frame, because a car that flips right over could be level again by the last
    // one.
    worst_tilt = std::max(worst_tilt, std::fabs(car->rotation()));
  }
  EXPECT_GT(car->position().x, 1500);
  EXPECT_GT(car->velocity().x, 5);
  EXPECT_LT(worst_tilt, 30);
  EXPECT_LT(car->fuel, 100);
}

TEST_F(CarWorldTest, EveryModelIsClearlyFasterAtLevelTwenty) {
  for (int model = 0; model < 8; ++model) {
    double distance[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
      car_universal* car = make_car(model, true, 0, k == 0 ? 1 : 20);
      ASSERT_TRUE(car && car->config_ok) << model;
      step(20, false);
      car->gas_pedal_press = true;
      double worst_tilt = 0;
      for (int i = 0; i < 240; ++i) {
        step(1, false);
        worst_tilt = std::max(worst_tilt, std::fabs(car->rotation()));
      }
      // The car started at x 0, so its position is the distance driven.
      distance[k] = car->position().x;
      EXPECT_LT(worst_tilt, 30) << "model " << model << " level " << (k == 0 ? 1 : 20);
      car->destroy();
      step(1, false);
    }
    EXPECT_GT(distance[1], distance[0] * 1.2) << "model " << model;
    std::printf("model %d: %.0f px at level 1, %.0f px at level 20 in 4 s\n", model, distance[0], distance[1]);
  }
}

TEST_F(CarWorldTest, UpsideDownCarIsWreckedAfterItsContactCount) {
  struct Case {
    bool player;
    double angle;
    bool sliding;    // kept above 2 px/frame
    // One more than the count that is still harmless: 30 slow or 90 fast for the player, 60 or 180
    // for a rival.
    int wrecked_at;  // 0: never within the run
  };
  const Case cases[] = {
      {true, 180, false, 31},   {true, 180, true, 91}, {false, 180, false, 61},
      {false, -180, true, 181}, {true, 0, false, 0},   {false, 0, true, 0},
  };
  int wrecks_reported = 0;
  race_state().hooks.player_wrecked = [&] { ++wrecks_reported; };
  int expected_reports = 0;
  for (const Case& c : cases) {
    car_universal* car = make_car(0, c.player);
    ASSERT_TRUE(car);
    car->move_lock = true;
    // An overturned car is lifted 30 px so that it drops onto the road instead of being turned
    // into it.
    turn_car(*car, c.angle, c.angle == 0 ? 0 : 30);
    for (int i = 0; i < 400 && car->check_crash; ++i) {
      // Set again before each step, as friction with the road would slow the car below the limit
      // of 2. The vertical speed is kept so that the car still falls and stays in contact.
      if (c.sliding) world().set_velocity(car->body, {4, world().velocity(car->body).y});
      step(1, false);
    }
    if (c.wrecked_at == 0) {
      EXPECT_TRUE(car->check_crash) << c.player << " " << c.angle;
      // An upright car stands on its wheels for all 400 frames without a single contact being
      // counted.
      EXPECT_EQ(car->crash_counter, 0);
    } else {
      EXPECT_FALSE(car->check_crash) << c.player << " " << c.angle;
      EXPECT_EQ(car->crash_counter, c.wrecked_at) << c.player << " " << c.angle << " " << c.sliding;
      EXPECT_EQ(car->player_destroyed, c.player);
      EXPECT_EQ(car->bot_destroyed, !c.player);
      // Only the player's wreck calls the hook, so the six cases should report two.
      expected_reports += c.player ? 1 : 0;
    }
    car->destroy();
    step(1, false);
  }
  EXPECT_EQ(wrecks_reported, expected_reports);
  race_state().hooks.player_wrecked = nullptr;
}

TEST_F(CarWorldTest, FuelBurnsAtItsRates) {
  struct Case {
    bool gas;
    bool countdown;
    double per_frame;
  };
  const double c = -0.018;  // car 0's consumption
  for (const Case k : {Case{true, false, c}, {false, false, c / 2}, {true, true, 0}}) {
    car_universal* car = make_car(0, true);
    ASSERT_TRUE(car);
    ASSERT_DOUBLE_EQ(car->fuel_consumption, c);
    race_state().now_countdown = k.countdown ? 1000 : 0;
    car->gas_pedal_press = k.gas;
    step(60, false);
    // After 60 frames the tank holds 98.92 with the gas held, 99.46 without it, and still 100
    // during the countdown, even with the gas held.
    EXPECT_NEAR(car->fuel, 100 + 60 * k.per_frame, 1e-9) << k.gas << k.countdown;
    car->destroy();
    step(1, false);
  }
  race_state().now_countdown = 0;
}

TEST_F(CarWorldTest, EmptyTankStopsThePlayerOnceNearlyStill) {
  int windows = 0;
  race_state().hooks.open_no_fuel_window = [&] { ++windows; };
  car_universal* car = make_car(0, true);
  ASSERT_TRUE(car);
  car->gas_pedal_press = true;
  step(120, false);
  // Less than the 0.018 burnt in one frame, so the next step would go below zero; the tank has to
  // stop at exactly 0.
  car->fuel = 0.001;
  step(1, false);
  EXPECT_EQ(car->fuel, 0);
  EXPECT_TRUE(car->check_crash);  // still rolling
  EXPECT_EQ(windows, 0);
  // An empty tank does not end the race while the car still rolls. It gets up to 2400 frames, 40
  // seconds, to slow down.
  ASSERT_TRUE(step_until([&] { return !car->check_crash; }, 2400, false));
  EXPECT_TRUE(car->player_destroyed);
  EXPECT_TRUE(car->move_lock);
  EXPECT_EQ(windows, 1);
  race_state().hooks.open_no_fuel_window = nullptr;
}

TEST_F(CarWorldTest, AStalledCarDrainsItsTankAndEndsTheRaceWithinSecondsNotMinutes) {
  // Against a wall it cannot pass, the gas held: ten seconds standing still, then the tank
  // drains in about two and the empty tank's window opens. On an open road the same car burns
  // at its own rate.
  constexpr int kStallFrames = 600;
  // 840 frames: 600 standing still, and 240 for reaching the wall and draining the tank.
  constexpr int kWindowWithinFrames = 14 * 60;
  for (const bool walled : {true, false}) {
    SCOPED_TRACE(walled ? "against a wall" : "open road");
    int windows = 0;
    race_state().hooks.open_no_fuel_window = [&] { ++windows; };
    car_universal* car = make_car(0, true);
    ASSERT_TRUE(car);
    if (walled) runtime().create<back_wall>(car->x + 250, car->y, 0);
    int frames = 0;
    for (; frames < kWindowWithinFrames && windows == 0; ++frames) {
      car->gas_pedal_press = true;
      step(1, false);
      // Frame 570, before the stall limit can have been reached. At the normal rate about 10 units
      // are gone by now, so more than 80 shows that the fast drain has not begun.
      if (frames == kStallFrames - 30) {
        EXPECT_GT(car->fuel, 80) << "drained before the car stood for 10 s";
      }
    }
    EXPECT_EQ(windows, walled ? 1 : 0);
    if (!walled) {
      // 840 frames at -0.018 leave 84.88, so a moving car never pays the stall rate.
      EXPECT_NEAR(car->fuel, 100 + kWindowWithinFrames * car->fuel_consumption, 1e-6);
    }
    // The wall has to go along with the car, or the open road run would meet it as well.
    runtime().for_each([](engine::Entity& e) {
      if (e.is<car_universal>() || e.is<back_wall>()) e.destroy();
    });
    step(1, false);
    race_state().hooks.open_no_fuel_window = nullptr;
  }
}

TEST_F(CarWorldTest, BuildFollowsTheRecordAndTuning) {
  car_universal* car = make_car(3, true, 0, 5);
  ASSERT_TRUE(car);
  EXPECT_DOUBLE_EQ(world().mass(car->body), 300);
  EXPECT_NEAR(world().mass_data(car->body).centre.y, car->center_gravity, 1e-5);
  EXPECT_NEAR(world().friction(car->body_shape), 0.05, 1e-6);
  for (size_t i = 0; i < 2; ++i) {
    car_tire* tire = car->whells_objects[i].get();
    ASSERT_TRUE(tire);
    EXPECT_NEAR(world().friction(tire->fixture), car->wheel_friction, 1e-5);
    // Only a driven wheel gets the motor's torque; on the other the limit is 0, so it rolls
    // freely.
    EXPECT_DOUBLE_EQ(world().max_motor_torque(car->whells_joints[i]),
                     car->config.whells[i].active ? car->motor_torque : 0);
  }
  EXPECT_GT(car->wheel_friction, 20.5);
  EXPECT_DOUBLE_EQ(car->air_control_force, 2800);
  // A first-tournament rival of the same model is weaker than a new player's car.
  car_universal* rival = make_car(3, false, 3000);
  ASSERT_TRUE(rival);
  // The rival's levels come from its place in the tournament and not from the upgrade map, so the
  // level written for it by make_car does not count.
  EXPECT_LT(rival->motor_speed_forward, car->motor_speed_forward);
  EXPECT_LT(rival->motor_torque, car->motor_torque);
}

}  // namespace
}  // namespace br::race::test
