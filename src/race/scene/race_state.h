#pragma once
// The globals of the race world, one struct reached through race_state(), owned by the session
// (they live as long as it does); the race scene resets what a new race needs. Every call the
// race world's parts make to each other or to later subsystems lives in its hooks record.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/entity.h"
#include "platform/engine/handle.h"
#include "platform/engine/random.h"

namespace br::phys {
class World;
}

namespace br::race {

class sp_road;

/// Calls between the race world's parts and into later subsystems, installed by the part that
/// answers them. An empty hook does nothing (or answers as noted).
struct RaceHooks {
  /// The endless generator's stretch builder, run by a distance-race road in its init (it sets
  /// new points and rebuilds the road); empty: the road rebuilds from its stored points.
  std::function<void(sp_road&)> generate_road_segment;
  /// Hand-overs of the car's race endings to the standings, HUD and windows (empty: nothing).
  std::function<void()> write_car_places;
  /// After the player's wreck: the end of the race (fade-out, results window).
  std::function<void()> player_wrecked;
  /// At the player's empty tank once the car stands: the out-of-fuel window.
  std::function<void()> open_no_fuel_window;
  /// Draws the place label of a race place (0..3) centred at (x, y) in scene space.
  std::function<void(int race_place, double x, double y)> draw_place_label;
  /// The results window: made at the view centre, then its custom event (5 championship,
  /// 0 distance race) runs. Installed by the results window; empty: nothing opens.
  std::function<void(int custom_event)> open_final_window;
  /// The volume window at (x, y) on the screen layer at that depth; installed by it.
  std::function<void(double x, double y, double depth)> open_volume_settings;
  /// The advert controller's answers and calls: an interstitial may show now (adverts on,
  /// cool-down over, one loaded); show it, then run custom event cb_ev of cb_obj when it
  /// closes or fails; start a rewarded video. Empty: no interstitial, the SDK's video call.
  std::function<bool()> interstitial_ready;
  std::function<void(engine::Handle<engine::Entity> cb_obj, int cb_ev)> show_interstitial;
  std::function<void()> show_reward;
  /// Points the next race at the tournament's track of cur_lap_championship (menus).
  std::function<void()> select_load_path_chempionship_map;
  /// The camera's finish fly-out toward (x, y) of the scene.
  std::function<void(double x, double y)> camera_fly_out;
  /// The score records of tourament_data_score_map: append a finish place (1..4, -1) to the
  /// racer's record when there is one; drop every record's places from an index on.
  std::function<void(const std::string& nickname, int place)> add_score_place;
  std::function<void(int from_index)> remove_score_places;
  /// The endless track's extension and clean-up, run by terrain_controller every per-frame
  /// update of a distance race; installed by the endless generator (empty: the track stays).
  std::function<void()> extend_endless_track;
};

struct RaceState {
  RaceHooks hooks;

  /// The vertex blob of the track file being spawned; empty (the "-1" of the track format)
  /// outside a load. Shared, so a load started inside a load never frees its caller's blob.
  std::shared_ptr<const std::vector<std::uint8_t>> load_buffer;
  /// Nesting depth of map_spawn_from_data calls in progress (bounded against hostile files).
  int spawn_depth = 0;
  /// Load offset [x, y] of the last track file spawned (the caller's `shader_pos_sm`).
  std::array<double, 2> shader_pos_sm{0, 0};

  /// The race scene's physics world (made by create_physics_in_room); null outside a race.
  std::unique_ptr<phys::World> physics_world;

  /// Road height under the player's car, published by the road bodies for the camera.
  double approximate_location_road_y = 0;
  /// The player's car x, written by the car each frame; read by the roads.
  double car_pos_x = 0;
  /// Frames of the start countdown still to run (0 when the cars may drive).
  double now_countdown = 0;
  /// Cars that passed the finish arch, in order.
  std::vector<engine::Handle<engine::Entity>> list_finnalist;
  /// Cave flag of the endless generator: alternates once per road of a distance race.
  bool generate_cave = false;

  // --- cars ---
  /// The car record the next car_universal is built from; null: the car keeps its own.
  nlohmann::json car_data_struct;
  /// The driver (0..6) of the next car.
  int driver_ind = 0;
  /// True while the player's car is made, false for rivals.
  bool spawn_player_car = true;
  /// The player's car y, published with car_pos_x.
  double car_pos_y = 0;
  /// x of the finish arch (championship) and the player's start x (distance race), px.
  double finish_arch_x = 0;
  double player_start_x = 0;
  /// The HUD needles the player's car drives, degrees; the HUD draws them.
  double speedometer_angle = 207;
  double tachometer_angle = 180;
  double fuel_indicator_angle = 110;
  /// False once the player's car stopped: the low-fuel alarm stays silent.
  bool allow_fuel_sound = true;

  // --- HUD, windows and pickups ---
  /// The end flags of terrain_controller: the player's race has ended by a wreck or an empty
  /// tank (no further finish places are written), and whether the scene end writes places.
  bool is_player_destroyed = false;
  bool proper_end = true;

  // --- race scene, places and camera ---
  /// Races the session has started: the number of the next one, whose seed follows from it.
  std::uint64_t races_started = 0;
  /// Scale of the cars in a race.
  double car_race_scale = 0.6;
  /// The race camera's view rectangle in the scene, px (the menus' view until a race moves it).
  double cam0_x = 0, cam0_y = 0, cam0_width = 0, cam0_height = 0, cam0_right = 0, cam0_bottom = 0;
  /// Developer key G: the physics world's shapes are drawn after every entity.
  bool physics_debug_draw = false;

  // --- endless track and bridges ---
  /// Where the generated road ends (x) and its end height, px.
  double last_generated_road_point_x = 0;
  double last_road_end_points_y_diff = 0;
  /// World y of the surface the wheels meet where the track now ends (a stretch's chain, or a
  /// bridge's deck), px: the next stretch or bridge starts at that height.
  double last_road_end_surface_y = 0;
  /// Distance medals placed so far and the x of the next one, px.
  double distance_medals_generated_count = 0;
  double autogenerate_road_offset_x = -601;
  double next_distance_medal_x = 25601;
  /// The endless generator's own random numbers: it seeds and re-seeds them freely, so the
  /// game-wide sequence is never restarted by a distance race.
  engine::Random endless_random{555};
};

/// The race state of the current session (see core::StateStore).
RaceState& race_state();

/// Starts a rewarded video through the race's hook (the advert service's own call when empty).
void show_rewarded_video();

}  // namespace br::race
