/*
 * Fills the hook table in menus_state, which is how the screen builder and the main menu reach
 * these screens without calling them directly. The screen events build a screen's contents, while
 * the open hooks only ask for a change of scene. Installing again just assigns the same entries.
 */
#include "menus/race_menus/install_race_menus.h"

#include "menus/menus_state.h"
#include "menus/race_menus/driver_screen.h"
#include "menus/race_menus/garage_screen.h"
#include "menus/race_menus/race_menu.h"
#include "menus/race_menus/shop_screen.h"
#include "menus/screens/screen_builder.h"
#include "runtime/scene_change.h"

namespace br::menus {

void install_race_menus() {
  MenusHooks& hooks = menus_state().hooks;
  // Every event receives the builder; only the garage and the shop use it, to keep their timer,
  // hint point or return scene in it.
  hooks.screen_events[kChampionshipMenuEvent] = [](race_menu_button_factory&) { build_race_menu(kChampionshipRace); };
  hooks.screen_events[kDistanceMenuEvent] = [](race_menu_button_factory&) { build_race_menu(kDistanceRace); };
  hooks.screen_events[kGarageEvent] = [](race_menu_button_factory& builder) { build_garage(builder); };
  hooks.screen_events[kDriverScreenEvent] = [](race_menu_button_factory&) { build_driver_screen(); };
  hooks.screen_events[kShopEvent] = [](race_menu_button_factory& builder) { build_shop_screen(builder); };
  hooks.open_championship_menu = [] { runtime::room_goto_ext("rm_championship_race_menu"); };
  hooks.open_distance_menu = [] { runtime::room_goto_ext("rm_distance_race_menu"); };
  hooks.open_shop = [] { runtime::room_goto_ext("rm_shop"); };
}

}  // namespace br::menus
