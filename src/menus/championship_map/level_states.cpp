/*
 * Turns stored championship progress into values the map can index with. The level and place
 * readers round to whole numbers, clamp them to range and flag stored data that had to be
 * corrected; an icon's look follows from comparing its level with the current one.
 */
#include "menus/championship_map/level_states.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/numbers.h"

namespace br::menus {

level_icon_look level_icon_look_of(int level, int current_level, int place) {
  if (level > current_level) return {level_icon_kind::locked, 0, true};
  if (level == current_level) return {level_icon_kind::open, 0, true};
  // The clamp keeps the frame in 0..3 whatever place is passed; place 3 gives frame 2.
  return {level_icon_kind::place, std::clamp(place, kFirstPlace, kLastPlace) - 1, false};
}

int map_current_level(const nlohmann::json& progress, int level_count, bool& clamped) {
  clamped = false;
  const int last = std::max(0, level_count - 1);
  const auto found = progress.is_object() ? progress.find("current_tournament_level") : progress.end();
  // A missing key gives level 0 with clamped still false, whereas a stored null or text sets it.
  if (!progress.is_object() || found == progress.end()) return 0;
  if (!found->is_number() || !std::isfinite(found->get<double>())) {
    clamped = true;
    return 0;
  }
  const double stored = found->get<double>();
  const double level = std::clamp(round_half_even(stored), 0.0, static_cast<double>(last));
  // Rounding counts as well: a stored 2.5 becomes 2 and is reported.
  clamped = !eq(level, stored);
  return static_cast<int>(level);
}

std::vector<int> map_places(nlohmann::json& progress, int icon_count, bool& clamped) {
  clamped = false;
  if (!progress.is_object()) progress = nlohmann::json::object();
  nlohmann::json& list = progress["championship_levels_progress"];
  if (!list.is_array()) {
    // The lookup above inserts null for a missing key, so null goes unreported.
    clamped = !list.is_null();
    list = nlohmann::json::array();
  }
  while (list.size() < static_cast<size_t>(std::max(0, icon_count))) list.push_back(kPlaceWithoutResult);
  std::vector<int> places;
  places.reserve(static_cast<size_t>(std::max(0, icon_count)));
  for (int i = 0; i < icon_count; ++i) {
    const nlohmann::json& entry = list[static_cast<size_t>(i)];
    if (!entry.is_number() || !std::isfinite(entry.get<double>())) {
      clamped = true;
      // Only the returned list is repaired; the bad entry stays in progress.
      places.push_back(kPlaceWithoutResult);
      continue;
    }
    const double stored = entry.get<double>();
    const double place = std::clamp(round_half_even(stored), double{kFirstPlace}, double{kLastPlace});
    clamped = clamped || !eq(place, stored);
    places.push_back(static_cast<int>(place));
  }
  return places;
}

}  // namespace br::menus
