/*
 * Reads and writes the per-car entries that live inside the shared gameProgress JSON. The
 * functions that need an entry get it from car_entry, which checks each nesting step, and then
 * check the type of the field they want, so a malformed map ends in a default instead of an
 * exception. Nothing here saves to storage; a caller that changes a level has to do that itself.
 */
#include "menus/garage/car_progress.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "runtime/price_table.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"

namespace br::menus {

// The pointer leads into the live map, so a write through it changes the progress at once. Don't
// keep it across code that may replace or erase the entry.
nlohmann::json* car_entry(std::string_view car_id) {
  nlohmann::json& progress = runtime::runtime_state().gameProgress;
  if (!progress.is_object()) return nullptr;
  const auto cars = progress.find("car_upgrade_map");
  if (cars == progress.end() || !cars->is_object()) return nullptr;
  const auto entry = cars->find(std::string(car_id));
  if (entry == cars->end() || !entry->is_object()) return nullptr;
  return &*entry;
}

bool car_unlocked(std::string_view car_id) {
  const nlohmann::json* entry = car_entry(car_id);
  if (!entry) return false;
  const auto flag = entry->find("is_unlocked");
  return flag != entry->end() && flag->is_boolean() && flag->get<bool>();
}

int part_level(std::string_view car_id, int part) {
  const nlohmann::json* entry = car_entry(car_id);
  if (!entry || part < 0 || part >= kPartCount) return runtime::kFirstPartLevel;
  // Levels are stored under the part's index as text, "0" to "3".
  const auto level = entry->find(std::to_string(part));
  if (level == entry->end() || !level->is_number()) return runtime::kFirstPartLevel;
  const double value = level->get<double>();
  if (!std::isfinite(value)) return runtime::kFirstPartLevel;
  return std::clamp(static_cast<int>(std::floor(value)), runtime::kFirstPartLevel, runtime::kLastPartLevel);
}

// Changes the map in memory only; a level of 25 is stored as 20.
bool set_part_level(std::string_view car_id, int part, int level) {
  nlohmann::json* entry = car_entry(car_id);
  if (!entry || part < 0 || part >= kPartCount) return false;
  (*entry)[std::to_string(part)] = std::clamp(level, runtime::kFirstPartLevel, runtime::kLastPartLevel);
  return true;
}

int viewed_rewards(std::string_view car_id) {
  const nlohmann::json* entry = car_entry(car_id);
  if (!entry) return 0;
  const auto count = entry->find("viewed_rewards_num");
  if (count == entry->end() || !count->is_number()) return 0;
  const double value = count->get<double>();
  // The cap comes before the cast so that a huge count still fits an int: 3e12 reads as
  // 1000000000.
  return std::isfinite(value) && value > 0 ? static_cast<int>(std::min(value, 1e9)) : 0;
}

std::string selected_car() {
  const std::string id = runtime::progress_text("select_player_car");
  return id.empty() ? "0" : id;
}

}  // namespace br::menus
