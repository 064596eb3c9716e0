#pragma once
// sp_metal_bridge: a rigid deck of a left edge, `size` middle segments and a right edge, with
// one fixed box 50 px deep under its whole width.
#include "platform/physics/handles.h"
#include "race/world/map_object.h"

namespace br::race {

class sp_metal_bridge : public map_object {
  BR_ENTITY_TYPE(sp_metal_bridge, map_object)
  /// Widths of spr_metal_bridge_left_edge and spr_metal_bridge_middle, px.
  double edge_width = 0;
  double middle_width = 0;
  /// Number of middle segments (the entry's `size`).
  int size = 0;
  phys::BodyId body;
  phys::ShapeId shape;

  void on_create() override;
  void init() override;
  /// Total width: two edges and `size` middles, px.
  double width() const { return 2 * edge_width + middle_width * size; }
  void on_draw() override;
  void on_destroy() override;
  void on_clean_up() override;
};

/// Segments of a bridge entry's `size`: a whole number 0..1000 (else 0).
int bridge_size_of(const JsonReader& data);

}  // namespace br::race
