#pragma once
// race_car: a car in a race, the player's or a computer-driven rival's. Its on-create builds
// the body, the two wheels on sprung motor joints, the engine sound and the nitro particles
// from `car_info` (see car_build.cpp); each frame it turns pedals or the computer driver into
// wheel motors and body torques, pushes nitro and extra gravity, burns the player's fuel,
// drives the HUD needles and the engine pitch, animates its driver and counts upside-down
// contacts to a wreck (car_drive.cpp, car_crash.cpp).
#include <array>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/particle_system.h"
#include "platform/engine/engine.h"
#include "platform/gfx/types.h"
#include "platform/physics/handles.h"
#include "race/car/car_config.h"
#include "race/car/car_rules.h"
#include "race/car/engine_sound.h"
#include "race/car/tuning.h"

namespace br::ui {
class text_drawer;
}
namespace br::phys {
class World;
}

namespace br::race {

class car_tire;
class car_driver;

class race_car : public engine::Entity {
  BR_ENTITY_TYPE(race_car, engine::Entity)
  static void entity_vars(engine::Vars<race_car>& v);

  // --- built from the configuration ---
  nlohmann::json car_info;  ///< the car_config record
  CarConfig config;         ///< car_info checked and typed
  bool config_ok = false;   ///< false: the record was refused and the car has no body
  int driver_ind = 0;
  double driver_len = 0, driver_dir = 0;
  engine::Handle<car_driver> driver;
  std::array<engine::Handle<car_tire>, 2> whells_objects;
  std::array<phys::JointId, 2> whells_joints{};
  phys::BodyId body;
  phys::ShapeId body_shape;
  bool is_player = false;  ///< made while spawn_player_car was true

  // --- tuning ---
  double motor_torque = 0, motor_speed_forward = 0, motor_speed_backwards = 0;
  double nitro_max_time = 0, nitro_power = 0, fuel_consumption = 0;
  double gravitational_pull_power = 0, air_control_force = 0;
  double wheel_friction = 0, wheel_damping_ratio = 0, center_gravity = 0;

  // --- images ---
  gfx::ImageId body_image = 0, wheel_image = 0, nitro_image = 0;
  double scale = 0.6;

  // --- driving state ---
  bool AI = false;
  bool move_lock = false;
  int bot_state = 0;
  bool gas_pedal_press = false, back_gas_press = false;
  bool check_crash = true;
  double fuel = 100;
  double meters = 0;
  std::string nickname;
  int finish_place = -1;
  bool added_to_finnalist = false;
  int race_place = 0, previous_place = 0;
  bool grounded = false, grounded_all = true, ground_col = false;
  int flight_time = 0;
  int crash_counter = 0;
  int nitro_counter = 0;
  bool jump_rotate = false;
  bool player_destroyed = false, bot_destroyed = false;
  bool draw_place_and_nickname = false;
  /// A pedal counted as pressed in the last update (fuel burns at half rate without).
  bool pedal_pressed = false;
  /// The player's car with the gas held: how long it has not moved on (stuck in a dip or below
  /// a wall it cannot climb), which drains the tank.
  StallWatch stall;

  // --- sound, particles, labels ---
  EngineSound engine;
  anim::ParticleSystem particles;
  std::shared_ptr<const anim::ParticleType> nitro_particle;
  engine::Handle<ui::text_drawer> nickname_label;
  /// Opacity of the place and nickname labels: a label that would overlap a nearer car's fades.
  double label_alpha = 1;

  // --- actions ---
  /// Ends the car's driving: crash checks off, input locked, pedals and motors off, the HUD's
  /// fuel alarm off and the low-fuel sound stopped.
  void stop_car();
  /// Gas: body torque (+ when every wheel is grounded, - otherwise) and driven motors forward.
  void func_press_gas();
  /// Brake: body torque + in the air (always for the player's car), driven motors backward.
  void func_press_back_gas();
  /// Every wheel motor off.
  void func_disable_motors();
  /// A contact of the body with a road, stone bridge or plank: the upside-down count.
  void collision_with_ground();
  /// A contact of the body with a ground shape.
  void collision_with_terrain();

  // --- reading the body ---
  double rotation() const;  ///< degrees clockwise
  double speed() const;     ///< px/frame
  phys::Vec2 velocity() const;
  phys::Vec2 position() const;
  /// True for the player's car (spawned as the player's).
  bool player() const { return is_player; }

  void on_create() override;
  void on_alarm(int index) override;
  void on_step() override;
  void on_end_step() override;
  void on_draw() override;
  /// The place and nickname labels, in the late draw so the arches' front posts never cover them.
  void on_draw_end() override;
  void on_destroy() override;
  void on_clean_up() override;
  void on_scene_end() override;

 protected:
  /// Steps 2 to 9 of building: defaults, particles, images, body, tuning, wheels, sound.
  void build_car();
  void drive_step();
  void nitro_step();
  void sound_step();
  void player_step();
  void driver_animation_step();
  void developer_keys();
  void wreck();
  void release_physics();
  void release_joints();
  void make_nickname_label();
  std::string nickname_or_index() const;
  /// True while the world the car was built in is still the race's world.
  bool world_alive() const;

 public:
  /// The world the car's bodies live in (null: none).
  phys::World* phys_world = nullptr;
};

/// The player's car's drawing depth; the rivals' lie just behind it, and decorations drawn nearer
/// than this stand in front of every car.
inline constexpr double kPlayerCarDepth = -60;
/// How far above its centre a car draws its nickname and its place label, px.
inline constexpr double kNicknameLabelRisePx = 80;
inline constexpr double kPlaceLabelRisePx = 120;

/// A label a car draws over itself (its nickname, its place): a hidden screen-layer text with
/// the race labels' dark outline, at most 300 px wide, its picture made at once.
engine::Handle<ui::text_drawer> create_car_label(engine::Runtime& rt, double x, double y, double depth,
                                                 const std::string& text, gfx::Colour colour, double letter_height);

}  // namespace br::race
