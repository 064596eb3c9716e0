#pragma once
// The race scene's set-up (the screen builder's custom event 6 in terrain_room) and the
// race's hooks into the rest of the game.
#include "platform/engine/engine.h"

namespace br::ui {
class castomize_button;
}

namespace br::race {

/// Builds a race in terrain_room, in this order: the race's seed (see race_seed.h), the physics world (50 px per metre,
/// gravity (0, 15), 60 steps per second) with the race's pause functions, terrain_controller at depth 0, the brake and
/// gas pedals, the pause button in front of them and the HUD race_interface.
void race_scene_setup();

/// A pedal at screen-layer (x, y): a held finger over it presses it unless a modal window
/// (block_touch) is open; every per-frame update it writes the player's car's flag (`gas`:
/// gas_pedal_press, else back_gas_press).
engine::Handle<ui::castomize_button> create_pedal(double x, double y, double depth, bool gas);

/// Installs the race's hand-overs once per run: the standings' score-record calls, the place
/// labels, the wreck's end of the race, the camera's finish fly-out, and the race-scene set-up as terrain_room's screen
/// builder for as long as the menus have not installed their own (their builder calls
/// race_scene_setup in its custom event 6). Other scenes keep the builder installed before.
void install_race_scene();

}  // namespace br::race
