#pragma once
// The globals the runtime subsystem owns, one struct reached through runtime_state(), owned
// by the session (its lifetime is the session's).
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/particle_type.h"
#include "platform/engine/engine.h"
#include "platform/gfx/types.h"

namespace br::runtime {

class exit_prompt;

/// Calls into later subsystems and platform answers, installed at start-up. An empty hook
/// does nothing (or answers as noted).
struct RuntimeHooks {
  /// Refreshes the money counters on screen after a balance changed.
  std::function<void()> refresh_gold_and_diamond_fields;
  /// Makes the first free-upgrade offer of the run.
  std::function<void()> create_free_reward;
  /// Pauses and resumes the race's physics world (installed while a race world exists).
  std::function<void()> pause_physics_world;
  std::function<void()> resume_physics_world;
  /// The device's language code; empty: "en".
  std::function<std::string()> device_language;
  /// Wall-clock date-time in days since 1970-01-01 UTC (with a fraction); empty: system clock.
  std::function<double()> now_days;
  /// Checks the car configurations just read and cuts the list before the first bad car
  /// (installed by the race world, which knows what a drivable car needs).
  std::function<void()> check_car_configs;
  /// Checks the tuning table just read and refuses the cells beyond their physical range
  /// (installed by the race world, which knows what its physics can carry).
  std::function<void()> check_tuning_table;
  /// Sets the race world's own globals (road height, car x, finishers) to their start values
  /// (installed by the race world, which owns them).
  std::function<void()> reset_race_globals;
  /// Builds the exit prompt's pictures and texts (installed by the UI toolkit); empty: the
  /// prompt shows nothing but still answers the back key.
  std::function<void(exit_prompt&)> exit_prompt_view;
  /// Builds a scene's screen at its start (installed by the menus); empty: nothing is built.
  std::function<void()> create_screen_builder;
  /// Makers of persistent controllers whose behaviour lives in a later subsystem (the touch
  /// pool in the UI toolkit, the service controllers), by controller name ("mtPool", ...);
  /// a controller without one is created as its bare type.
  std::map<std::string, std::function<void(engine::Runtime&)>, std::less<>> controller_makers;
  /// Reports an analytics event with a path of values (installed by the services); empty:
  /// a plain report through the analytics service.
  std::function<void(const std::string& name, const std::vector<std::string>& values)> send_event;
  /// The creation code of an older scene that no scene change reaches (rm_menu, rm_parental,
  /// rm_langSel), run after its view is fitted (installed by the services); empty: nothing.
  std::function<void(const std::string& scene)> older_scene_start;
};

/// A tournament: its location (0 village, 1 aquapark) and its three races' track numbers.
struct tournament_data_constructor {
  int location_type = 0;
  std::array<int, 3> load_maps_array{};
  bool operator==(const tournament_data_constructor&) const = default;
};

/// How a car unlocks: `type_unlock` 0 by cup score, 1 by rewarded videos; `value_unlock` needed.
struct unlock_car_rule_struct {
  int type_unlock = 0;
  double value_unlock = 0;
  bool operator==(const unlock_car_rule_struct&) const = default;
};

struct RuntimeState {
  RuntimeHooks hooks;

  // --- progress map and save files ---
  /// The player's progress: every key of the progress map with its value.
  nlohmann::json gameProgress = nlohmann::json::object();
  /// The older progress record of "progress.map" (kept; nothing else reads it).
  nlohmann::json progress_map = nlohmann::json::object();
  /// The UI locale in use (copied from the progress map).
  std::string locale = "en";
  /// True once the progress map has been loaded this run (saves before that would lose it).
  bool progress_loaded = false;
  /// True while saving "game.data" fails, so the warning is logged once, not at every save.
  bool progress_save_failing = false;

  // --- start-up tables ---
  std::vector<std::string> locals_list_support;  ///< selectable locales
  std::vector<std::string> support_draw_text;    ///< locales drawn with the game's own fonts
  /// Track file names by location (0 village, 1 aquapark, 2 winter), then race kind
  /// (0 championship, 1 distance race), in number order.
  std::map<int, std::map<int, std::vector<std::string>>> type_maps_map;
  std::vector<tournament_data_constructor> levels_championship_num;    ///< the 15 tournaments
  std::vector<std::string> drivers_arr;                                ///< emotion animation image per driver
  std::vector<std::string> drivers_profile_arr;                        ///< profile animation image per driver
  std::map<int, nlohmann::json> cars_configs_map;                      ///< car index to its configuration record
  int cars_count = 14;                                                 ///< car configurations found
  std::map<std::string, unlock_car_rule_struct> car_unlock_rules_map;  ///< car id to its rule
  std::vector<std::string> upgrade_parts_name_array;                   ///< text keys of the four part names
  nlohmann::json price_csv_array = nlohmann::json::array();            ///< rows of the price table
  nlohmann::json upgrade_csv_array = nlohmann::json::array();          ///< rows of the tuning table
  std::vector<std::string> list_nicknames;                             ///< first names of the computer-driven rivals
  br::anim::ParticleType pt_car_nitro;
  br::anim::ParticleType pt_plus_upgrade_particles;
  br::anim::ParticleType pt_up_arrow_upgrade_particles;
  br::anim::ParticleType pt_new_car_unlock;

  // --- race, money and shop globals ---
  br::engine::TypeId car_active = 0;  ///< entity type of the player's car (set by the race)
  bool free_cam_in_car_redactor = false;
  double cur_skin = 0;
  br::engine::Handle<br::engine::Entity> player_car_id;
  int types_map_locations_count = 3;
  int types_map_count = 2;
  /// Number of the tournament in play; -1: none.
  int current_structure_chempionship = -1;
  double paralax_style = 0;
  bool now_paused = false;
  bool debug = false;
  int championship_level_count = 15;
  int player_entered_type_race = 0;
  std::string load_map_path;
  int cur_lap_championship = -1;
  /// Car entry waiting for its unlock video (its car id); null: none.
  nlohmann::json car_reward_view;
  br::engine::Handle<br::engine::Entity> coins_field_id;
  br::engine::Handle<br::engine::Entity> diamonds_filed_id;
  double earnings_coins = 0;
  double clean_earnings_coins = 0;
  double laps_championship_score = 0;
  nlohmann::json tourament_data_score_map = nlohmann::json::object();
  nlohmann::json tourament_enemies_data_map = nlohmann::json::object();
  double now_shop_page = 0;
  std::string shop_return_to_room = "rm_main_menu";
  bool reward_is_loaded = false;
  /// The element whose rewarded video is showing; only it is paid for that video, once.
  br::engine::Handle<br::engine::Entity> video_requester;
  bool network_exists = false;

  // --- scene changes, view, tasks and tweens ---
  /// An image made at run time (a loaded picture or a screen capture) with what it owns.
  struct RunTimeImage {
    gfx::ImageId image = 0;      ///< the image
    gfx::TextureId texture = 0;  ///< its own texture (0: none)
  };
  /// The platform services are ready (true from the start).
  bool initialize = true;
  /// The remote configuration has been fetched.
  bool remote_init = false;
  /// Adverts on (1) or off (0).
  double ad = 1;
  /// Folder of a desktop development run; empty otherwise.
  std::string project_directory;
  /// Target scene of the last room_goto_ext ("" while none).
  std::string room_next_;
  /// Images made at run time, freed by the purge of the next scene change.
  std::vector<RunTimeImage> load_res;
  /// Picture cache of loadSprite: global name to image (spr_gear after a failed load).
  std::map<std::string, gfx::ImageId, std::less<>> sprite_globals;
  /// 30 / frame rate: per-frame steps tuned for 30 frames per second are multiplied by it.
  double coef_framerate = 1;
  /// The view fitted around the scene by setup_view, in scene pixels.
  double view_delta_w = 0;
  double view_delta_h = 0;
  double view_width = 1024;
  double view_height = 575;
  double view_right = 1024;
  double view_bottom = 575;
};

/// The runtime state of the current session (see core::StateStore).
RuntimeState& runtime_state();

}  // namespace br::runtime
