#pragma once
// terrain_controller: the one controller of the race scene. It starts the championship
// countdown, loads the track file, places the player's car with its camera two frames later
// (in a championship also the three rivals and the places controller), starts the winter
// snow, makes the sky and the parallax layers one frame after that, shows the countdown,
// runs the endless track's extension in a distance race and, at the scene end, writes the
// places of the cars still running.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/particle_system.h"
#include "platform/engine/engine.h"

namespace br::race {

/// The car models a championship's rivals are drawn from, in index order before shuffling:
/// every index below `cars_count` but the player's, without model 3 below tournament level 4
/// and without models 5, 6 and 7 below level 8.
std::vector<int> rival_candidate_models(int cars_count, int player_model, int tournament_level);

/// The names rivals may take: `names` without repeats (first kept), without empty names and
/// without the player's nickname, so no two racers share a score record.
std::vector<std::string> rival_nickname_pool(const std::vector<std::string>& names, const std::string& player_nickname);

/// A rival's forward motor speed: 0.92 × the slower of its own and the player's (by size,
/// keeping the rival's sign).
double rival_motor_speed(double own, double player);

class terrain_controller : public engine::Entity {
  BR_ENTITY_TYPE(terrain_controller, engine::Entity)
  static void entity_vars(engine::Vars<terrain_controller>& v);

  /// Frames of the start countdown left (240 in a championship, 0 in a distance race).
  double countdown = 0;
  /// The location is winter: the snow falls.
  bool enable_snow = false;
  /// Distance race: the endless extension runs.
  bool generate_road = false;

  // State of the endless generation (used by the endless track's extension).
  bool first_road = true;
  double countdown_to_delete_roads = 2;
  double n_big = 0;
  double n_small = 0;
  double prew_x_genrate_gas = 0;
  double distance_between_fuel = 9000;
  double bridge_type = 0;
  /// Locations whose endless track has bridges and caves.
  std::vector<int> locations_with_bridges{2};
  /// Location index to its list of bridge kinds (filled by the endless generation).
  nlohmann::json bridges_map = nlohmann::json::object();

  /// The winter snow: advanced here, drawn by race_snow at depth -99.
  anim::ParticleSystem snow;
  std::shared_ptr<const anim::ParticleType> snow_type;
  anim::EmitterId snow_emitter{};

  void on_create() override;
  void on_alarm(int index) override;
  void on_step() override;
  void on_key() override;
  void on_draw_gui() override;
  /// The physics world's shapes while the G key has them on.
  void on_draw_end() override;
  void on_scene_end() override;
  void on_destroy() override;

 private:
  void spawn_cars();
  void spawn_rivals(engine::Entity& player);
  void start_snow();
  void snow_region();
};

/// Draws the controller's snow in front of the cars.
class race_snow : public engine::Entity {
  BR_ENTITY_TYPE(race_snow, engine::Entity)
  void on_draw() override;
  void on_scene_end() override { destroy(); }
};

}  // namespace br::race
