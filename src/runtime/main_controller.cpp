/*
 * Builds the game's start-up state in order and then keeps two service flags fresh with a
 * repeating timer. Creation loads the settings, runs set_prefs for the progress and race tables,
 * fills the upgrade and shop data, and starts alarm 0. The pause functions share now_paused with
 * scene end and user event 0, and call the physics hooks only when they change that flag
 * themselves.
 */
#include "runtime/main_controller.h"

#include "platform/app/platform.h"
#include "platform/audio/engine.h"
#include "platform/core/log.h"
#include "platform/sdk/services.h"
#include "runtime/boot.h"
#include "runtime/debug_log.h"
#include "runtime/dev/developer_keys.h"
#include "runtime/progress_map.h"
#include "runtime/start_tables.h"
#include "runtime/startup_splash.h"

namespace br::runtime {

namespace {

constexpr const char* kRaceScene = "terrain_room";

// Also false while no runtime exists, which makes both pause functions do nothing to the race
// then.
bool in_race_scene() {
  const auto* rt = br::engine::Runtime::current();
  return rt != nullptr && rt->scene_name() == kRaceScene;
}

// The start values of the race globals (the last step of set_prefs).
void reset_race_globals() {
  RuntimeState& st = runtime_state();
  st.paralax_style = 0;
  st.now_paused = false;
  st.coef_framerate = 1;
  st.debug = false;
  st.championship_level_count = 15;
  st.player_entered_type_race = 0;
  st.load_map_path.clear();
  st.cur_lap_championship = -1;
  if (st.hooks.reset_race_globals) st.hooks.reset_race_globals();
}

// The start values of the money, race and shop globals set after the tables.
void reset_money_and_shop_globals() {
  RuntimeState& st = runtime_state();
  st.coins_field_id = {};
  st.diamonds_filed_id = {};
  st.earnings_coins = 0;
  st.clean_earnings_coins = 0;
  st.laps_championship_score = 0;
  st.tourament_data_score_map = nlohmann::json::object();
  st.tourament_enemies_data_map = nlohmann::json::object();
  st.now_shop_page = 0;
  st.shop_return_to_room = "rm_main_menu";
}

}  // namespace

void set_prefs() {
  RuntimeState& st = runtime_state();
  st.cars_count = 14;
  load_progress();

  // Sounds fall off linearly with distance; the listener looks into the screen, up is -y.
  if (auto* audio = app::platform().audio) audio->set_listener_orientation({0, 0, 1}, {0, -1, 0});

  st.car_active = br::engine::TypeRegistry::global().find("car_universal");
  st.free_cam_in_car_redactor = false;
  st.cur_skin = 0;
  st.player_car_id = {};
  st.types_map_locations_count = 3;
  st.types_map_count = 2;

  complete_location_entries();
  build_type_maps_map();

  st.levels_championship_num = build_tournaments();
  st.current_structure_chempionship = -1;
  build_drivers();
  load_car_configs();
  // The check comes after load_car_configs so that it sees the loaded files.
  if (runtime_state().hooks.check_car_configs) runtime_state().hooks.check_car_configs();
  // Runs last, so these start values replace whatever the steps above left in the same fields.
  reset_race_globals();
}

void poll_reward_and_network() {
  RuntimeState& st = runtime_state();
  const sdk::Services& services = app::platform().services;
  // A missing service reads as false, so the flags are set on each poll and never keep an old
  // answer.
  st.reward_is_loaded = services.adverts && services.adverts->reward_ready();
  st.network_exists = services.network && services.network->connected();
  // Has to follow both assignments, which would otherwise overwrite an inverted answer.
  developer_poll_inversions();
}

void stop_physics(bool silent) {
  br::log::line("aaa stop!!!!!");
  if (!in_race_scene()) return;
  RuntimeState& st = runtime_state();
  // The flag keeps a second stop from pausing the physics world twice. It is set before the hook
  // runs, so the hook already sees the race as paused.
  if (!st.now_paused) {
    st.now_paused = true;
    if (st.hooks.pause_physics_world) st.hooks.pause_physics_world();
  } else if (!silent) {
    sd(nlohmann::json::array({"Now physics paused!", st.now_paused}));
  }
}

void resume_physics(bool silent) {
  if (!in_race_scene()) return;
  RuntimeState& st = runtime_state();
  // Mirrors stop_physics: the resume hook runs only when a pause is in force, and the flag is
  // cleared before it.
  if (st.now_paused) {
    st.now_paused = false;
    if (st.hooks.resume_physics_world) st.hooks.resume_physics_world();
  } else if (!silent) {
    sd(nlohmann::json::array({"Physics has already been resumed!", st.now_paused}));
  }
}

void main_controller::on_create() {
  persistent_controller::on_create();
  RuntimeState& st = runtime_state();
  auto& rt = runtime();
  make_locale_lists();
  load_setting();
  set_prefs();
  set_room_speed(app::platform().start_frame_rate);
  event_user(0);
  // Builds the particle types from coef_framerate, which set_prefs has just put back to 1, so it
  // must come after that call.
  event_user(1);
  // Double taps and the shaders' corner index need nothing here: the platform gives both.

  st.gameProgress["run_count"] = progress_number("run_count") + 1;
  save_setting();

  st.upgrade_parts_name_array = {"power_garage_CAPS", "wheels_garage_CAPS", "suspension_garage_CAPS",
                                 "nitro_garage_CAPS"};
  build_car_unlock_rules();
  st.car_reward_view = nullptr;
  // The new entries reach "game.data" with the next save.
  complete_car_entries();
  if (st.hooks.create_free_reward) st.hooks.create_free_reward();
  load_upgrade_tables();
  reset_money_and_shop_globals();

  // Polling here gives both flags a value at once instead of only when the alarm first fires, a
  // second later.
  poll_reward_and_network();
  alarms[0] = static_cast<int>(rt.frames(1));
  st.list_nicknames = nickname_list();
}

void main_controller::on_alarm(int index) {
  if (index != 0) return;
  poll_reward_and_network();
  // The alarm fires once per setting, so without this line the polling would stop after the first
  // round.
  alarms[0] = static_cast<int>(runtime().frames(1));
}

void main_controller::on_user_event(int n) {
  if (n == 0) {
    // Only the flag changes here; the resume hook is not called.
    runtime_state().now_paused = false;
  } else if (n == 1) {
    build_particle_types(runtime_state().coef_framerate);
  }
}

// resume_physics would do nothing outside the race scene, so the flag is cleared directly. A flag
// left set would make the first stop_physics of the next race skip its pause hook.
void main_controller::on_scene_end() { runtime_state().now_paused = false; }

void main_controller::on_step() { developer_keys_step(); }

void main_controller::on_draw_gui_end() { developer_keys_draw_gui_end(); }

void main_controller::on_async_dialog(const nlohmann::json& report) { developer_prompt_answer(report); }

}  // namespace br::runtime
