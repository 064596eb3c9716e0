#include "race/scene/install.h"

#include "race/car/car_config.h"
#include "race/world/endless_extension.h"
#include "race/scene/race_state.h"
#include "race/scene/race_scene_setup.h"
#include "runtime/runtime_state.h"

namespace br::race {

void install() {
  runtime::runtime_state().hooks.check_car_configs = [] { refuse_bad_car_configs(); };
  runtime::runtime_state().hooks.reset_race_globals = [] {
    RaceState& race = race_state();
    race.approximate_location_road_y = 0;
    race.car_pos_x = 0;
    race.list_finnalist.clear();
  };
  install_race_scene();
  install_endless_track();  // after the race scene: it registers the bridges the track extends with
}

}  // namespace br::race
