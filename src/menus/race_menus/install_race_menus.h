#pragma once
// Installs the race menus, the garage, the driver screen and the shop as the screen builder's
// custom events, and the main menu's ways into them.
namespace br::menus {

void install_race_menus();

}  // namespace br::menus
