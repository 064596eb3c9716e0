/*
 * Looks up a labelled button by the localised text it draws, and builds tournament standings
 * through the race's own record type, so tests get the JSON form it writes.
 */
#include "menus/results/results_fixture.h"

#include "locale/get_text.h"

namespace br::menus::test {

ui::castomize_button* ResultsTest::button_labelled(const std::string& key) {
  const std::string text = locale::get_text(key);
  for (ui::castomize_button* b : find_all<ui::castomize_button>()) {
    for (const auto& child : b->children.list_windows_child_elements) {
      const auto* label = engine::handle_cast<ui::text_drawer>(child.element).get();
      // Matches on drawn text, so of two buttons with the same text the first one found wins.
      if (label && label->static_text == text) return b;
    }
  }
  return nullptr;
}

nlohmann::json ResultsTest::standings(int races) {
  // Sam: 1st, 2nd, 1st; Ann: 2nd, 1st, 2nd; Bob: 3rd, wreck, 3rd; Cid: 4th throughout.
  const int places[4][3] = {{1, 2, 1}, {2, 1, 2}, {3, -1, 3}, {4, 4, 4}};
  const char* names[4] = {"Sam", "Ann", "Bob", "Cid"};
  nlohmann::json map = nlohmann::json::object();
  for (int i = 0; i < 4; ++i) {
    race::info_tourament_constructor r;
    // Takes the first `races` places; `races` may be 0 to 3.
    for (int j = 0; j < races; ++j) r.add_new_info(places[i][j]);
    map[names[i]] = r.to_json();
  }
  return map;
}

}  // namespace br::menus::test
