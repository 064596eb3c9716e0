#pragma once
// The tables main_controller builds at start-up: locale lists, track-file lists, the
// tournaments, drivers, car configurations, unlock rules, the per-car and per-location entries
// of the progress map, the two CSV tables, the rivals' names and the particle types.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/runtime_state.h"

namespace br::runtime {

/// Location folders by location number (0 village, 1 aquapark, 2 winter) and race-kind folders
/// by kind (0 championship, 1 distance race), as the track lists name them.
inline constexpr std::array<std::string_view, 3> kLocationFolders = {"maps\\village\\", "maps\\aquapark\\",
                                                                     "maps\\winter\\"};
inline constexpr std::array<std::string_view, 2> kRaceKindFolders = {"championship\\", "distance_race\\"};
/// Highest number a track list or the car files are searched to.
inline constexpr int kLastFileNumber = 999;
/// Highest car index the per-car walk looks at.
inline constexpr int kLastCarIndex = 99;

/// locals_list_support and support_draw_text.
void make_locale_lists();

/// The file names folder + k + "_buffer.txt" for k = 0, 1, ... while the data root has the
/// file (at most k = 999).
std::vector<std::string> list_track_files(std::string_view folder);
/// type_maps_map from the track files that exist.
void build_type_maps_map();

/// The 15 tournaments: each takes the next three track numbers of its location.
std::vector<tournament_data_constructor> build_tournaments();
/// The track file of race `race` (0..2) of tournament `tournament`; none, with a log line,
/// when the tournament or the location's track list has no such entry.
std::optional<std::string> championship_track_file(int tournament, int race);

/// drivers_arr and drivers_profile_arr.
void build_drivers();

/// cars_configs_map from "cars/<i>.json" (the first line of each), up to the first missing file
/// or the first line that is not a JSON map (logged); cars_count = the records read.
void load_car_configs();

/// car_unlock_rules_map: cars 1 to 5 by cup score, 6 and 7 by rewarded videos.
void build_car_unlock_rules();

/// True when the image exists (no renderer: none does).
bool sprite_exists(std::string_view name);

/// Per location: unlock_distance_race_maps gains its default, endless_race_progress its zero.
void complete_location_entries();
/// car_upgrade_map gains an entry for every car with a race image (up to the first missing)
/// and for every car index below cars_count (logged when its image is missing).
void complete_car_entries();

/// price_csv_array and upgrade_csv_array from their CSV files.
void load_upgrade_tables();

/// The 155 first names of the computer-driven rivals.
const std::vector<std::string>& nickname_list();

/// The four particle types, their lives and speeds scaled by coef_framerate.
void build_particle_types(double coef_framerate);

}  // namespace br::runtime
