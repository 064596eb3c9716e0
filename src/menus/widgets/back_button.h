#pragma once
// The menus' back button at the top right: its action runs on release and on the back key.
#include <functional>

#include "platform/engine/engine.h"
#include "ui/ui_elements.h"

namespace br::menus {

/// Back-button depth.
inline constexpr double kBackButtonDepth = -20;

/// The back button; with no action it goes to the main menu.
engine::Handle<ui::castomize_button> create_back_button(std::function<void()> action = {});

}  // namespace br::menus
