#pragma once
// The progression rules a race's end applies, apart from any window: the league of a cup score,
// the standings order and its labels, the distance totals and record, and the steps that close
// a tournament. The results windows call them and draw what they return.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace br::menus {

/// A league of the cup score, lowest first.
enum class league { wood, bronze, silver, gold, platinum };

/// The league of a cup score: from 1440 platinum, 1200 gold, 840 silver, 240 bronze, else wood
/// (a score exactly at a threshold is in the higher league).
league cup_league(double cup_score);
/// The large and the small ("_mini") emblem image of a league.
const char* league_emblem(league l);
const char* league_emblem_mini(league l);
/// The small emblem of the player's league, from cup_score of the progress map now.
std::string get_player_tournament_emblem();

/// One racer of the standings.
struct standing_row {
  std::string nickname;
  std::vector<int> places;  ///< the finish place of each race so far (1..4, -1 wreck or empty tank)
  int points = 0;           ///< the points shown (no tie bonus)
  bool player = false;
};

/// The racers of a score map (nickname to score record) by points, highest first; the player
/// (`player_nickname`) stands above every racer with the same points, and other ties keep the
/// map's order.
std::vector<standing_row> standings_order(const nlohmann::json& score_map, std::string_view player_nickname);
/// The label of one race's place: "--" for a wreck or an empty tank, else "+" and its points.
std::string score_label(int place);

/// Whole metres from the start arch to the car, never below 0.
double championship_distance(double car_x, double start_x);

/// A distance race's end: adds `meters` to total_distance and makes it the location's record
/// when strictly greater; saves. Returns the location's record afterwards.
double apply_distance_result(double meters, int location);
/// A championship race's end: adds its whole metres to total_distance; saves.
void apply_championship_distance(double meters);

/// The ladder's step after a tournament's last race (RESULTS): the place is stored when the
/// player had one, the level moves on (after the fifteenth back to 0), the tournament's points
/// join the cup score; saves.
void advance_tournament_ladder(int place, double points);
/// The tournament result's own bookkeeping: a first place counts one tournament won; saves.
void count_tournament_won(int place);

}  // namespace br::menus
