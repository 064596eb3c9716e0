#pragma once
// Upgrade levels and the tuning table ("upgrade_details.csv", one row per car model) turned into
// a car's physics values. Motor speeds are degrees per second clockwise (positive drives a car
// right), torques N·m, nitro and extra gravity px/frame, fuel units per frame.
#include <nlohmann/json.hpp>

namespace br::race {

/// The four upgrade levels: engine (power), wheels, suspension, nitro.
struct UpgradeLevels {
  double engine = 0, wheels = 0, suspension = 0, nitro = 0;
};

/// What the tuning gives a car.
struct CarTuning {
  double motor_torque = 0;              ///< driven wheels' motor torque limit, N·m
  double motor_speed_forward = 0;       ///< wheel motor speed with the gas, degrees/s
  double motor_speed_backwards = 0;     ///< wheel motor speed with the brake, degrees/s
  double wheel_friction = 0;            ///< friction of both wheel shapes
  double wheel_damping_ratio = 0;       ///< damping ratio of both wheel joints
  double nitro_max_time = 0;            ///< seconds of one boost
  double nitro_power = 0;               ///< px/frame added per frame (before coef_framerate)
  double fuel_consumption = 0;          ///< fuel units added per frame (negative)
  double gravitational_pull_power = 0;  ///< px/frame added downward per frame when positive
  double center_gravity = 0;            ///< centre of mass y below the car origin, px
  double air_control_force = 0;         ///< body torque of a pedal, N·m
};

/// Body mass of every car, kg.
inline constexpr double kCarBodyMass = 300;
/// The player's air-control torque, N·m.
inline constexpr double kPlayerAirControl = 2800;

/// Tuning from one table row and the levels; `player` picks the air-control torque. Missing
/// cells read as -1, as the table loader gives for a cell that is no number.
CarTuning tune_car(const nlohmann::json& row, const UpgradeLevels& levels, bool player);

/// The player's levels of a model: entries "0".."3" of car_upgrade_map[model] (1 when missing,
/// clamped to 1..20).
UpgradeLevels player_levels(int model);

/// A rival's levels in a tournament (0..14): 13t, 12t, 15t, 9t with t = tournament / count.
UpgradeLevels rival_levels(double tournament_level, double championship_level_count = 15);

/// The tuning row of a model from the runtime's upgrade_csv_array (null when missing).
nlohmann::json tuning_row(int model);

/// Checks the loaded tuning table (upgrade_csv_array): a cell beyond its column's physical
/// range (an engine torque above 1e5 N·m, a centre of mass 1 000 px off, ...) is refused and
/// reads as -1, as a cell that is no number does; one log line names the refused cells.
/// Returns how many were refused.
int refuse_bad_tuning_cells();

}  // namespace br::race
