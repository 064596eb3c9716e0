/*
 * Turns a scene's name into the screen that belongs to it. Creating the builder runs on_create(),
 * which looks up the scene's event number and passes it to on_user_event(); that builds the main
 * menu or the race scene directly and finds the other screens in the hooks' table. The back key is
 * handled apart from this, by a free function that only needs a builder to exist.
 */
#include "menus/screens/screen_builder.h"

#include <string>

#include "menus/main_menu/main_menu.h"
#include "menus/menus_state.h"
#include "menus/race_menus/garage_hint.h"
#include "menus/screens/ui_background.h"
#include "platform/core/log.h"
#include "race/hud/pause_window.h"
#include "race/scene/race_scene_setup.h"
#include "runtime/exit_prompt.h"

namespace br::menus {
namespace {

struct SceneEvent {
  std::string_view scene;
  int event;
};

// The bare numbers equal the header's event constants and are the keys under which the screens are
// installed in screen_events; changing one side alone leaves a scene without its screen.
constexpr SceneEvent kSceneEvents[] = {
    {"rm_main_menu", kMainMenuEvent},
    {"rm_championship_race_menu", 1},
    {"rm_distance_race_menu", 2},
    {"rm_skin_change", 4},
    {"rm_garage", 5},
    {"terrain_room", kRaceSceneEvent},
    {"rm_select_language", kLanguageGridEvent},
    {"rm_shop", 8},
};

// The main menu's windows that take the back key themselves.
constexpr const char* kMainMenuWindows[] = {"main_menu_settings", "main_menu_account", "open_chest_window"};

}  // namespace

std::optional<int> screen_event_of(std::string_view scene) {
  for (const SceneEvent& e : kSceneEvents) {
    if (e.scene == scene) return e.event;
  }
  return std::nullopt;
}

// The background is created first, and also for a menu scene that has no event.
void race_menu_button_factory::on_create() {
  change_char_coords = {0, 0};
  const std::string& scene = runtime().scene_name();
  if (scene != "terrain_room") create_ui_background();
  const std::optional<int> event = screen_event_of(scene);
  if (!event) return;
  if (*event == kMainMenuEvent) {
    // The save hook is optional and runs before the main menu is built.
    if (const auto save = menus_state().hooks.cloud_save_data) save();
  }
  on_user_event(*event);
}

void race_menu_button_factory::on_user_event(int n) {
  if (n == kMainMenuEvent) {
    build_main_menu();
    return;
  }
  if (n == kRaceSceneEvent) {
    race::race_scene_setup();
    return;
  }
  const auto& events = menus_state().hooks.screen_events;
  const auto it = events.find(n);
  // A missing key and an empty function are treated alike: the event is logged and the scene keeps
  // only its background.
  if (it != events.end() && it->second) {
    const auto build = it->second;  // a copy: the screen may install other hooks
    build(*this);
  } else {
    log::line("menus: no screen yet for custom event " + std::to_string(n) + " of " + runtime().scene_name());
  }
}

void race_menu_button_factory::on_alarm(int index) {
  if (index == kGarageHintTimer) show_garage_hint(*this);
}

void create_screen_builder() {
  if (engine::Runtime* rt = engine::Runtime::current()) rt->create<race_menu_button_factory>(0, 0, kBuilderDepth);
}

void screen_builder_back_key() {
  engine::Runtime* rt = engine::Runtime::current();
  // The scene and the builder are both checked, so the key does nothing on other screens or before
  // the main menu has its builder.
  if (!rt || rt->scene_name() != "rm_main_menu" || rt->count_of<race_menu_button_factory>() == 0) return;
  for (const char* window : kMainMenuWindows) {
    // One open window is enough to hold back the prompt, as it answers the key itself.
    if (race::entity_of_type_exists(window)) return;
  }
  runtime::show_exit_prompt();
}

}  // namespace br::menus
