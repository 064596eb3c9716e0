#pragma once
// The two records that carry a tournament from race to race, both kept as JSON in the
// runtime's maps by nickname: a racer's score record (its finish places) in
// tourament_data_score_map and a rival's record (driver, car, emblem, depth) in
// tourament_enemies_data_map.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/random.h"

namespace br::race {

/// A racer's tournament score record: one finish place per race (1..4, -1 for a wreck or an
/// empty tank).
struct info_tourament_constructor {
  std::vector<int> info_touraments_list;

  /// Appends a place.
  void add_new_info(int place) { info_touraments_list.push_back(place); }
  /// Removes every place from `race_index` to the end (a replayed race).
  void remove_info(int race_index);
  /// Frees the list of places.
  void destroy_list() { info_touraments_list.clear(); }
  /// Points of a place: 1 → 60, 2 → 40, 3 → 20, -1 → -1, any other → 0.
  static int place_get_score(int place);
  /// The points of every place clamped to 0..50000 (so -1 counts 0), summed.
  int get_sum_all_score() const;

  nlohmann::json to_json() const;
  /// A record read back from a map entry; anything that is no list of numbers gives no places.
  static info_tourament_constructor from_json(const nlohmann::json& value);
};

/// The five small league emblems a rival shows, drawn with equal chance.
inline constexpr const char* kLeagueEmblems[] = {"spr_order_wood_mini", "spr_order_bronze_mini",
                                                 "spr_order_silver_mini", "spr_order_gold_mini",
                                                 "spr_order_platinum_mini"};

/// A rival of the current tournament as its map entry: `driver_n`, `car_info`,
/// `level_emblem` (drawn from `random`), `_depth` and `total_score` 0.
nlohmann::json data_enemy_constructor(int driver, const nlohmann::json& car_config, double depth,
                                      engine::Random& random);

/// The score record of a racer in tourament_data_score_map, empty when there is none.
info_tourament_constructor score_record(std::string_view nickname);
/// Whether tourament_data_score_map holds a record under that nickname.
bool has_score_record(std::string_view nickname);
/// Makes an empty record under that nickname unless one is there.
void ensure_score_record(const std::string& nickname);
/// Appends a place to the racer's record when there is one.
void add_score_place(const std::string& nickname, int place);
/// Drops the places from `race_index` on in every record.
void remove_score_places(int race_index);

}  // namespace br::race
