/*
 * Connects the menus to the rest of the game by storing their functions in the hooks of the
 * runtime, race, ui and menus states. The assignments only register functions; a screen or window
 * is built later, when its hook is called. They must therefore be in place before the first caller
 * uses them. The results, garage and race menus have installers of their own, called from here.
 */
#include "menus/install.h"

#include "menus/championship_map/chempionship_level_selector.h"
#include "menus/distance_locations/distance_race_map_selector.h"
#include "menus/drivers/driver_grid.h"
#include "menus/garage/install_garage.h"
#include "menus/language/language_grid.h"
#include "menus/menus_state.h"
#include "menus/race_menus/install_race_menus.h"
#include "menus/results/install_results.h"
#include "menus/screens/screen_builder.h"
#include "menus/shop/shop_controller.h"
#include "menus/widgets/money_counter.h"
#include "menus/widgets/track_choice.h"
#include "menus/windows/chest/chest_window.h"
#include "menus/windows/profile/profile_window.h"
#include "menus/windows/settings/settings_window.h"
#include "menus/windows/settings/volume_window.h"
#include "race/scene/race_state.h"
#include "runtime/runtime_state.h"
#include "ui/ui_state.h"

namespace br::menus {

void install() {
  runtime::RuntimeHooks& hooks = runtime::runtime_state().hooks;
  // The builder replaces the race's stand-in: its custom event 6 sets up terrain_room.
  hooks.create_screen_builder = [] { create_screen_builder(); };
  hooks.refresh_gold_and_diamond_fields = [] { refresh_gold_and_diamond_fields(); };
  ui::ui_state().hooks.screen_builder_back_key = [] { screen_builder_back_key(); };
  // Stored under the event's key in screen_events; the factory passed by the caller is not used by
  // this grid.
  menus_state().hooks.screen_events[kLanguageGridEvent] = [](race_menu_button_factory&) { build_language_grid(); };
  race::race_state().hooks.select_load_path_chempionship_map = [] { select_load_path_chempionship_map(); };
  menus_state().hooks.create_location_carousel = [](double x, double y) { create_location_carousel(x, y); };
  install_results_window();
  menus_state().hooks.create_championship_map = [](double x, double y) { create_chempionship_level_selector(x, y); };
  menus_state().hooks.create_driver_grid = [](double x, double y) { create_driver_grid(x, y); };
  menus_state().hooks.create_shop_controller = [](double x, double y) { create_shop_controller(x, y); };
  // The window hooks take the functions directly, without a lambda, so a changed signature must
  // still fit the hook's type.
  menus_state().hooks.open_settings = create_settings_window;
  menus_state().hooks.open_profile = create_profile_window;
  menus_state().hooks.open_chest_window = create_chest_window;
  race::race_state().hooks.open_volume_settings = create_volume_window;
  // Beyond the menus hooks this also sets the runtime hook create_free_reward, so the free offer
  // depends on this call too.
  install_garage();
  install_race_menus();
}

}  // namespace br::menus
