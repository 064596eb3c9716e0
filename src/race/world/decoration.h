#pragma once
// A decoration image of a track: a picture loaded by path under its cache name, drawn turned,
// scaled and tinted. Its entry may hold nested children.
#include "platform/gfx/types.h"
#include "race/world/map_object.h"

namespace br::race {

class race_spr : public map_object {
  BR_ENTITY_TYPE(race_spr, map_object)
  /// The picture (0 until loaded).
  gfx::ImageId image = 0;
  /// Blend colour number.
  double blend = 16777215;

  /// Takes image, angle, blend and scale from `data` (the spawner runs it before init).
  void apply_entry();
  void on_draw() override;
};

}  // namespace br::race
