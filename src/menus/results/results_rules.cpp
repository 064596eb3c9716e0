/*
 * Works out leagues, standings, score labels and distances for the results windows, and writes
 * race results into the saved progress. The standings and label functions only compute from their
 * arguments, while the apply, advance and count functions change gameProgress and save it at once.
 * Those add to running totals, so each must be called once per result; a second call would count
 * the same race or tournament again.
 */
#include "menus/results/results_rules.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "race/scene/score_records.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"

namespace br::menus {

namespace {

struct league_row {
  double from;  // lowest cup score of the league
  league l;
  const char* emblem;
  const char* mini;
};
// Highest first: the first row a score reaches is its league.
constexpr league_row kLeagues[] = {
    {1440, league::platinum, "spr_order_platinum", "spr_order_platinum_mini"},
    {1200, league::gold, "spr_order_gold", "spr_order_gold_mini"},
    {840, league::silver, "spr_order_silver", "spr_order_silver_mini"},
    {240, league::bronze, "spr_order_bronze", "spr_order_bronze_mini"},
    {0, league::wood, "spr_order_wood", "spr_order_wood_mini"},
};

const league_row& row_of(league l) {
  for (const league_row& row : kLeagues)
    if (row.l == l) return row;
  // Falls back to the last row, wood, so the returned reference is valid for any value.
  return kLeagues[4];
}

/// A location's entry of endless_race_progress, made a list long enough first.
nlohmann::json& distance_record_entry(int location) {
  nlohmann::json& list = runtime::runtime_state().gameProgress["endless_race_progress"];
  // Repairs missing or malformed progress: for location 2 an absent list becomes 0, 0, 0. The
  // index must not be negative, which the caller ensures by clamping.
  if (!list.is_array()) list = nlohmann::json::array();
  while (static_cast<int>(list.size()) <= location) list.push_back(0);
  if (!list[location].is_number()) list[location] = 0;
  return list[location];
}

constexpr int kTournaments = 15;
constexpr double kPixelsPerMetre = 50;

}  // namespace

league cup_league(double cup_score) {
  // The rows must stay in descending order for this: 900 misses 1440 and 1200, reaches 840 and is
  // silver. A negative score reaches no row and ends as wood.
  for (const league_row& row : kLeagues)
    if (cup_score >= row.from) return row.l;
  return league::wood;
}

const char* league_emblem(league l) { return row_of(l).emblem; }
const char* league_emblem_mini(league l) { return row_of(l).mini; }

std::string get_player_tournament_emblem() {
  return league_emblem_mini(cup_league(runtime::progress_number("cup_score")));
}

std::vector<standing_row> standings_order(const nlohmann::json& score_map, std::string_view player_nickname) {
  std::vector<standing_row> rows;
  if (!score_map.is_object()) return rows;
  for (const auto& [nickname, record] : score_map.items()) {
    const auto score = race::info_tourament_constructor::from_json(record);
    rows.push_back({nickname, score.info_touraments_list, score.get_sum_all_score(), nickname == player_nickname});
  }
  // Points are multiples of 20: the player's bonus of 1 only breaks ties.
  std::stable_sort(rows.begin(), rows.end(), [](const standing_row& a, const standing_row& b) {
    // With 40 points each, the player compares as 41 and goes ahead of the rival, yet stays behind
    // one with 60. Rivals that tie keep the order in which the map lists them.
    return a.points + (a.player ? 1 : 0) > b.points + (b.player ? 1 : 0);
  });
  return rows;
}

std::string score_label(int place) {
  const int points = race::info_tourament_constructor::place_get_score(place);
  // A negative score means there is no result to show for that place; zero still gets a label,
  // "+0".
  if (points < 0) return "--";
  std::string label = "+";  // appended: GCC 12 warns falsely (-Wrestrict) on "+" + a temporary
  label += std::to_string(points);
  return label;
}

double championship_distance(double car_x, double start_x) {
  // A car 1275 px past the start has gone 25.5 m, counted as 25. One still behind the start line
  // counts as 0 instead of reducing the total.
  return std::max(std::floor((car_x - start_x) / kPixelsPerMetre), 0.0);
}

double apply_distance_result(double meters, int location) {
  auto& progress = runtime::runtime_state().gameProgress;
  progress["total_distance"] = runtime::progress_number("total_distance") + meters;
  nlohmann::json& record = distance_record_entry(std::clamp(location, 0, 2));
  // Only a longer run replaces the record, whereas the total above grows with every run.
  if (meters > record.get<double>()) record = meters;
  const double best = record.get<double>();
  runtime::save_setting();
  return best;
}

void apply_championship_distance(double meters) {
  runtime::runtime_state().gameProgress["total_distance"] = runtime::progress_number("total_distance") + meters;
  runtime::save_setting();
}

void advance_tournament_ladder(int place, double points) {
  auto& progress = runtime::runtime_state().gameProgress;
  const int level =
      std::clamp(static_cast<int>(runtime::progress_number("current_tournament_level")), 0, kTournaments - 1);
  // A place of 0 means the player had no row in the standings: no place is stored, but the points
  // and the level below still advance.
  if (place > 0) {
    nlohmann::json& places = progress["championship_levels_progress"];
    if (!places.is_array()) places = nlohmann::json::array();
    // Earlier tournaments without a result read as third places, as the map shows them.
    while (static_cast<int>(places.size()) <= level) places.push_back(3);
    // At level 2 with an empty list, the loop has stored 3, 3, 3 and this replaces the last. After
    // the ladder restarts, old places remain until their level is played again.
    places[level] = place;
  }
  int next = level + 1;
  progress["cup_score"] = runtime::progress_number("cup_score") + points;
  log::line(std::string("current_tournament_level = ").append(std::to_string(next)));
  // Levels run from 0 to 14, so finishing level 14 gives 15 and wraps to 0; cup_score is kept.
  if (next >= kTournaments) next = 0;  // the ladder starts again
  progress["current_tournament_level"] = next;
  runtime::save_setting();
}

void count_tournament_won(int place) {
  // Any other place, including 0 for no result, leaves the progress untouched and unsaved.
  if (place != 1) return;
  runtime::runtime_state().gameProgress["championship_races_won"] =
      runtime::progress_number("championship_races_won") + 1;
  runtime::save_setting();
}

}  // namespace br::menus
