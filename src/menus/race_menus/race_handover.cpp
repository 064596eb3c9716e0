/*
 * Prepares the race globals when START is pressed and then asks for the race scene.
 * start_race_from_garage settles the race kind and lets one of two helpers find a track; the state
 * common to both kinds is reset only after that helper succeeds. A refusal therefore leaves the
 * scene and the previous opponents and coins alone.
 */
#include "menus/race_menus/race_handover.h"

#include <cmath>
#include <string>

#include "menus/distance_locations/location_rules.h"
#include "menus/menus_state.h"
#include "menus/widgets/track_choice.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "runtime/scene_change.h"

namespace br::menus {
namespace {

constexpr int kLocations = 3;
constexpr int kChampionship = 0, kDistanceRace = 1;

bool hand_over_distance_race(runtime::RuntimeState& st) {
  const double style = st.paralax_style;
  // A style that is not finite cannot be converted to an integer, so it counts as location 0; 1.7
  // becomes 1.
  const int shown = std::isfinite(style) ? static_cast<int>(std::floor(style)) : 0;
  const int location = distance_race_location(shown);
  if (location != shown)
    log::line("garage: location " + std::to_string(shown) + " is locked; the race runs in location " +
              std::to_string(location));
  const auto kinds = st.type_maps_map.find(location);
  const std::vector<std::string>* tracks = nullptr;
  if (kinds != st.type_maps_map.end()) {
    if (const auto list = kinds->second.find(kDistanceRace); list != kinds->second.end()) tracks = &list->second;
  }
  // Tested before anything is written, so a refusal keeps the old location and track path.
  if (!tracks || tracks->empty()) {
    log::line("garage: no distance-race track for location " + std::to_string(location) + "; the race cannot start");
    return false;
  }
  st.paralax_style = location;
  st.load_map_path = tracks->front();
  return true;
}

bool hand_over_championship(runtime::RuntimeState& st) {
  const int lap = st.cur_lap_championship;
  // The track is selected with the lap already at 0, so that it is the first one. The old lap is
  // put back on failure, and the standings are cleared only on success.
  st.cur_lap_championship = 0;
  if (!select_load_path_chempionship_map()) {
    st.cur_lap_championship = lap;
    log::line("garage: the tournament has no first track; the race cannot start");
    return false;
  }
  st.laps_championship_score = 0;
  st.tourament_data_score_map = nlohmann::json::object();
  return true;
}

}  // namespace

// Out-of-range values start at 0. If 2 is shown but only 1 is unlocked, the loop rejects 2 and
// returns 1. Location 0 is returned without asking whether it is unlocked.
int distance_race_location(int shown) {
  if (shown < 0 || shown >= kLocations) shown = 0;
  for (int location = shown; location > 0; --location) {
    if (distance_location_unlocked(location)) return location;
  }
  return 0;
}

bool start_race_from_garage() {
  runtime::RuntimeState& st = runtime::runtime_state();
  if (const auto save = menus_state().hooks.cloud_save_data) save();
  if (st.player_entered_type_race != kChampionship && st.player_entered_type_race != kDistanceRace) {
    log::line("garage: race kind " + std::to_string(st.player_entered_type_race) + " is none; a championship starts");
    st.player_entered_type_race = kChampionship;
  }
  const bool ready =
      st.player_entered_type_race == kDistanceRace ? hand_over_distance_race(st) : hand_over_championship(st);
  if (!ready) return false;
  st.tourament_enemies_data_map = nlohmann::json::object();
  st.clean_earnings_coins = 0;
  runtime::room_goto_ext("terrain_room");
  return true;
}

}  // namespace br::menus
