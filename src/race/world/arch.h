#pragma once
// The start and finish arches of a championship track. Both are drawn in the ordinary draw and
// draw their front part again in the late draw, so the cars pass under it. The finish arch
// also carries the finish medal (taken by the first car across) and records the finishing
// order: each car that reaches it gets the next finish place, and the player's car ends its
// race there.
#include "race/world/map_object.h"

namespace br::race {

class race_car;

class sp_start : public map_object {
  BR_ENTITY_TYPE(sp_start, map_object)
  /// Spawns the children and turns the arch to its entry's angle.
  void init() override;
  void on_draw() override;
  void on_draw_end() override;
  void on_scene_end() override;
};

class sp_finish : public map_object {
  BR_ENTITY_TYPE(sp_finish, map_object)
  bool active = true;              ///< the medal is still there
  double medal_collect_time = -1;  ///< ms of the running clock when it was taken
  double medal_y_offset = 0;       ///< the rising medal's offset, px

  void init() override;
  /// Places every car that has reached the arch this frame (see the file comment).
  void on_step() override;
  void on_draw() override;
  void on_draw_end() override;
  void on_scene_end() override;

 private:
  void car_across(race_car& car);
};

/// The entry's "angle" (degrees), 0 when it has none.
double arch_angle(const JsonReader& data);

}  // namespace br::race
