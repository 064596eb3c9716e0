#pragma once
// The per-frame rules of a car as plain functions of numbers: the upside-down test and the
// wreck thresholds, the computer driver, fuel burn, the HUD needles and the engine pitch.
// Angles are degrees clockwise on screen (a car with its nose up has a negative rotation).

namespace br::race {

/// Rotation wrapped into -180..180 degrees.
double wrap_rotation(double rotation);

/// True when the car has turned more than 120 and less than 260 degrees from upright, either
/// way round: r = |remainder of rotation / 360| (sign of the rotation), 120 < r < 260.
bool upside_down_rotation(double rotation);

/// True when `crash_counter` upside-down contacts wreck the car: the player's car beyond 90, or
/// beyond 30 at a speed of at most 2 px/frame; a rival beyond 180, or 60 when nearly still.
bool crash_wrecks(int crash_counter, double speed, bool player);

/// What the computer driver does this frame.
enum class DriverAction { gas, back_gas, motors_off, nothing };

struct DriverInput {
  double rotation = 0;        ///< the car's rotation, degrees (any range)
  int flight_time = 0;        ///< least frames since a wheel touched the ground
  bool grounded = false;      ///< some wheel touched
  bool grounded_all = false;  ///< every wheel touched
  int bot_state = 0;          ///< 0 drive, 1 recover from nose-up, 2 idle
};

struct DriverDecision {
  DriverAction action = DriverAction::nothing;
  bool then_motors_off = false;  ///< the motors go off after the action (entering recovery)
  int bot_state = 0;             ///< the state for the next frame
};

/// One frame of the computer driver.
DriverDecision computer_driver(const DriverInput& in);

/// The fuel change of one frame: `consumption` (negative), ×50 with the developer key, ×0.5
/// when no pedal counts as pressed.
double fuel_burn(double consumption, bool pedal_pressed, bool burn_key);

/// Speedometer needle after one frame at `speed` px/frame: eased by 0.2 toward
/// 207 - 235 × speed / 40, clamped to -28..207.
double speedometer_step(double angle, double speed);
/// Tachometer needle after one frame: -2 (to 0) with the gas, 1 toward 90 with the brake,
/// else +2 (to 180).
double tachometer_step(double angle, bool gas, bool brake);
/// Fuel needle for a fuel level 0..100.
double fuel_needle(double fuel);

/// Engine pitch during the countdown, from the tachometer needle (0 with the needle at rest;
/// the sound engine gets a small positive floor instead).
double countdown_pitch(double tachometer_angle);
/// Engine pitch after one frame: eased by 0.1 toward 1 + 0.5 × p (p: mean driven-wheel spin
/// / 1500 degrees per second).
double pitch_step(double pitch, double p);

}  // namespace br::race
