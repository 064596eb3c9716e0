#pragma once
// The endless track's extension: while the player's car drives a distance race, the template
// is loaded again ahead of the car whenever the car comes within 3000 px of the generated end
// (in winter with a bridge before every later stretch that is not a cave), and everything more
// than 3000 px behind the car is cleared.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace br::race {

class terrain_controller;

/// Distance from the generated end at which the next stretch is made, and how far behind the
/// car the clean-up reaches, px.
inline constexpr double kExtendDistance = 3000;

/// A bridge kind placed between winter stretches.
struct BridgeKind {
  std::string type;  ///< entity type name
  double depth = 0;
  double xoffset = 0, yoffset = 0;
};

/// The bridge kinds of a location from the controller's `bridges_map` (filled with winter's two
/// kinds when empty); none for a location without bridges.
std::vector<BridgeKind> bridge_kinds(terrain_controller& controller, int location);

/// One frame of the extension for the controller (nothing without the player's car).
void extend_endless_track(terrain_controller& controller);

/// The clean-up behind the car: the oldest floor road with its cave parts, then every
/// decoration, coin and medal not flying to the coin counter, fuel can, bridge and log pile
/// whose x lies below `limit`. Road the player's car can still reach stays: nothing whose right
/// end lies at or right of `reach_x` (the face of the back wall that holds the car) is removed;
/// an oldest road that still reaches there waits for a later clean-up.
void clean_up_endless_track(engine::Runtime& runtime, double limit, double reach_x);

/// The leftmost x the player's car can reach: the face of the back wall behind the view (none
/// before the camera has made it).
std::optional<double> player_reach_x(engine::Runtime& runtime);

/// Installs the endless track once per run: the bridge types with the spawner, the stretch
/// builder of distance-race roads and the extension terrain_controller runs each frame.
void install_endless_track();

}  // namespace br::race
