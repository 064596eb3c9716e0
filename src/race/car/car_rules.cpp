#include "race/car/car_rules.h"

#include <algorithm>
#include <cmath>

namespace br::race {
namespace {

// Upside down: turned from upright by more than the first and less than the second, degrees.
constexpr double kUpsideDownFromDeg = 120;
constexpr double kUpsideDownToDeg = 260;

// Upside-down ground contacts (about one a frame) that wreck a car, and the fewer that wreck it
// when it is nearly still (at most kNearlyStillPxPerFrame).
constexpr int kPlayerWreckContacts = 90;
constexpr int kRivalWreckContacts = 180;
constexpr int kPlayerStillWreckContacts = 30;
constexpr int kRivalStillWreckContacts = 60;
constexpr double kNearlyStillPxPerFrame = 2;

// The computer driver: frames off the ground after which it steers in the air, the nose angle
// within which the car counts as level in the air, the nose-up angle on one wheel that starts a
// recovery, and the nose-up angle beyond which a recovery brakes (degrees, nose up negative).
constexpr int kAirborneAfterFrames = 10;
constexpr double kAirLevelDeg = 30;
constexpr double kRecoverFromNoseUpDeg = -50;
constexpr double kRecoveryBrakeNoseUpDeg = -56;

// Fuel burn factors: a fast burn (the developer's burn key, a stalled car), and no pedal pressed.
constexpr double kFastBurnFactor = 50;
constexpr double kNoPedalBurnFactor = 0.5;

// A car with the gas held that has stood this still (px/frame) for this many frames without
// coming this far on (px) is stalled; a car that rocks back and forth or creeps up a slope is
// still trying and often gets there.
constexpr double kStillPxPerFrame = 1;
constexpr double kStallProgressPx = 50;
constexpr int kStallFrames = 600;  // 10 s at 60 frames/s

// Speedometer: the needle at speed 0 and its sweep up to kSpeedometerTopPxPerFrame (degrees),
// the share of the way it moves each frame, and its lowest angle.
constexpr double kSpeedometerRestDeg = 207;
constexpr double kSpeedometerSweepDeg = 235;
constexpr double kSpeedometerTopPxPerFrame = 40;
constexpr double kSpeedometerEasePerFrame = 0.2;
constexpr double kSpeedometerLowestDeg = -28;

// Tachometer (degrees, 0 at full revs): the needle's steps per frame with the gas, with the
// brake (toward kTachometerBrakeDeg) and at rest (back to kTachometerRestDeg).
constexpr double kTachometerGasDegPerFrame = 2;
constexpr double kTachometerBrakeDegPerFrame = 1;
constexpr double kTachometerBrakeDeg = 90;
constexpr double kTachometerRestDegPerFrame = 2;
constexpr double kTachometerRestDeg = 180;

// Fuel needle: its angle at an empty tank and its sweep to a full one (kFullTank units).
constexpr double kFuelNeedleEmptyDeg = -52;
constexpr double kFuelNeedleSweepDeg = 162;
constexpr double kFullTank = 100;

// Engine pitch: the highest during the countdown, and the lowest needle angle it reads then;
// the idle pitch, the pitch a unit of wheel spin adds, and the share of the way to the target
// it moves each frame.
constexpr double kCountdownTopPitch = 2.5;
constexpr double kCountdownLowestNeedleDeg = 1;
constexpr double kIdlePitch = 1;
constexpr double kPitchPerSpin = 0.5;
constexpr double kPitchEasePerFrame = 0.1;

}  // namespace

double wrap_rotation(double rotation) {
  double a = std::fmod(rotation, 360.0);
  if (a > 180) a -= 360;
  if (a < -180) a += 360;
  return a;
}

bool upside_down_rotation(double rotation) {
  const double r = std::fabs(std::fmod(rotation, 360.0));
  return r > kUpsideDownFromDeg && r < kUpsideDownToDeg;
}

bool crash_wrecks(int counter, double speed, bool player) {
  const int limit = player ? kPlayerWreckContacts : kRivalWreckContacts;
  const int still_limit = player ? kPlayerStillWreckContacts : kRivalStillWreckContacts;
  return counter > limit || (counter > still_limit && speed <= kNearlyStillPxPerFrame);
}

DriverDecision computer_driver(const DriverInput& in) {
  const double a = wrap_rotation(in.rotation);
  DriverDecision out;
  out.bot_state = in.bot_state;
  if (in.flight_time > kAirborneAfterFrames) {
    // In the air: brake turns the nose down, gas turns it up.
    out.action = a < -kAirLevelDeg  ? DriverAction::back_gas
                 : a > kAirLevelDeg ? DriverAction::gas
                                    : DriverAction::motors_off;
    return out;
  }
  switch (in.bot_state) {
    case 0:
      out.action = DriverAction::gas;
      if (in.grounded && !in.grounded_all && a < kRecoverFromNoseUpDeg) {
        out.bot_state = 1;
        out.then_motors_off = true;
      }
      break;
    case 1:
      out.action = in.grounded && a < kRecoveryBrakeNoseUpDeg ? DriverAction::back_gas : DriverAction::motors_off;
      if (in.grounded_all) out.bot_state = 0;
      break;
    default:
      out.action = DriverAction::nothing;
      break;
  }
  return out;
}

double fuel_burn(double consumption, bool pedal_pressed, bool fast_burn) {
  double c = consumption;
  if (fast_burn) c *= kFastBurnFactor;
  if (!pedal_pressed) c *= kNoPedalBurnFactor;
  return c;
}

StallWatch stall_step(StallWatch watch, double x, double speed, bool gas_held) {
  if (!gas_held || speed >= kStillPxPerFrame || x >= watch.x + kStallProgressPx) return {x, 0};
  return {watch.x, watch.frames + 1};
}

bool stalled(const StallWatch& watch) { return watch.frames >= kStallFrames; }

double speedometer_step(double angle, double speed) {
  const double target = kSpeedometerRestDeg - kSpeedometerSweepDeg * speed / kSpeedometerTopPxPerFrame;
  return std::clamp(angle + (target - angle) * kSpeedometerEasePerFrame, kSpeedometerLowestDeg, kSpeedometerRestDeg);
}

double tachometer_step(double angle, bool gas, bool brake) {
  if (gas) return std::max(angle - kTachometerGasDegPerFrame, 0.0);
  if (brake) {
    return angle > kTachometerBrakeDeg ? angle - kTachometerBrakeDegPerFrame : angle + kTachometerBrakeDegPerFrame;
  }
  return std::min(angle + kTachometerRestDegPerFrame, kTachometerRestDeg);
}

double fuel_needle(double fuel) { return kFuelNeedleEmptyDeg + kFuelNeedleSweepDeg * fuel / kFullTank; }

double countdown_pitch(double tachometer_angle) {
  return kCountdownTopPitch *
         (1 - std::clamp(tachometer_angle, kCountdownLowestNeedleDeg, kTachometerRestDeg) / kTachometerRestDeg);
}

double pitch_step(double pitch, double p) {
  return pitch + (kIdlePitch + kPitchPerSpin * p - pitch) * kPitchEasePerFrame;
}

}  // namespace br::race
