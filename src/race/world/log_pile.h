#pragma once
// sp_logs: a pile of logs lying on the track, a fixed obstacle of seven corners turned to its
// entry's `angle` (degrees counter-clockwise).
#include "platform/physics/handles.h"
#include "race/world/map_object.h"

namespace br::race {

class sp_logs : public map_object {
  BR_ENTITY_TYPE(sp_logs, map_object)
  phys::BodyId body;
  phys::ShapeId shape;

  void init() override;
  void on_draw() override;
  void on_destroy() override;
  void on_clean_up() override;
};

}  // namespace br::race
