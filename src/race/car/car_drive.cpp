// What a car does each frame: pedals or the computer driver, nitro, extra gravity, the engine
// pitch, the player's distance, fuel and needles, and the driver figure's clips.
#include <algorithm>
#include <cmath>

#include "platform/app/platform.h"
#include "platform/audio/engine.h"
#include "platform/input/input.h"
#include "platform/physics/units.h"
#include "platform/physics/world.h"
#include "race/car/car_driver.h"
#include "race/car/car_rules.h"
#include "race/car/car_tire.h"
#include "race/car/race_car.h"
#include "race/scene/race_state.h"
#include "runtime/main_controller.h"
#include "runtime/runtime_state.h"
#include "runtime/sound_manager.h"

namespace br::race {
namespace {

// The nitro flame comes out at this direction from the car's centre (degrees anticlockwise from
// the nose, at rotation 0) and this far from it (px at scale 1).
constexpr double kNitroFlameDirDeg = 185;
constexpr double kNitroFlameReachPx = 192;

// Driven-wheel spin (degrees per second) that raises the engine pitch by one spin unit.
constexpr double kPitchSpinDegPerSec = 1500;

// Below this speed an empty tank stops the player's car (px/frame).
constexpr double kStoppedPxPerFrame = 1;

// The driver figure starts its riding clip above this speed (px/frame) after this many frames
// in the air; the clip runs at double speed up to kRideClipFastUntilFrame, then holds past
// kRideClipHoldAfterFrame while the car is in the air (clip frames).
constexpr double kRideClipSpeedPxPerFrame = 15;
constexpr int kRideClipFlightFrames = 20;
constexpr double kRideClipFastUntilFrame = 18;
constexpr double kRideClipHoldAfterFrame = 17;

// Desktop developer keys: the velocity change of one press (px/frame; a rival's right nudge with
// shift is smaller), and the hop: impulse and spin per unit of mass, applied this far below the
// centre (px).
constexpr double kDevNudgePxPerFrame = 20;
constexpr double kDevRivalShiftNudgePxPerFrame = 15;
constexpr double kDevHopImpulsePerMass = 10;
constexpr double kDevHopSpinPerMass = 10;
constexpr double kDevHopOffsetPx = 10;

bool countdown_runs() { return race_state().now_countdown > 0; }

// False off the desktop or without input, so callers can combine it with the pedal flags on any
// platform.
bool desktop_key(input::Key key) {
  const app::Platform& p = app::platform();
  return p.os == sdk::Os::desktop && p.input && p.input->held(key);
}

bool desktop_key_pressed(input::Key key) {
  const app::Platform& p = app::platform();
  return p.os == sdk::Os::desktop && p.input && p.input->pressed(key);
}

}  // namespace

void race_car::func_press_gas() {
  if (countdown_runs() || !world_alive()) return;
  // The torque changes sign as soon as one wheel is off the ground. The computer driver relies on
  // this when it answers a nose-down angle in the air with gas.
  phys_world->apply_torque(body, grounded_all ? air_control_force : -air_control_force);
  for (size_t i = 0; i < 2; ++i) {
    if (!config.whells[i].active) continue;
    phys_world->set_motor_enabled(whells_joints[i], true);
    phys_world->set_motor_speed(whells_joints[i], motor_speed_forward);
  }
}

void race_car::func_press_back_gas() {
  if (countdown_runs() || !world_alive()) return;
  // A rival with a wheel on the ground gets only the motor; the player's car gets the turning
  // torque there too.
  if (!grounded || is_player) phys_world->apply_torque(body, air_control_force);
  for (size_t i = 0; i < 2; ++i) {
    if (!config.whells[i].active) continue;
    phys_world->set_motor_enabled(whells_joints[i], true);
    phys_world->set_motor_speed(whells_joints[i], motor_speed_backwards);
  }
}

void race_car::func_disable_motors() {
  if (!world_alive()) return;
  for (auto& j : whells_joints) phys_world->set_motor_enabled(j, false);
}

// Shared by the wreck and the empty tank. The motors must go off here, because move_lock makes
// drive_step return before it reaches them. Clearing check_crash also ends the upside-down count
// and freezes the player's distance.
void race_car::stop_car() {
  check_crash = false;
  move_lock = true;
  gas_pedal_press = back_gas_press = false;
  func_disable_motors();
  if (is_player) {
    race_state().allow_fuel_sound = false;
    if (audio::Engine* engine = runtime::sound_engine(); engine && engine->has_sound_file("snd_low_fuel"))
      engine->stop(engine->sound("snd_low_fuel"));
  }
}

// The order matters: drive_step sets pedal_pressed, which player_step needs for the fuel burn.
// sound_step runs before player_step, so the countdown pitch follows the needle as the previous
// frame left it.
void race_car::on_step() {
  if (runtime::runtime_state().now_paused || !config_ok) return;
  drive_step();
  nitro_step();
  if (gravitational_pull_power > 0 && world_alive()) {
    phys::Vec2 v = phys_world->velocity(body);
    // Added every frame on top of the world's own motion; y grows downward, so a positive power
    // pulls the car down.
    phys_world->set_velocity(body, {v.x, v.y + gravitational_pull_power});
  }
  sound_step();
  if (is_player) player_step();
  driver_animation_step();
  developer_keys();
}

void race_car::drive_step() {
  // Reset before the lock check, so a locked car burns fuel at the rate for no pedal.
  pedal_pressed = false;
  if (move_lock) return;
  if (AI) {
    // The grounded flags and flight_time were gathered in the last on_end_step, so the decision
    // rests on the previous frame's contacts.
    const DriverDecision d = computer_driver({rotation(), flight_time, grounded, grounded_all, bot_state});
    switch (d.action) {
      case DriverAction::gas:
        func_press_gas();
        break;
      case DriverAction::back_gas:
        func_press_back_gas();
        break;
      case DriverAction::motors_off:
        func_disable_motors();
        break;
      case DriverAction::nothing:
        break;
    }
    // Undoes only the motors: the torque from func_press_gas has already been applied to the body.
    if (d.then_motors_off) func_disable_motors();
    bot_state = d.bot_state;
    return;
  }
  // Gas wins when both pedals are held. An empty tank fails both tests and falls through to motors
  // off.
  if ((gas_pedal_press || desktop_key(input::Key::right)) && fuel > 0) {
    pedal_pressed = true;
    func_press_gas();
  } else if ((back_gas_press || desktop_key(input::Key::left)) && fuel > 0) {
    pedal_pressed = true;
    func_press_back_gas();
  } else {
    func_disable_motors();
  }
}

void race_car::nitro_step() {
  if (nitro_counter <= 0) return;
  const phys::Vec2 p = position();
  // The flame's direction is anticlockwise and the rotation clockwise, so the rotation is
  // subtracted. At rotation 0 and scale 1 the flame sits about 191 px behind the centre and 17 px
  // below it.
  const double dir = phys::deg_to_rad(kNitroFlameDirDeg - rotation());
  const double reach = kNitroFlameReachPx * scale;
  if (nitro_particle)
    particles.create_particles(p.x + std::cos(dir) * reach, p.y - std::sin(dir) * reach, nitro_particle, 1);
  if (world_alive()) {
    const phys::Vec2 v = phys_world->velocity(body);
    // The push goes along the world's x axis whatever way the car is turned, and leaves the
    // vertical speed alone.
    phys_world->set_velocity(body, {v.x + nitro_power * runtime::runtime_state().coef_framerate, v.y});
  }
  --nitro_counter;
}

void race_car::sound_step() {
  const phys::Vec2 p = position();
  engine.move(p.x, p.y);
  if (is_player) {
    if (audio::Engine* e = runtime::sound_engine()) e->set_listener_position(p.x, p.y);
  }
  double spin = 0;
  int driven = 0;
  // A locked car skips the wheels, so its mean spin is 0 and the pitch eases back to idle.
  if (!move_lock && world_alive()) {
    for (size_t i = 0; i < 2; ++i) {
      car_tire* tire = whells_objects[i].get();
      if (!config.whells[i].active || !tire) continue;
      // The absolute value lets reversing raise the pitch as well. One driven wheel at 3000
      // degrees per second gives 2 units, a target pitch of 2; from pitch 1 this frame reaches
      // 1.1.
      spin += std::fabs(phys_world->angular_velocity(tire->body)) / kPitchSpinDegPerSec;
      ++driven;
    }
  }
  const double pm = driven > 0 ? spin / driven : 0;
  if (is_player && countdown_runs()) {
    // Needle at 180 gives pitch 0, at 90 gives 1.25.
    engine.set_pitch(countdown_pitch(race_state().tachometer_angle));
  } else {
    engine.set_pitch(pitch_step(engine.pitch(), pm));
  }
}

void race_car::player_step() {
  RaceState& rs = race_state();
  const phys::Vec2 p = position();
  // In race type 0 this is the distance left to the finish arch, otherwise the distance covered
  // since the start, never below 0.
  if (check_crash) {
    if (runtime::runtime_state().player_entered_type_race == 0) {
      meters = std::floor((rs.finish_arch_x - p.x) / phys::kPixelsPerMetre);
    } else {
      meters = std::max(std::floor((p.x - rs.player_start_x) / phys::kPixelsPerMetre), 0.0);
    }
  }
  const bool gas_held = pedal_pressed && (gas_pedal_press || desktop_key(input::Key::right));
  // During the countdown the watch starts again each frame, so holding the gas at the start line
  // does not count toward a stall.
  stall = stall_step(stall, p.x, speed(), gas_held && check_crash && !countdown_runs());
  if (!countdown_runs()) {
    const bool fast_burn = desktop_key(input::Key::p) || stalled(stall);
    // The consumption is negative, so the burn is added. The floor makes an empty tank exactly 0,
    // which the comparison below depends on.
    fuel = std::max(fuel + fuel_burn(fuel_consumption, pedal_pressed, fast_burn), 0.0);
  }
  // Only horizontal speed counts, so a car still rolling on an empty tank may coast on. stop_car
  // clears check_crash, which keeps the window from opening again on the next frame.
  if (fuel == 0 && check_crash && std::fabs(velocity().x) < kStoppedPxPerFrame) {
    stop_car();
    player_destroyed = true;
    runtime::stop_physics();
    if (audio::Engine* e = runtime::sound_engine()) e->pause_all();
    if (rs.hooks.open_no_fuel_window) rs.hooks.open_no_fuel_window();
  }
  rs.speedometer_angle = speedometer_step(rs.speedometer_angle, speed());
  rs.tachometer_angle = tachometer_step(rs.tachometer_angle, gas_pedal_press, back_gas_press);
  rs.fuel_indicator_angle = fuel_needle(fuel);
}

void race_car::driver_animation_step() {
  car_driver* figure = driver.get();
  if (!figure) return;
  if (figure->animation == "idle") {
    if (speed() > kRideClipSpeedPxPerFrame && flight_time > kRideClipFlightFrames) figure->play("action_rides");
    // A lower place number means the car moved up: from 3 to 2 gives -1. When both conditions
    // hold, this clip replaces the riding clip just started.
    if (race_place - previous_place < 0) figure->play("overtaking");
  } else if (figure->animation == "action_rides") {
    const double frame = figure->player.frame();
    // Speed 2 rushes to frame 18; from there the clip freezes while the car is in the air and
    // plays out at normal speed once a wheel is down.
    if (frame < kRideClipFastUntilFrame) {
      figure->player.set_speed(2);
    } else if (grounded) {
      figure->player.set_speed(1);
    } else if (frame > kRideClipHoldAfterFrame) {
      figure->player.set_speed(0);
    }
  }
}

// Called from on_step with no player check, so one press moves the rivals too. With shift, numpad
// 6 gives them 15 against the player's 20.
void race_car::developer_keys() {
  if (app::platform().os != sdk::Os::desktop || !world_alive()) return;
  phys::Vec2 v = phys_world->velocity(body);
  const bool shift = app::platform().input && app::platform().input->modifiers.shift;
  if (desktop_key_pressed(input::Key::numpad4)) v.x -= kDevNudgePxPerFrame;
  if (desktop_key_pressed(input::Key::numpad6))
    v.x += shift && !is_player ? kDevRivalShiftNudgePxPerFrame : kDevNudgePxPerFrame;
  if (desktop_key_pressed(input::Key::numpad8)) v.y -= kDevNudgePxPerFrame;
  if (desktop_key_pressed(input::Key::numpad2)) v.y += kDevNudgePxPerFrame;
  phys_world->set_velocity(body, v);
  if (desktop_key_pressed(input::Key::alt)) {
    // Scaling by mass gives light and heavy cars the same hop.
    const double mass = phys_world->mass(body);
    const phys::Vec2 p = phys_world->position(body);
    phys_world->apply_impulse(body, {0, -kDevHopImpulsePerMass * mass}, {p.x, p.y + kDevHopOffsetPx});
    phys_world->apply_angular_impulse(body, kDevHopSpinPerMass * mass);
  }
}

void race_car::on_end_step() {
  bool any = false, all = true;
  int least = -1;
  for (auto& w : whells_objects) {
    car_tire* tire = w.get();
    if (!tire) continue;
    any = any || tire->grounded;
    all = all && tire->grounded;
    // The smallest value wins, with -1 meaning no wheel seen yet. Wheels at 12 and 0 frames give
    // 0, so the car counts as airborne only when both have been off the ground.
    least = least < 0 ? tire->flight_time : std::min(least, tire->flight_time);
  }
  grounded = any;
  if (grounded) jump_rotate = false;
  grounded_all = all;
  flight_time = std::max(least, 0);
  const phys::Vec2 p = position();
  x = p.x;
  y = p.y;
  if (is_player) {
    race_state().car_pos_x = p.x;
    race_state().car_pos_y = p.y;
  }
  // Kept for the next driver_animation_step, which sees an overtake as the difference from
  // race_place.
  previous_place = race_place;
  particles.step();
}

void race_car::collision_with_terrain() {
  ground_col = true;
  alarms[1] = 5;
  for (auto& w : whells_objects) {
    // A body resting on terrain is not in flight even with its wheels up; zeroing their counters
    // keeps the computer driver out of its air steering. The wheels' grounded flags stay as they
    // are.
    if (car_tire* tire = w.get()) tire->flight_time = 0;
  }
}

}  // namespace br::race
