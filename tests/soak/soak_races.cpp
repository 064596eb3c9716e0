/*
 * Maps one running number onto the races in the loaded track lists, championship races first and
 * then one distance race per location. start_race turns the number into a tournament and race or a
 * location, fills in the runtime state and asks for the scene change. The counts are read afresh
 * on each call, so the lists must be loaded first.
 */
#include "soak_races.h"

#include "runtime/runtime_state.h"
#include "runtime/scene_change.h"
#include "runtime/start_tables.h"

namespace br::soak {
namespace {

constexpr int kRacesPerTournament = 3;
constexpr int kChampionship = 0, kDistance = 1;  // race kinds of type_maps_map

int championship_races() {
  return static_cast<int>(runtime::runtime_state().levels_championship_num.size()) * kRacesPerTournament;
}
int locations() { return runtime::runtime_state().types_map_locations_count; }

}  // namespace

int race_count() { return championship_races() + locations(); }

// The check for zero comes first because the modulo would otherwise divide by zero while no lists
// are loaded.
bool is_championship(int n) { return race_count() > 0 && n % race_count() < championship_races(); }

bool start_race(int n) {
  if (race_count() == 0) return false;
  auto& st = runtime::runtime_state();
  // With 45 championship races and 3 locations, n = 52 wraps to k = 4, which is tournament 1, race
  // 1; n = 47 gives location 2.
  const int k = n % race_count();
  if (k < championship_races()) {
    const int tournament = k / kRacesPerTournament, race = k % kRacesPerTournament;
    const auto file = runtime::championship_track_file(tournament, race);
    // Each lookup comes before the first write to the state, so a false return leaves the state as
    // it was.
    if (!file) return false;
    st.gameProgress["current_tournament_level"] = tournament;
    st.current_structure_chempionship = tournament;
    st.cur_lap_championship = race;
    st.paralax_style = st.levels_championship_num[static_cast<size_t>(tournament)].location_type;
    st.player_entered_type_race = kChampionship;
    st.load_map_path = *file;
  } else {
    const int location = k - championship_races();
    const auto found = st.type_maps_map.find(location);
    if (found == st.type_maps_map.end()) return false;
    const auto kind = found->second.find(kDistance);
    if (kind == found->second.end() || kind->second.empty()) return false;
    st.paralax_style = location;
    st.player_entered_type_race = kDistance;
    st.load_map_path = kind->second.front();
  }
  // As a track button does: through rm_free_res, which purges the menus' run-time pictures.
  runtime::room_goto_ext("terrain_room");
  return true;
}

}  // namespace br::soak
