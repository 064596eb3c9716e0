#pragma once
// The shop screen (rm_shop): the money counters (without "+"), the back button to the scene
// the shop was opened from, and the shop's controller with its coin page.
#include <string>
#include <string_view>

namespace br::menus {

class race_menu_button_factory;

/// The scene the shop's back button goes to: `asked` when it names a menu scene the shop can
/// be opened from, else the main menu.
std::string shop_return_scene(std::string_view asked);

/// Builds the shop screen in its order (the builder's custom event 8).
void build_shop_screen(race_menu_button_factory& builder);

}  // namespace br::menus
