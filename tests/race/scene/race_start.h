#pragma once
// What a race in terrain_room needs before it starts, as the menus leave it: the shipped car
// configurations, track lists, the driver figures, nicknames and upgrade table, a first-tournament player "Sam"
// with every car at level 1, the persistent tween manager, touch pool and text atlas owner,
// the scenes, and the race world as start-up installs it (the race scene's set-up and the
// endless track). Shared by the headless race tests and the race screenshots.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/physics/world.h"
#include "platform/storage/paths.h"
#include "race/car/car_tire.h"
#include "race/car/race_car.h"
#include "race/scene/install.h"
#include "race/scene/race_state.h"
#include "runtime/csv_tables.h"
#include "runtime/runtime_state.h"
#include "runtime/scenes.h"
#include "runtime/start_tables.h"
#include "runtime/tweens.h"
#include "ui/text_atlas.h"
#include "ui/touch_pool.h"

namespace br::race::test {

/// Locations of the race world and the two race kinds.
inline constexpr int kVillage = 0, kAquapark = 1, kWinter = 2;
inline constexpr int kChampionship = 0, kDistance = 1;

/// Readies `rt` (the runtime of a fresh session) for races.
inline void prepare_races(engine::Runtime& rt) {
  storage::set_root(storage::Root::data, std::filesystem::path(BR_BINARY_DIR) / "data");
  auto& st = runtime::runtime_state();
  st.coef_framerate = 0.5;
  runtime::load_car_configs();
  runtime::build_type_maps_map();
  runtime::build_drivers();
  st.list_nicknames = runtime::nickname_list();
  st.upgrade_csv_array = runtime::load_csv_table("upgrade_details.csv");
  st.gameProgress = {{"select_player_car", "0"},      {"user_skin", 0}, {"user_nickname", "Sam"},
                     {"current_tournament_level", 0}, {"coins", 0},     {"car_upgrade_map", nlohmann::json::object()}};
  for (const auto& [index, config] : st.cars_configs_map)
    st.gameProgress["car_upgrade_map"][std::to_string(index)] = {{"0", 1}, {"1", 1}, {"2", 1}, {"3", 1}};
  if (auto* manager = rt.create<runtime::tween_manager>(0, 0, 0).get()) manager->persistent = true;
  if (auto* pool = rt.create<ui::touch_pool>(0, 0, 0).get()) pool->persistent = true;
  if (auto* texts = rt.create<ui::text_atlas_controller>(0, 0, 0).get()) texts->persistent = true;
  runtime::register_scenes(rt);
  install();  // as at start-up: the race scene's set-up and the endless track
}

/// Starts the first track of that location and race kind (the scene begins next frame).
inline void start_race(engine::Runtime& rt, int location, int kind) {
  auto& st = runtime::runtime_state();
  st.paralax_style = location;
  st.player_entered_type_race = kind;
  const auto& tracks = st.type_maps_map[location][kind];
  ASSERT_FALSE(tracks.empty()) << location << " " << kind;
  st.load_map_path = tracks.front();
  rt.start_scene("terrain_room");
}

/// The player's car of the running race, or nullptr.
inline race_car* player_car() { return engine::handle_cast<race_car>(runtime::runtime_state().player_car_id).get(); }

/// Turns a car on its roof just above the road, so it lands upside down and wrecks.
inline void turn_onto_its_roof(race_car& car) {
  phys::World& world = *race_state().physics_world;
  const phys::Vec2 at = world.position(car.body);
  world.set_transform(car.body, {at.x, at.y - 150}, 180);
  for (auto& w : car.whells_objects) {
    if (car_tire* tire = w.get()) world.set_transform(tire->body, {at.x, at.y - 250}, 0);
  }
}

/// Leaves the race for an empty scene.
inline void end_races(engine::Runtime& rt) { rt.start_scene("rm_free_res"); }

}  // namespace br::race::test
