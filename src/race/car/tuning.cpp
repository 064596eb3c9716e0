#include "race/car/tuning.h"

#include <algorithm>
#include <string>

#include "platform/core/json_read.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"

namespace br::race {
namespace {

// Added to every table row: motor torque (N·m) and wheel friction.
constexpr double kExtraMotorTorque = 300;
constexpr double kExtraWheelFriction = 20.5;

// The range of an upgrade level.
constexpr double kLowestLevel = 1;
constexpr double kHighestLevel = 20;

// A rival's engine, wheels, suspension and nitro levels at the last tournament level.
constexpr UpgradeLevels kTopRivalLevels{13, 12, 15, 9};

double level_entry(const JsonReader& entry, const char* key) {
  return std::clamp(entry.get(key, kLowestLevel), kLowestLevel, kHighestLevel);
}

}  // namespace

CarTuning tune_car(const nlohmann::json& row, const UpgradeLevels& lv, bool player) {
  // A missing cell reads -1, as an empty cell of the table does.
  const JsonReader cells(row, "upgrade_details.csv");
  auto cell = [&cells](const char* name) { return cells.get(name, -1.0); };
  CarTuning t;
  t.motor_torque = cell("accelerate_start") + cell("accelerate_upgrade_step") * lv.engine + kExtraMotorTorque;
  t.motor_speed_forward = cell("max_speed_start_full_throttle") + cell("max_speed_step_full_throttle") * lv.engine;
  t.motor_speed_backwards = cell("max_speed_start_back_throttle") + cell("max_speed_step_back_throttle") * lv.engine;
  t.wheel_friction = cell("wheel_friction_start") + kExtraWheelFriction + cell("wheel_friction_step") * lv.wheels;
  t.wheel_damping_ratio = cell("wheel_depreciation_start") + cell("wheel_depreciation_step") * lv.suspension;
  t.nitro_max_time = cell("nitro_time_start") + cell("nitro_time_step") * lv.nitro;
  t.nitro_power = cell("nitro_power_start") + cell("nitro_power_step") * lv.nitro;
  t.fuel_consumption = cell("fuel_consumption_start");
  t.gravitational_pull_power = cell("gravitational_pull_start");
  t.center_gravity = cell("center_gravity_start");
  t.air_control_force = player ? kPlayerAirControl : cell("air_control_start");
  return t;
}

UpgradeLevels player_levels(int model) {
  static const nlohmann::json none;
  const nlohmann::json* map = runtime::progress_value("car_upgrade_map");
  const JsonReader entry = JsonReader(map ? *map : none, "car_upgrade_map").object(std::to_string(model));
  return {level_entry(entry, "0"), level_entry(entry, "1"), level_entry(entry, "2"), level_entry(entry, "3")};
}

UpgradeLevels rival_levels(double tournament_level, double championship_level_count) {
  const double t = championship_level_count > 0 ? tournament_level / championship_level_count : 0;
  const UpgradeLevels& top = kTopRivalLevels;
  return {top.engine * t, top.wheels * t, top.suspension * t, top.nitro * t};
}

nlohmann::json tuning_row(int model) {
  const auto& rows = runtime::runtime_state().upgrade_csv_array;
  if (!rows.is_array() || model < 0 || model >= static_cast<int>(rows.size())) return nullptr;
  return rows[static_cast<size_t>(model)];
}

}  // namespace br::race
