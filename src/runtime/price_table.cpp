/*
 * Looks up upgrade prices and reports the cells that hold none. price_in_table is the one test of
 * what counts as a price: upgrade_price applies it to the loaded table and bad_price_cells tries
 * it for each car and level, so the log and the lookup agree.
 */
#include "runtime/price_table.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "runtime/runtime_state.h"

namespace br::runtime {
namespace {

// Named cells listed in full in the log line; the rest are counted.
constexpr std::size_t kListedBadCells = 12;

}  // namespace

std::optional<double> price_in_table(const nlohmann::json& table, std::string_view car_id, int level) {
  // Level 20 is refused because nothing follows it. Refusing levels below 1 here also keeps a
  // negative one from becoming a huge index in the casts below.
  if (level < kFirstPartLevel || level >= kLastPartLevel) return std::nullopt;
  if (!table.is_array() || static_cast<std::size_t>(level) >= table.size()) return std::nullopt;
  const nlohmann::json& row = table[static_cast<std::size_t>(level)];
  if (!row.is_object()) return std::nullopt;
  const auto cell = row.find(std::string(car_id));
  if (cell == row.end() || !cell->is_number()) return std::nullopt;
  const double price = cell->get<double>();
  // A price of 0 passes and is a valid price, unlike a missing one.
  if (!std::isfinite(price) || price < 0) return std::nullopt;
  return price;
}

std::optional<double> upgrade_price(std::string_view car_id, int level) {
  return price_in_table(runtime_state().price_csv_array, car_id, level);
}

std::vector<std::string> bad_price_cells(const nlohmann::json& table, int cars) {
  std::vector<std::string> bad;
  for (int car = 0; car < cars; ++car) {
    for (int level = kFirstPartLevel; level < kLastPartLevel; ++level) {
      // Car ids are the numbers from 0 written as text, the form the columns are keyed by.
      if (!price_in_table(table, std::to_string(car), level))
        bad.push_back("car " + std::to_string(car) + " level " + std::to_string(level));
    }
  }
  return bad;
}

void check_price_table() {
  const RuntimeState& st = runtime_state();
  const std::vector<std::string> bad = bad_price_cells(st.price_csv_array, st.cars_count);
  if (bad.empty()) return;
  std::string text = "price_details.csv: not for sale (no price): ";
  for (std::size_t i = 0; i < bad.size() && i < kListedBadCells; ++i) {
    if (i > 0) text += ", ";
    text += bad[i];
  }
  // With 15 bad cells, 12 are listed and the text ends in " and 3 more".
  if (bad.size() > kListedBadCells) text += " and " + std::to_string(bad.size() - kListedBadCells) + " more";
  br::log::line(text);
}

}  // namespace br::runtime
