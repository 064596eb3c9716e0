#pragma once
// sp_stone_bridge: a rigid deck of `size` stone segments, each the stone picture drawn as a
// nine-slice three times its height, with icicles between the segments and snow caps on them;
// one fixed box 50 px deep under its whole width.
#include "platform/physics/handles.h"
#include "race/world/map_object.h"

namespace br::race {

class sp_stone_bridge : public map_object {
  BR_ENTITY_TYPE(sp_stone_bridge, map_object)
  /// Width of one segment (the stone picture's width), px; known from creation.
  double bridge_width = 0;
  /// Number of segments (the entry's `size`).
  int size = 0;
  phys::BodyId body;
  phys::ShapeId shape;

  void on_create() override;
  void init() override;
  void on_draw() override;
  void on_destroy() override;
  void on_clean_up() override;
};

}  // namespace br::race
