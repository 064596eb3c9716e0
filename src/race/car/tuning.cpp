#include "race/car/tuning.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "platform/core/json_read.h"
#include "platform/core/log.h"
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

// What a cell that is no number reads as.
constexpr double kNoNumberCell = -1;

// The largest magnitude each column may hold: a hundred times the shipped values or more, so
// any tuning a designer tries fits, but nothing the physics engine's floats cannot carry.
struct ColumnRange {
  const char* column;
  double max_magnitude;
};
constexpr double kMaxTorque = 1e5;           // N·m
constexpr double kMaxMotorSpeed = 1e5;       // degrees per second
constexpr double kMaxCoefficient = 100;      // friction, damping ratio
constexpr double kMaxNitroSeconds = 600;     // s
constexpr double kMaxPxPerFrame = 100;       // nitro push, extra gravity
constexpr double kMaxFuelPerFrame = 100;     // fuel units
constexpr double kMaxCentreOffsetPx = 1000;  // centre of mass below the car origin
constexpr ColumnRange kColumnRanges[] = {
    {"accelerate_start", kMaxTorque},
    {"accelerate_upgrade_step", kMaxTorque},
    {"max_speed_start_full_throttle", kMaxMotorSpeed},
    {"max_speed_step_full_throttle", kMaxMotorSpeed},
    {"max_speed_start_back_throttle", kMaxMotorSpeed},
    {"max_speed_step_back_throttle", kMaxMotorSpeed},
    {"wheel_friction_start", kMaxCoefficient},
    {"wheel_friction_step", kMaxCoefficient},
    {"wheel_depreciation_start", kMaxCoefficient},
    {"wheel_depreciation_step", kMaxCoefficient},
    {"nitro_time_start", kMaxNitroSeconds},
    {"nitro_time_step", kMaxNitroSeconds},
    {"nitro_power_start", kMaxPxPerFrame},
    {"nitro_power_step", kMaxPxPerFrame},
    {"fuel_consumption_start", kMaxFuelPerFrame},
    {"gravitational_pull_start", kMaxPxPerFrame},
    {"center_gravity_start", kMaxCentreOffsetPx},
    {"air_control_start", kMaxTorque},
};

double level_entry(const JsonReader& entry, const char* key) {
  return std::clamp(entry.get(key, kLowestLevel), kLowestLevel, kHighestLevel);
}

}  // namespace

CarTuning tune_car(const nlohmann::json& row, const UpgradeLevels& lv, bool player) {
  // A missing cell reads -1, as an empty cell of the table does.
  const JsonReader cells(row, "upgrade_details.csv");
  auto cell = [&cells](const char* name) { return cells.get(name, kNoNumberCell); };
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

int refuse_bad_tuning_cells() {
  auto& rows = runtime::runtime_state().upgrade_csv_array;
  if (!rows.is_array()) return 0;
  std::ostringstream refused;
  int count = 0;
  for (std::size_t model = 0; model < rows.size(); ++model) {
    nlohmann::json& row = rows[model];
    if (!row.is_object()) continue;
    for (const ColumnRange& range : kColumnRanges) {
      const auto it = row.find(range.column);
      if (it == row.end() || !it->is_number()) continue;
      const double value = it->get<double>();
      if (std::abs(value) <= range.max_magnitude) continue;
      refused << (count++ ? ", " : "") << "row " << model << " " << range.column << " " << value;
      *it = kNoNumberCell;
    }
  }
  if (count > 0)
    br::log::line("upgrade_details.csv: refused cells beyond their physical range, read as -1: " + refused.str());
  return count;
}

}  // namespace br::race
