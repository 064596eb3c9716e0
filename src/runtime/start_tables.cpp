/*
 * Fills the runtime state with the start-up tables and completes the saved progress. Track lists
 * come from the files found under the data root; championship_track_file joins them to the
 * tournaments, so type_maps_map and levels_championship_num must both be filled before it is
 * called. build_tournaments returns its list and leaves storing it to the caller. The functions
 * that complete the progress map add missing entries and keep those already in a container of the
 * right type.
 */
#include "runtime/start_tables.h"

#include <filesystem>

#include "locale/locale_lists.h"
#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/gfx/image_registry.h"
#include "platform/gfx/renderer.h"
#include "platform/storage/paths.h"
#include "runtime/boot.h"
#include "runtime/csv_tables.h"
#include "runtime/price_table.h"

namespace br::runtime {

namespace {

// An empty data root, a name that does not resolve and a filesystem error all count as no file.
bool data_file_exists(std::string_view name) {
  if (br::storage::root_folder(br::storage::Root::data).empty()) return false;
  auto path = br::storage::resolve(br::storage::Root::data, name);
  std::error_code ignored;
  return path && std::filesystem::is_regular_file(*path, ignored);
}

// Location of each tournament, tournament 0 first.
constexpr std::array<int, 15> kTournamentLocations = {0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0};

constexpr std::array<std::string_view, 7> kDriverNames = {"skinny_guy", "panda_girl", "fat_guy", "goth_girl",
                                                          "banana_guy", "hillbilly",  "rocker"};

}  // namespace

void make_locale_lists() {
  RuntimeState& st = runtime_state();
  st.locals_list_support.assign(br::locale::locals_list_support.begin(), br::locale::locals_list_support.end());
  st.support_draw_text.assign(br::locale::support_draw_text.begin(), br::locale::support_draw_text.end());
}

std::vector<std::string> list_track_files(std::string_view folder) {
  std::vector<std::string> names;
  for (int k = 0; k <= kLastFileNumber; ++k) {
    std::string name = std::string(folder) + std::to_string(k) + "_buffer.txt";
    // Stopping at the first gap keeps each list index equal to its file number: with files 0, 1
    // and 3 present, the list holds only 0 and 1.
    if (!data_file_exists(name)) break;
    names.push_back(std::move(name));
  }
  return names;
}

void build_type_maps_map() {
  RuntimeState& st = runtime_state();
  st.type_maps_map.clear();
  for (int i = 0; i < static_cast<int>(kLocationFolders.size()); ++i) {
    for (int j = 0; j < static_cast<int>(kRaceKindFolders.size()); ++j) {
      // The folder positions become the map keys, so [2][1] holds the winter distance races. A
      // folder without files still gets an empty list.
      st.type_maps_map[i][j] = list_track_files(std::string(kLocationFolders[i]) + std::string(kRaceKindFolders[j]));
    }
  }
}

std::vector<tournament_data_constructor> build_tournaments() {
  std::vector<tournament_data_constructor> tournaments;
  // One counter for each location: tournaments 0 and 1 take tracks 0-2 and 3-5 of location 0, then
  // tournament 2 begins at track 0 of location 1. There are only two counters, so
  // kTournamentLocations may hold only 0 and 1.
  std::array<int, 2> next_track = {0, 0};
  for (int location : kTournamentLocations) {
    tournament_data_constructor t;
    t.location_type = location;
    for (int& track : t.load_maps_array) track = next_track[location]++;
    tournaments.push_back(t);
  }
  return tournaments;
}

std::optional<std::string> championship_track_file(int tournament, int race) {
  const RuntimeState& st = runtime_state();
  const auto& tournaments = st.levels_championship_num;
  if (tournament < 0 || tournament >= static_cast<int>(tournaments.size()) || race < 0 || race >= 3) {
    br::log::line("championship: no race " + std::to_string(race) + " of tournament " + std::to_string(tournament));
    return std::nullopt;
  }
  const auto& t = tournaments[static_cast<std::size_t>(tournament)];
  const int track = t.load_maps_array[static_cast<std::size_t>(race)];
  const std::vector<std::string>* list = nullptr;
  if (auto loc = st.type_maps_map.find(t.location_type); loc != st.type_maps_map.end()) {
    // Kind 0 is the championship folder. Using find leaves the map unchanged when a location or
    // kind is absent.
    if (auto kind = loc->second.find(0); kind != loc->second.end()) list = &kind->second;
  }
  // Race 2 of tournament 1 is track 5, for example, so location 0 needs at least six track files
  // for it.
  if (list == nullptr || track >= static_cast<int>(list->size())) {
    br::log::line("championship: location " + std::to_string(t.location_type) + " has no track " +
                  std::to_string(track) + " (" + std::to_string(list ? list->size() : 0) + " track files)");
    return std::nullopt;
  }
  return (*list)[static_cast<std::size_t>(track)];
}

void build_drivers() {
  RuntimeState& st = runtime_state();
  st.drivers_arr.clear();
  st.drivers_profile_arr.clear();
  // Both lists are filled in the same pass, so one index means the same driver in each.
  for (auto name : kDriverNames) {
    st.drivers_arr.push_back("spr_" + std::string(name) + "_emotion_anim");
    st.drivers_profile_arr.push_back("spr_" + std::string(name) + "_profile_anim");
  }
}

void build_car_unlock_rules() {
  RuntimeState& st = runtime_state();
  // The first number is the kind of rule, 0 for cup score and 1 for rewarded videos, and the
  // second is the amount needed. Car 0 has no rule because complete_car_entries starts it
  // unlocked.
  st.car_unlock_rules_map = {
      {"1", {0, 240}},  {"2", {0, 600}}, {"3", {0, 840}}, {"4", {0, 1200}},
      {"5", {0, 1440}}, {"6", {1, 5}},   {"7", {1, 5}},
  };
}

bool sprite_exists(std::string_view name) {
  auto* renderer = app::platform().renderer;
  return renderer != nullptr && renderer->images().contains(name);
}

void complete_location_entries() {
  nlohmann::json& map = runtime_state().gameProgress;
  // Indexing inserts a null when the key is absent, so the type test below handles a missing entry
  // and one of the wrong type alike.
  nlohmann::json& unlocked = map["unlock_distance_race_maps"];
  if (!unlocked.is_object()) unlocked = nlohmann::json::object();
  nlohmann::json& endless = map["endless_race_progress"];
  if (!endless.is_array()) endless = nlohmann::json::array();
  for (int i = 0; i < static_cast<int>(kLocationFolders.size()); ++i) {
    const std::string id = std::to_string(i);
    // Locations 0 and 1 default to true and location 2 to false; a saved value stays as it is.
    if (!unlocked.contains(id)) unlocked[id] = i != 2;
    while (static_cast<int>(endless.size()) < i + 1) endless.push_back(0);
  }
}

void complete_car_entries() {
  RuntimeState& st = runtime_state();
  nlohmann::json& cars = st.gameProgress["car_upgrade_map"];
  if (!cars.is_object()) cars = nlohmann::json::object();
  for (int i = 0; i <= kLastCarIndex; ++i) {
    const std::string id = std::to_string(i);
    const bool has_image = sprite_exists("spr_car_race_" + id);
    if (!has_image) {
      // Past the configured cars, the first missing image ends the walk. With cars_count 8 and
      // images 0 to 9, cars 0 to 9 get entries and the walk stops at 10. cars_count must therefore
      // be set first, by load_car_configs.
      if (i >= st.cars_count) break;
      // Every configured car needs an entry: the garage and the free-upgrade offer read them.
      br::log::line("cars: car " + id + " has a configuration but no image spr_car_race_" + id);
    }
    // Tested after the image, so a missing image is logged even for a car that is already in the
    // saved progress.
    if (cars.contains(id)) continue;
    cars[id] =
        nlohmann::json{{"is_unlocked", i == 0}, {"viewed_rewards_num", 0}, {"0", 1}, {"1", 1}, {"2", 1}, {"3", 1}};
  }
}

void load_upgrade_tables() {
  RuntimeState& st = runtime_state();
  st.price_csv_array = load_csv_table("price_details.csv");
  // The check takes no argument, so the price table is stored before it runs; the optional hook
  // below comes last, once both tables are set.
  check_price_table();
  st.upgrade_csv_array = load_csv_table("upgrade_details.csv");
  if (st.hooks.check_tuning_table) st.hooks.check_tuning_table();
}

}  // namespace br::runtime
