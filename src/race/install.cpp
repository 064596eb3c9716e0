/*
 * Hooks the car configuration check into the runtime state, then installs the race scene.
 */
#include "race/install.h"

#include "race/car_config.h"
#include "race/race_scene_setup.h"
#include "runtime/runtime_state.h"

namespace br::race {

void install() {
  runtime::runtime_state().hooks.check_car_configs = [] { refuse_bad_car_configs(); };
  install_race_scene();
}

}  // namespace br::race
