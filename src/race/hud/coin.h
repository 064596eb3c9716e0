#pragma once
// sp_coin: a coin on the track, one of four values by its entry's frame `img_indx`. Touched by
// the player's car body or wheel it plays a sound, flies to the HUD's coin counter on the
// screen layer and, 0.75 s later, pays its value into the wallet and the race tallies.
#include "race/hud/pickup_support.h"
#include "race/world/map_object.h"

namespace br::race {

/// Coins of a coin frame: 0 → 1, 1 → 5, 2 → 10, 3 → 20; other frames 1.
double coin_value(int frame);

class sp_coin : public map_object {
  BR_ENTITY_TYPE(sp_coin, map_object)
  static void entity_vars(engine::Vars<sp_coin>& v);

  double coins_count = 1;    ///< value paid (1 before init)
  int frame = 0;             ///< frame of spr_car_up_coins, 0..3
  bool draw_in_gui = false;  ///< collected: flying on the screen layer
  PickupSensor sensor;       ///< the touch area

  /// Spawns the entry's children, takes its frame and value, makes the sensor.
  void init() override;
  /// Collects the coin for the player's car (once).
  void get_reward();

  void on_draw() override;
  void on_draw_gui() override;
  void on_destroy() override;
  void on_clean_up() override;
};

}  // namespace br::race
