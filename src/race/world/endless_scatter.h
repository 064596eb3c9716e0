#pragma once
// The scatters of the endless track: roadside decorations and the coins and fuel cans along a
// smooth path through a road's points, the location decoration sets, and the helpers that make
// an entity beside a road without running its init.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/path.h"
#include "platform/engine/engine.h"
#include "platform/gfx/types.h"

namespace br::race {

class race_spr;
class sp_road;
class terrain_controller;

/// One call of the decoration scatter: pictures (files under the data root), offset below the
/// path (a fixed number when min equals max), the range of steps between pictures (px), the
/// depth (absolute, or added to the road's for caves), whether close pairs may appear, and
/// whether a picture hangs from the path (top) or stands on it (bottom).
struct DecorRow {
  std::vector<std::string> images;
  double offset_min = 0, offset_max = 0;
  double step_min = 0, step_max = 0;
  double depth = 0;
  bool near_spawn = true;
  bool align_top = false;
};

/// The roadside set of a location's decoration set number (1 village, 2 aquapark, 3 winter);
/// empty for any other number.
const std::vector<DecorRow>& decoration_set(int set);

/// A cave kind, by the floor road's texture.
struct CaveKind {
  double height = 0;              ///< H: the ceiling lies this far above the floor, px
  std::string ceiling_texture;    ///< road texture of the ceiling
  std::string wall_texture;       ///< road texture of the back wall
  std::vector<DecorRow> floor;    ///< decorations on the floor (depth relative to the floor)
  std::vector<DecorRow> ceiling;  ///< decorations on the ceiling (depth relative to it)
};
/// The ice cave ("spr_winter_road_ice") or the mine ("spr_mine_road"); nullptr otherwise.
const CaveKind* cave_kind(const std::string& floor_texture);

/// The coin frames of generated coins with their weights (frame 0..3).
const std::vector<std::pair<int, double>>& generated_coin_weights();

/// A new open smooth path (finest precision) through the record's `points` ([x, y] pairs; any
/// other element is skipped).
anim::Path create_path_from_data(const nlohmann::json& record);

/// An entity of `type` at the caller's position plus (x, y) at that depth, its timer 0
/// cancelled so that the spawner's re-init never runs.
engine::Handle<engine::Entity> create_instance(engine::Entity& caller, double x, double y, double depth,
                                               engine::TypeId type);
/// A decoration showing `image` turned by `angle` (degrees counter-clockwise) at the caller's
/// position plus (x, y) at that depth.
engine::Handle<race_spr> create_sprite_instance(engine::Entity& caller, double x, double y, double depth,
                                                gfx::ImageId image, double angle);

/// The decoration scatter of one row along `path` (relative to `road`) at `depth`. It draws
/// from the endless generator's random numbers under a fresh seed and puts the seed set
/// before it back (that seed's sequence starts again).
void generate_decor(engine::Entity& road, const DecorRow& row, const anim::Path& path, double depth);

/// The coin and fuel-can scatter along `path` (relative to `road`), seeded as generate_decor;
/// the fuel-can spacing lives in the controller.
void generate_coins_and_fuel(engine::Entity& road, const anim::Path& path, terrain_controller& controller);

/// The decoration set `set` along a path through the road's points, then the pickups.
void generate_decor_by_type(sp_road& road, int set, terrain_controller& controller);

}  // namespace br::race
