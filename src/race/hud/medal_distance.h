#pragma once
// medal_distance: a distance medal placed by the endless generator with its value in coins.
// Touched by the player's car (body or wheel) it plays its sound, flies to the coin counter
// shrinking to half size and, 0.75 s later, pays its value; other cars pass it by.
#include "platform/engine/engine.h"
#include "race/hud/pickup_support.h"

namespace br::race {

class race_car;

class medal_distance : public engine::Entity {
  BR_ENTITY_TYPE(medal_distance, engine::Entity)
  static void entity_vars(engine::Vars<medal_distance>& v);

  double coins_count = 0;    ///< value paid, set by its maker
  bool draw_in_gui = false;  ///< collected: flying on the screen layer
  PickupSensor sensor;       ///< the touch area

  /// Collects the medal when `car` is the player's, once.
  void get_reward(race_car& car);

  void on_create() override;
  void on_draw() override;
  void on_draw_gui() override;
  void on_destroy() override;
  void on_clean_up() override;
};

}  // namespace br::race
