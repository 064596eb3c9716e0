#pragma once
// sp_gas_fuel: a fuel can on the track, taken once by each car. The player's car gets a full
// tank and nitro 0.55 s later, while a copy of the can flies to the HUD's fuel gauge and the
// can itself turns invisible (it stays for the rivals); a rival gets the nitro only.
#include <vector>

#include "platform/engine/engine.h"
#include "race/hud/pickup_support.h"
#include "race/world/map_object.h"

namespace br::race {

class race_car;

class sp_gas_fuel : public map_object {
  BR_ENTITY_TYPE(sp_gas_fuel, map_object)

  /// The cars that have taken this can.
  std::vector<engine::Handle<race_car>> list_rewarded;
  PickupSensor sensor;  ///< the touch area

  /// Spawns the entry's children and makes the sensor.
  void init() override;
  /// Gives the can to `car`, once per car.
  void get_reward(race_car& car);
  /// True when `car` has taken this can.
  bool rewarded(const race_car& car) const;

  void on_draw() override;
  void on_destroy() override;
  void on_clean_up() override;
  void on_scene_end() override;
};

}  // namespace br::race
