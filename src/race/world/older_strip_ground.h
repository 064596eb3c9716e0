#pragma once
// The editor's two older ground-strip builders, for a ground drawn as a strip that hangs a full
// image height below a line: along its path (`vertex_refresh_path_game`) or over its map of
// heights (`vertex_refresh_path`). No track of the game uses them; the editor may.
#include <nlohmann/json.hpp>

#include "platform/anim/path.h"
#include "platform/engine/entity.h"
#include "platform/gfx/types.h"
#include "platform/physics/handles.h"

namespace br::race {

/// Friction coefficient of the older strips' chain.
inline constexpr double kOlderStripFriction = 3.1;

class older_strip_ground : public engine::Entity {
  BR_ENTITY_TYPE(older_strip_ground, engine::Entity)

  gfx::ImageId ground_sprite = 0;  ///< the strip's picture
  gfx::VertexBufferId vertex = 0;  ///< the strip's mesh (frozen), replaced by each build
  anim::Path path_road;            ///< the line of vertex_refresh_path_game
  /// The line of vertex_refresh_path: x (as text) to y, with min_x, max_x, step_x_coordinates.
  nlohmann::json map_points = nlohmann::json::object();
  phys::BodyId body;     ///< the body the chain is bound to (none: no chain is made)
  phys::ShapeId binded;  ///< the chain the last build with shape made

  /// Columns along `path_road` every 64 px; with shape, a chain through the path's points at
  /// those moments, `shape_offset` px lower.
  void vertex_refresh_path_game(bool shade, bool with_shape = false, double shape_offset = 0);
  /// Columns over `map_points`; with shape, a chain through the columns' points, lower by
  /// `shape_offset` px.
  void vertex_refresh_path(bool shade, bool with_shape = false, double shape_offset = 0);

  void on_draw() override;
  void on_destroy() override;

 private:
  void build(const std::vector<anim::PathPoint>& columns, bool shade, const std::vector<anim::PathPoint>* chain,
             double shape_offset);
};

}  // namespace br::race
