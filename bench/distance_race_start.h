#pragma once
// What the headless distance-race benchmarks share: a distance race started in a location with
// the player's car of a model at one upgrade level (the menus' progress is not needed), and the
// height of the floor road under a point.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/physics/world.h"
#include "platform/storage/files.h"
#include "race/car/car_universal.h"
#include "race/hud/pickup_support.h"
#include "race/scene/race_camera.h"
#include "race/scene/race_state.h"
#include "race/scene/terrain_controller.h"
#include "race/track/road_geometry.h"
#include "race/world/endless_extension.h"
#include "race/world/road.h"
#include "runtime/csv_tables.h"
#include "runtime/runtime_state.h"
#include "runtime/tweens.h"

namespace br::bench {

inline const char* const kLocations[] = {"village", "aquapark", "winter"};

/// Starts a distance race in `location` (0 village, 1 aquapark, 2 winter) on `rt`: the
/// controller loads the first stretch; the player's car of `model` at `level` in every part is
/// made here. Null when the car could not be built (no built data folder).
inline race::car_universal* start_distance_race(engine::Runtime& rt, int location, int model, int level) {
  auto& st = runtime::runtime_state();
  race::race_state().physics_world = std::make_unique<phys::World>();
  rt.set_physics_step([] { race::race_state().physics_world->step(); });
  st.upgrade_csv_array = runtime::load_csv_table("upgrade_details.csv");
  race::register_road_types();
  race::register_pickup_types();
  race::install_endless_track();
  st.player_entered_type_race = 1;
  st.paralax_style = location;
  st.load_map_path = std::string("maps/") + kLocations[location] + "/distance_race/0_buffer.txt";
  rt.create<runtime::tween_manager>(0, 0, 0);
  if (auto* controller = rt.create<race::terrain_controller>(0, 0, 0).get()) controller->alarms[0] = -1;
  auto line = storage::read_first_line(storage::Root::data, "cars/" + std::to_string(model) + ".json");
  race::race_state().car_data_struct = line ? nlohmann::json::parse(*line, nullptr, false) : nlohmann::json();
  race::race_state().spawn_player_car = true;
  st.gameProgress["car_upgrade_map"][std::to_string(model)] = {{"0", level}, {"1", level}, {"2", level}, {"3", level}};
  auto* car = rt.create<race::car_universal>(512, 200, -60).get();
  race::race_state().spawn_player_car = false;
  if (car) {
    st.player_car_id = car->handle();
    // The camera, as the race makes it: its back wall holds the car and guards the clean-up.
    if (auto* camera = rt.create<race::camera_controller>(0, 0, -300).get()) camera->target = st.player_car_id;
  }
  return car;
}

/// Height of the floor road under world x (the highest surface where floors overlap), or none.
inline std::optional<double> road_y_at(engine::Runtime& rt, double x) {
  std::optional<double> found;
  rt.for_each_of<race::sp_road>([&](race::sp_road& r) {
    if (r.is_cave || r.detail_points.empty()) return;
    if (x < r.x + r.detail_points.front().x || x > r.x + r.detail_points.back().x) return;
    const double y = r.y + race::road_height_at(r.detail_points, x - r.x);
    found = found ? std::min(*found, y) : y;
  });
  return found;
}

}  // namespace br::bench
