#include "runtime/scene_pages.h"

#include <algorithm>
#include <utility>

namespace br::runtime {

namespace {

using Table = std::vector<std::pair<std::string, std::vector<std::string>>>;

// What each scene draws as it opens (tests/soak/scene_pictures lists it). The garage draws
// the pages of the chosen car only, and its group holds every car's pages: prefetching the
// group would decode pages it never draws, so it is left to load on demand. A race is left
// out: its location group is chosen by the track, after the change is asked for, and its
// first frame is quick without decoding ahead (about 17 ms), while whole decoded pages held
// beside the uploads would add some 10 MiB to the race's peak memory.
const Table& table() {
  static const Table scenes = {
      {"rm_main_menu", {"main_menu", "menus", "shared"}},
      {"rm_select_language", {"main_menu", "menus"}},
      {"rm_championship_race_menu", {"championship_map", "menus", "shared"}},
      {"rm_distance_race_menu", {"distance_map", "menus", "shared"}},
      {"rm_skin_change", {"drivers", "menus", "shared"}},
      {"rm_shop", {"drivers", "menus", "shared"}},
      {"rm_garage", {"menus", "shared"}},
  };
  return scenes;
}

}  // namespace

const std::vector<std::string>& scene_page_groups(std::string_view scene) {
  static const std::vector<std::string> none;
  const Table& scenes = table();
  const auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& entry) { return entry.first == scene; });
  return it == scenes.end() ? none : it->second;
}

const std::vector<std::pair<std::string, std::vector<std::string>>>& scene_page_group_table() { return table(); }

}  // namespace br::runtime
