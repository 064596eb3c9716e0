#include "services/older_scenes.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/numbers.h"
#include "runtime/progress_map.h"
#include "runtime/save_files.h"
#include "services/events.h"

namespace br::services {

namespace {

struct OlderScene {
  const char* scene;
  const char* mark;
  // The first visit's event: a fixed path, or (for the parents' corner) the run count last.
  std::vector<std::string> first_event;
  bool run_count_last;
  std::vector<std::string> visit_event;
  bool visit_also_first;  // the every-visit event comes on the first visit too
};

const std::vector<OlderScene>& older_scenes() {
  static const std::vector<OlderScene> scenes = {
      {"rm_menu", "first_enter_menu", {"first_session", "main_menu", "enter"}, false, {"main_menu", "enter"}, true},
      {"rm_parental", "first_enter_pc", {"parent_corner", "first_enter"}, true, {"parent_corner", "enter"}, true},
      {"rm_langSel",
       "first_enter_lang",
       {"first_session", "language_selection", "enter"},
       false,
       {"language_selection", "enter"},
       false},
  };
  return scenes;
}

// The marks as saved; a missing or unreadable file, or one that holds no map, is no mark.
nlohmann::json load_marks() {
  std::optional<nlohmann::json> marks = runtime::load_struct(kFirstVisitMarksFile);
  if (!marks || !marks->is_object()) return nlohmann::json::object();
  return *marks;
}

}  // namespace

void older_scene_start(const std::string& scene) {
  for (const OlderScene& s : older_scenes()) {
    if (scene != s.scene) continue;
    nlohmann::json marks = load_marks();
    const bool first = !marks.contains(s.mark);
    if (first) {
      std::vector<std::string> event = s.first_event;
      if (s.run_count_last) event.push_back(to_text(runtime::progress_number("run_count")));
      const std::string name = event.front();
      send_event(name, std::vector<std::string>(event.begin() + 1, event.end()));
      marks[s.mark] = 1;
      runtime::save_struct(marks, kFirstVisitMarksFile);
    }
    if (!first || s.visit_also_first) {
      send_event(s.visit_event.front(), std::vector<std::string>(s.visit_event.begin() + 1, s.visit_event.end()));
    }
    return;
  }
}

}  // namespace br::services
