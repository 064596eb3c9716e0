#include "race/car/tuning.h"

#include <algorithm>
#include <string>

#include "platform/core/json_read.h"
#include "runtime/runtime_state.h"

namespace br::race {
namespace {

double level_entry(const JsonReader& entry, const char* key) { return std::clamp(entry.get(key, 1.0), 1.0, 20.0); }

}  // namespace

CarTuning tune_car(const nlohmann::json& row, const UpgradeLevels& lv, bool player) {
  // A missing cell reads -1, as an empty cell of the table does.
  const JsonReader cells(row, "upgrade_details.csv");
  auto cell = [&cells](const char* name) { return cells.get(name, -1.0); };
  CarTuning t;
  t.motor_torque = cell("accelerate_start") + cell("accelerate_upgrade_step") * lv.engine + 300;
  t.motor_speed_forward =
      cell("max_speed_start_full_throttle") + cell("max_speed_step_full_throttle") * lv.engine;
  t.motor_speed_backwards =
      cell("max_speed_start_back_throttle") + cell("max_speed_step_back_throttle") * lv.engine;
  t.wheel_friction = cell("wheel_friction_start") + 20.5 + cell("wheel_friction_step") * lv.wheels;
  t.wheel_damping_ratio =
      cell("wheel_depreciation_start") + cell("wheel_depreciation_step") * lv.suspension;
  t.nitro_max_time = cell("nitro_time_start") + cell("nitro_time_step") * lv.nitro;
  t.nitro_power = cell("nitro_power_start") + cell("nitro_power_step") * lv.nitro;
  t.fuel_consumption = cell("fuel_consumption_start");
  t.gravitational_pull_power = cell("gravitational_pull_start");
  t.center_gravity = cell("center_gravity_start");
  t.air_control_force = player ? kPlayerAirControl : cell("air_control_start");
  return t;
}

UpgradeLevels player_levels(int model) {
  const JsonReader progress(runtime::runtime_state().gameProgress, "progress map");
  const JsonReader entry = progress.object("car_upgrade_map").object(std::to_string(model));
  return {level_entry(entry, "0"), level_entry(entry, "1"), level_entry(entry, "2"), level_entry(entry, "3")};
}

UpgradeLevels rival_levels(double tournament_level, double championship_level_count) {
  const double t = championship_level_count > 0 ? tournament_level / championship_level_count : 0;
  return {13 * t, 12 * t, 15 * t, 9 * t};
}

nlohmann::json tuning_row(int model) {
  const auto& rows = runtime::runtime_state().upgrade_csv_array;
  if (!rows.is_array() || model < 0 || model >= static_cast<int>(rows.size())) return nullptr;
  return rows[static_cast<size_t>(model)];
}

}  // namespace br::race
