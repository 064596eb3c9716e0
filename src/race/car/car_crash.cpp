// The upside-down count and the wreck of a car.
#include "platform/physics/world.h"
#include "race/car/car_driver.h"
#include "race/car/car_rules.h"
#include "race/car/car_tire.h"
#include "race/car/race_car.h"
#include "race/scene/race_state.h"
#include "runtime/runtime_state.h"

namespace br::race {

// Runs once per contact, so the counter measures an unbroken spell on the roof: one grounded
// wheel, or a rotation outside the upside-down range, puts it back to 0. At 5 px/frame the
// player's car survives contact 90 and is wrecked by contact 91.
void race_car::collision_with_ground() {
  if (!check_crash) return;
  bool wheel_down = false;
  for (auto& w : whells_objects) {
    if (car_tire* tire = w.get()) wheel_down = wheel_down || tire->grounded;
  }
  if (wheel_down || !upside_down_rotation(rotation())) {
    crash_counter = 0;
    return;
  }
  ++crash_counter;
  if (crash_wrecks(crash_counter, speed(), is_player)) wreck();
}

void race_car::wreck() {
  // Clears check_crash, so later contacts return at once and do not wreck the car again.
  stop_car();
  if (is_player) {
    player_destroyed = true;
    if (runtime::runtime_state().player_entered_type_race == 0 && race_state().hooks.write_car_places)
      race_state().hooks.write_car_places();
  } else {
    bot_destroyed = true;
  }
  if (car_driver* figure = driver.get()) figure->play("accident");
  if (effects_on()) engine.crunch();
  if (is_player && race_state().hooks.player_wrecked) race_state().hooks.player_wrecked();
}

}  // namespace br::race
