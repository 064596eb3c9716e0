#pragma once
// The order of the cars in a championship race: players_place_controller gives every car its
// live `race_place` each frame and owns the four place labels the cars draw over themselves;
// write_car_places gives the cars that have not crossed the finish their final places.
#include <optional>
#include <vector>

#include "platform/engine/engine.h"

namespace br::ui {
class text_drawer;
}

namespace br::race {

class race_car;

/// What the final places depend on, for one car.
struct place_standing {
  double x = 0;            ///< position along the track, px
  int finish_place = -1;   ///< -1 still racing; 0-based finishing index; -2 place written
  bool wrecked = false;    ///< wrecked, or the player's car stopped with an empty tank
  bool has_record = true;  ///< a score record exists under its nickname
};

/// The place each car gets from write_car_places (none: nothing is written for it). Cars are
/// taken by x, largest first (equal x: the earlier in the list first); a wrecked car gets -1,
/// every other car still racing the next place after the `finishers` that crossed the finish,
/// so no two cars share a place.
std::vector<std::optional<int>> places_by_position(const std::vector<place_standing>& cars, int finishers);

/// Gives every car with a score record and no place yet its final place (above), appends it to
/// its record and marks the car done (finish_place -2). A second call changes nothing.
void write_car_places();

/// Live race places: 0 for the car furthest along, by x (equal x: creation order).
class players_place_controller : public engine::Entity {
  BR_ENTITY_TYPE(players_place_controller, engine::Entity)
  /// Labels for places 1..4 (hidden screen-layer text elements the cars draw).
  std::vector<engine::Handle<ui::text_drawer>> list_text_id_places;

  void on_create() override;
  void on_begin_step() override;
  void on_destroy() override;
  void on_scene_end() override;

 private:
  /// Fades out the labels of cars whose labels would overlap a nearer car's.
  void fade_overlapping_labels(const std::vector<race_car*>& cars);
};

/// Draws the label of race place 0..3 centred at a scene point (nothing without labels).
void draw_place_label(int race_place, double x, double y);

}  // namespace br::race
