#pragma once
// The globals of the race world, one struct reached through race_state(). They live for the
// run; the race scene resets what a new race needs.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/entity.h"

namespace br::phys { class World; }

namespace br::race {

class sp_road;

struct RaceState {
  /// The vertex blob of the track file being spawned; empty (the "-1" of the track format)
  /// outside a load. Shared, so a load started inside a load never frees its caller's blob.
  std::shared_ptr<const std::vector<std::uint8_t>> load_buffer;
  /// Nesting depth of map_spawn_from_data calls in progress (bounded against hostile files).
  int spawn_depth = 0;
  /// Load offset [x, y] of the last track file spawned (the caller's `shader_pos_sm`).
  std::array<double, 2> shader_pos_sm{0, 0};

  /// The race scene's physics world (made by create_physics_in_room); null outside a race.
  std::unique_ptr<phys::World> physics_world;

  /// Road height under the player's car, published by the road bodies for the camera.
  double approximate_location_road_y = 0;
  /// The player's car x, written by the car each frame; read by the roads.
  double car_pos_x = 0;
  /// Frames of the start countdown still to run (0 when the cars may drive).
  double now_countdown = 0;
  /// Cars that passed the finish arch, in order.
  std::vector<engine::Handle<engine::Entity>> list_finnalist;
  /// Cave flag of the endless generator: alternates once per road of a distance race.
  bool generate_cave = false;
  /// The endless generator's stretch builder, run by a distance-race road in its init (it sets
  /// new points and rebuilds the road); empty: the road rebuilds from its stored points.
  std::function<void(sp_road&)> generate_road_segment;
};

/// The one race state of the game.
RaceState& race_state();

/// Puts every field back to its start value (the physics world is destroyed).
void reset_race_state();

}  // namespace br::race
