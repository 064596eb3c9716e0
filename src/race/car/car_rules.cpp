#include "race/car/car_rules.h"

#include <algorithm>
#include <cmath>

namespace br::race {

double wrap_rotation(double rotation) {
  double a = std::fmod(rotation, 360.0);
  if (a > 180) a -= 360;
  if (a < -180) a += 360;
  return a;
}

bool upside_down_rotation(double rotation) {
  const double r = std::fabs(std::fmod(rotation, 360.0));
  return r > 120 && r < 260;
}

bool crash_wrecks(int counter, double speed, bool player) {
  const int limit = player ? 90 : 180;
  const int still_limit = player ? 30 : 60;
  return counter > limit || (counter > still_limit && speed <= 2);
}

DriverDecision computer_driver(const DriverInput& in) {
  const double a = wrap_rotation(in.rotation);
  DriverDecision out;
  out.bot_state = in.bot_state;
  if (in.flight_time > 10) {
    // In the air: brake turns the nose down, gas turns it up.
    out.action = a < -30 ? DriverAction::back_gas : a > 30 ? DriverAction::gas : DriverAction::motors_off;
    return out;
  }
  switch (in.bot_state) {
    case 0:
      out.action = DriverAction::gas;
      if (in.grounded && !in.grounded_all && a < -50) {
        out.bot_state = 1;
        out.then_motors_off = true;
      }
      break;
    case 1:
      out.action = in.grounded && a < -56 ? DriverAction::back_gas : DriverAction::motors_off;
      if (in.grounded_all) out.bot_state = 0;
      break;
    default:
      out.action = DriverAction::nothing;
      break;
  }
  return out;
}

double fuel_burn(double consumption, bool pedal_pressed, bool burn_key) {
  double c = consumption;
  if (burn_key) c *= 50;
  if (!pedal_pressed) c *= 0.5;
  return c;
}

double speedometer_step(double angle, double speed) {
  const double target = 207 - 235 * speed / 40;
  return std::clamp(angle + (target - angle) * 0.2, -28.0, 207.0);
}

double tachometer_step(double angle, bool gas, bool brake) {
  if (gas) return std::max(angle - 2, 0.0);
  if (brake) return angle > 90 ? angle - 1 : angle + 1;
  return std::min(angle + 2, 180.0);
}

double fuel_needle(double fuel) { return -52 + 162 * fuel / 100; }

double countdown_pitch(double tachometer_angle) {
  return 2.5 * (1 - std::clamp(tachometer_angle, 1.0, 180.0) / 180);
}

double pitch_step(double pitch, double p) { return pitch + (1 + 0.5 * p - pitch) * 0.1; }

}  // namespace br::race
