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

/// The fuel change of one frame: `consumption` (negative), ×50 for a fast burn (the developer
/// key, or a stalled car), ×0.5 when no pedal counts as pressed.
double fuel_burn(double consumption, bool pedal_pressed, bool fast_burn);

/// Whether a car held on the gas still gets anywhere: the x it last moved on from and the
/// frames since that it has stood still.
struct StallWatch {
  double x = 0;
  int frames = 0;
};
/// One frame of the watch at the car's x and speed (px/frame): with the gas held, a car standing
/// still (under 1 px/frame) short of 50 px past the watch's x adds a frame; anything else (no
/// gas, moving, or on past those 50 px) starts the watch again at x.
StallWatch stall_step(StallWatch watch, double x, double speed, bool gas_held);
/// Stalled: the gas held for 10 s (600 frames) with the car standing still. A stalled car's tank
/// drains at the developer key's rate (a full tank in about two seconds), so the race ends
/// through the empty tank's window instead of a minute and a half of waiting; a car that moves
/// again burns at its own rate once more.
bool stalled(const StallWatch& watch);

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
