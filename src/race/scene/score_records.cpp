/*
 * Reads and edits the finish places kept per nickname in the runtime's JSON score map. An edit
 * turns one entry into a record, changes that, and writes the whole entry back, so the map holds
 * the only lasting copy. A racer needs an entry before places can be added to it.
 */
#include "race/scene/score_records.h"

#include <algorithm>

#include "runtime/runtime_state.h"

namespace br::race {
namespace {

// Returns the live map, so edits through the reference land in the runtime state. A value that is
// not an object is replaced by an empty one first.
nlohmann::json& score_map() {
  nlohmann::json& map = runtime::runtime_state().tourament_data_score_map;
  if (!map.is_object()) map = nlohmann::json::object();
  return map;
}

}  // namespace

void info_tourament_constructor::remove_info(int race_index) {
  // A negative index clears the list, and one past the end leaves it alone: {2, 1, 4} cut from 1
  // becomes {2}.
  const auto from = static_cast<std::size_t>(std::max(race_index, 0));
  if (from < info_touraments_list.size()) info_touraments_list.resize(from);
}

int info_tourament_constructor::place_get_score(int place) {
  switch (place) {
    case 1:
      return 60;
    case 2:
      return 40;
    case 3:
      return 20;
    case -1:
      return -1;
    default:
      return 0;
  }
}

int info_tourament_constructor::get_sum_all_score() const {
  int sum = 0;
  // Places 1, 3 and -1 give 60 + 20 + 0 = 80, since the clamp lifts the -1.
  for (int place : info_touraments_list) sum += std::clamp(place_get_score(place), 0, 50000);
  return sum;
}

nlohmann::json info_tourament_constructor::to_json() const { return {{"info_touraments_list", info_touraments_list}}; }

info_tourament_constructor info_tourament_constructor::from_json(const nlohmann::json& value) {
  info_tourament_constructor record;
  if (!value.is_object()) return record;
  auto it = value.find("info_touraments_list");
  if (it == value.end() || !it->is_array()) return record;
  for (const auto& place : *it) {
    if (place.is_number()) record.info_touraments_list.push_back(place.get<int>());
  }
  return record;
}

nlohmann::json data_enemy_constructor(int driver, const nlohmann::json& car_config, double depth,
                                      engine::Random& random) {
  const std::size_t emblem = random.index(std::size(kLeagueEmblems));
  return {{"driver_n", driver},
          {"car_info", car_config},
          {"level_emblem", kLeagueEmblems[emblem]},
          {"_depth", depth},
          {"total_score", 0}};
}

info_tourament_constructor score_record(std::string_view nickname) {
  const nlohmann::json& map = score_map();
  auto it = map.find(nickname);
  return it == map.end() ? info_tourament_constructor{} : info_tourament_constructor::from_json(*it);
}

bool has_score_record(std::string_view nickname) { return score_map().contains(nickname); }

void ensure_score_record(const std::string& nickname) {
  nlohmann::json& map = score_map();
  if (!map.contains(nickname)) map[nickname] = info_tourament_constructor{}.to_json();
}

void add_score_place(const std::string& nickname, int place) {
  nlohmann::json& map = score_map();
  auto it = map.find(nickname);
  // An unknown nickname is ignored, not created.
  if (it == map.end()) return;
  info_tourament_constructor record = info_tourament_constructor::from_json(*it);
  record.add_new_info(place);
  *it = record.to_json();
}

void remove_score_places(int race_index) {
  // Entries stay even when their list becomes empty, so has_score_record still finds them.
  for (auto& [name, value] : score_map().items()) {
    info_tourament_constructor record = info_tourament_constructor::from_json(value);
    record.remove_info(race_index);
    value = record.to_json();
  }
}

}  // namespace br::race
