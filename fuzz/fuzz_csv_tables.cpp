// The two data tables as start-up reads them: the input is the text of a table, decoded into
// records named by its header and then read as the upgrade price table (every car and level
// priced, the start-up check) and as the tuning table (checked, then every row tuned for the
// player's lowest and highest levels and a rival's). Prices are never negative or infinite, and
// tuning gives only numbers the physics engine can carry.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz_quiet.h"
#include "fuzz_scratch.h"
#include "platform/core/state_store.h"
#include "race/car/tuning.h"
#include "runtime/csv_tables.h"
#include "runtime/price_table.h"
#include "runtime/runtime_state.h"

namespace {

constexpr int kCars = 8;
// Far above anything the checked columns can give at level 20, far below the engine's floats.
constexpr double kLargestTuning = 1e9;

void check_tuning(const br::race::CarTuning& t) {
  for (double v : {t.motor_torque, t.motor_speed_forward, t.motor_speed_backwards, t.wheel_friction,
                   t.wheel_damping_ratio, t.nitro_max_time, t.nitro_power, t.fuel_consumption,
                   t.gravitational_pull_power, t.center_gravity, t.air_control_force})
    if (!(std::abs(v) <= kLargestTuning)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  br::core::StateStore state;
  auto& st = br::runtime::runtime_state();
  const auto rows = br::runtime::csv_decode(br::fuzz::as_text(data, size));
  (void)br::runtime::ArrayToStructArray(rows, false);
  const nlohmann::json table = br::runtime::ArrayToStructArray(rows, true);

  st.price_csv_array = table;
  st.cars_count = kCars;
  br::runtime::check_price_table();
  for (int car = 0; car <= kCars; ++car) {
    for (int level = 0; level <= br::runtime::kLastPartLevel; ++level) {
      const auto price = br::runtime::upgrade_price(std::to_string(car), level);
      if (price && !(std::isfinite(*price) && *price >= 0)) __builtin_trap();
    }
  }

  st.upgrade_csv_array = table;
  br::race::refuse_bad_tuning_cells();
  const br::race::UpgradeLevels lowest{1, 1, 1, 1}, highest{20, 20, 20, 20};
  for (int model = 0; model < kCars; ++model) {
    const nlohmann::json row = br::race::tuning_row(model);
    check_tuning(br::race::tune_car(row, lowest, true));
    check_tuning(br::race::tune_car(row, highest, true));
    check_tuning(br::race::tune_car(row, br::race::rival_levels(14), false));
  }
  return 0;
}
