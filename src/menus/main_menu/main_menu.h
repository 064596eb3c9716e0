#pragma once
// The main menu (the screen builder's custom event 0): money counters at the top left, the
// settings and profile buttons at the top right, the framed car picture, and along the bottom
// the distance-race, championship and shop buttons and the prize-chest button.
#include "platform/engine/engine.h"
#include "ui/ui_elements.h"

namespace br::menus {

/// Depths of the main menu's parts.
inline constexpr double kCarFrameDepth = -10;
inline constexpr double kMenuButtonDepth = -20;

/// Builds the main menu in the current scene.
void build_main_menu();

/// The distance-race button's "new" badge follows the button's top-right corner and press.
void place_new_badge(const ui::castomize_button& button, engine::Entity& badge);

}  // namespace br::menus
