/*
 * Builds the shop and works out where its back button leads. The scene that opened the shop leaves
 * its name in the runtime state; it is checked against a fixed list, moved into the builder and
 * read from there when the button is pressed.
 */
#include "menus/race_menus/shop_screen.h"

#include "menus/menus_state.h"
#include "menus/race_menus/screen_parts.h"
#include "menus/screens/screen_builder.h"
#include "menus/widgets/back_button.h"
#include "menus/widgets/money_counter.h"
#include "platform/core/log.h"
#include "runtime/runtime_state.h"
#include "runtime/scene_change.h"

namespace br::menus {
namespace {

// The shop's panel from the view's top-left corner.
constexpr double kShopX = 32, kShopY = 25;

// The menu scenes with a "+" on their counters (the shop itself and the race have none).
constexpr std::string_view kShopOpeners[] = {"rm_main_menu",          "rm_championship_race_menu",
                                             "rm_distance_race_menu", "rm_garage",
                                             "rm_skin_change",        "rm_select_language"};

}  // namespace

// Only an exact match is accepted, so an empty or unlisted name falls back to the main menu and is
// logged.
std::string shop_return_scene(std::string_view asked) {
  for (std::string_view scene : kShopOpeners) {
    if (scene == asked) return std::string(asked);
  }
  log::line("shop: no way back to \"" + std::string(asked) + "\"; the back button goes to the main menu");
  return "rm_main_menu";
}

void build_shop_screen(race_menu_button_factory& builder) {
  runtime::RuntimeState& st = runtime::runtime_state();
  create_gold_and_diamond_field();
  // The callback runs later, so it holds a handle, not a reference, and copes with a builder that
  // is gone. It also reads return_to_room at the press, which is why the field may be filled after
  // the button is made.
  engine::Handle<race_menu_button_factory> self = builder.handle_as<race_menu_button_factory>();
  create_back_button([self] {
    const race_menu_button_factory* b = self.get();
    runtime::room_goto_ext(b ? b->return_to_room : "rm_main_menu");
    runtime::runtime_state().now_shop_page = 0;
  });
  builder.return_to_room = shop_return_scene(st.shop_return_to_room);
  // The request is used up here; without this reset, a later visit that names no scene would
  // return to the old one.
  st.shop_return_to_room = "rm_main_menu";
  make_controller(menus_state().hooks.create_shop_controller, "the shop", st.view_delta_w + kShopX,
                  st.view_delta_h + kShopY);
}

}  // namespace br::menus
