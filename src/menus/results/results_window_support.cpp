/*
 * Small lookups and text helpers for the results windows, reading the runtime state, the progress
 * map and the text table.
 */
#include "menus/results/results_window_support.h"

#include <cmath>

#include "locale/get_text.h"
#include "platform/engine/engine.h"
#include "runtime/progress_map.h"

namespace br::menus::results_detail {

race::race_car* player_car() { return engine::handle_cast<race::race_car>(rs().player_car_id).get(); }

// The car exists only while its handle resolves, so the stored nickname covers the rest.
std::string player_nickname() {
  if (race::race_car* car = player_car()) return car->nickname;
  return runtime::progress_text("user_nickname");
}

bool arabic() { return rs().locale == "ar"; }

// Rounds down, not towards zero: 149.9 gives "149" and -0.5 gives "-1".
std::string whole(double value) { return std::to_string(static_cast<long long>(std::floor(value))); }

/// A text of the table with its "_" replaced by a number.
std::string numbered(const char* key, int number) {
  // Only the first "_" is replaced; a text without one comes back unchanged.
  std::string text = locale::get_text(key);
  if (const auto at = text.find('_'); at != std::string::npos) text.replace(at, 1, std::to_string(number));
  return text;
}

const char* location_name_key(double location) {
  if (location == 1) return "aquapark_race";
  if (location == 2) return "winter_race";
  return "village_race";
}

}  // namespace br::menus::results_detail
