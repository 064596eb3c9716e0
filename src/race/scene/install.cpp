/*
 * Connects the race to the runtime through three hooks, two that check data tables and one that
 * resets race globals, then installs the scene and the endless track.
 */
#include "race/scene/install.h"

#include "race/car/car_config.h"
#include "race/car/tuning.h"
#include "race/scene/race_scene_setup.h"
#include "race/scene/race_state.h"
#include "race/world/endless_extension.h"
#include "runtime/runtime_state.h"

namespace br::race {

void install() {
  runtime::runtime_state().hooks.check_car_configs = [] { refuse_bad_car_configs(); };
  runtime::runtime_state().hooks.check_tuning_table = [] { refuse_bad_tuning_cells(); };
  // The camera rectangle takes the view size at the time the hook runs, not at install. Fields it
  // doesn't name keep their values.
  runtime::runtime_state().hooks.reset_race_globals = [] {
    const runtime::RuntimeState& st = runtime::runtime_state();
    RaceState& race = race_state();
    race.car_race_scale = 0.6;
    race.cam0_x = 0;
    race.cam0_y = 0;
    race.cam0_width = st.view_width;
    race.cam0_height = st.view_height;
    race.cam0_right = st.view_width;
    race.cam0_bottom = st.view_height;
    race.approximate_location_road_y = 0;
    race.car_pos_x = 0;
    race.list_finnalist.clear();
    race.last_generated_road_point_x = 0;
    race.last_road_end_points_y_diff = 0;
    race.last_road_end_surface_y = 0;
    race.distance_medals_generated_count = 0;
    race.autogenerate_road_offset_x = -601;
    // Uses the offset set just above, so the order matters: 25000 + 601 puts the first medal at
    // 25601.
    race.next_distance_medal_x = 25000 - race.autogenerate_road_offset_x;
  };
  install_race_scene();
  install_endless_track();  // after the race scene: it registers the bridges the track extends with
}

}  // namespace br::race
