#pragma once
// The championship's track choice: the current tournament and race give the race's location
// and track file.
namespace br::menus {

/// Sets current_structure_chempionship, paralax_style and load_map_path from
/// current_tournament_level and cur_lap_championship (which it leaves as it is). A level, race
/// or track list out of range changes nothing and is logged; false then.
bool select_load_path_chempionship_map();

}  // namespace br::menus
