/*
 * Pauses the race and carries out the player's choice. pause_button_action decides whether a press
 * opens the menu, closes it, closes the volume window or does nothing. Opening stops the physics
 * and the sounds, and continue_action starts both again; exit and retry leave the running scene
 * instead. Adverts, the map choice and the volume window are reached through optional hooks in
 * race_state, each tested before it is called.
 */
#include "race/hud/pause_window.h"

#include <nlohmann/json.hpp>

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "race/car/race_car.h"
#include "race/hud/no_fuel_window.h"
#include "race/scene/race_state.h"
#include "runtime/main_controller.h"
#include "runtime/runtime_state.h"
#include "runtime/scene_change.h"

namespace br::race {

namespace {

runtime::RuntimeState& rs() { return runtime::runtime_state(); }
bool adverts_on() { return rs().ad != 0; }

void set_banner_visible(bool visible) {
  if (sdk::Adverts* ads = app::platform().services.adverts) ads->set_banner_visible(visible);
}

// False as well when adverts are off or the hook is not set; the order of the tests keeps an empty
// hook from being called.
bool interstitial_ready() {
  return adverts_on() && race_state().hooks.interstitial_ready && race_state().hooks.interstitial_ready();
}

}  // namespace

// Finds the type by name, so callers need no header for it. A name that is not registered counts
// as no entity, and so does a missing runtime.
bool entity_of_type_exists(const char* type_name) {
  engine::Runtime* rt = engine::Runtime::current();
  const engine::TypeId type = engine::TypeRegistry::global().find(type_name);
  return rt && type != engine::kNoType && rt->count_of_type(type) > 0;
}

void pause_window::on_create() {
  // on_destroy sets it back to true, whichever way the window closes.
  race_state().allow_fuel_sound = false;
  // The first banner check comes after 60 steps; on_alarm then sets itself again for every 30.
  alarms[0] = 60;
  if (adverts_on()) set_banner_visible(false);
  elements.add_element(ui::create_block_touchscreen(depth + 5, true, handle()));

  gfx::Renderer* r = app::renderer();
  const auto self = handle_as<pause_window>();
  struct Row {
    const char* image;
    double dx, dy;
    const char* label;
    void (*action)(pause_window&, double button_depth);
  };
  // Offsets are from the window's centre. Continue and close share one action, and a null label
  // makes a button without text. Only the volume action uses the button's depth.
  const Row rows[] = {
      {"spr_continue_btn", -4, -125, "continue_CAPS", [](pause_window& w, double) { w.continue_action(); }},
      {"spr_close_btn", 172, -200, nullptr, [](pause_window& w, double) { w.continue_action(); }},
      {"spr_exit_btn", -4, -35, "exit_CAPS", [](pause_window& w, double) { w.exit_action(); }},
      {"spr_retry_btn", -3, 55, "repeat_CAPS", [](pause_window& w, double) { w.retry_action(); }},
      {"spr_volume_btn", -4, 147, "volume_CAPS", [](pause_window& w, double d) { w.volume_action(d); }},
  };
  for (const Row& row : rows) {
    auto button = runtime().create<ui::castomize_button>(x + row.dx, y + row.dy, depth - 10);
    ui::castomize_button* b = button.get();
    b->mt_gui = b->draw_in_gui = true;
    if (r) b->sprite_index = r->image(row.image);
    ui::mt_one_touch_init(*b);
    engine::Handle<ui::text_drawer> label;
    if (row.label) {
      label = make_window_text(row.label, b->x + 30, b->y, depth - 1, 19.5, 500, 140, false, 1);
      // The button's draw handler paints the label, so it must not also draw itself.
      if (ui::text_drawer* t = label.get()) t->visible = false;
      b->children.add_child_element(*b, label);
      elements.add_element(label);
    }
    b->step_handler = [](ui::castomize_button& me) { me.children.step_child_elements_refresh(me); };
    b->draw_gui_handler = [label](ui::castomize_button& me) {
      me.standard_draw();
      if (ui::text_drawer* t = label.get()) t->draw_generated_text();
    };
    // Copied out of the table, because the rows are gone when on_create returns while the handler
    // lives on.
    auto action = row.action;
    b->left_released_handler = [self, action](ui::castomize_button& me) {
      if (pause_window* w = self.get()) action(*w, me.depth);
    };
    elements.add_element(button);
    // The label is left out on purpose of this list: it disappears with the button that draws it,
    // and on_end_step would otherwise set its visible flag to true and have it drawn twice.
    panel_parts_.push_back(button);
  }
  panel_parts_.push_back(
      elements.add_element(make_window_text("pause_CAPS", x - 167, y - 211, depth - 1, 22, 500, 110, false, 0)));
}

bool pause_window::covered_by_volume_window() const { return entity_of_type_exists("volume_settings"); }

void pause_window::on_end_step() {
  // Written both ways on each step, so the parts come back by themselves once the volume window
  // has closed.
  const bool shown = !covered_by_volume_window();
  for (const auto& part : panel_parts_) {
    if (engine::Entity* e = part.get()) e->visible = shown;
  }
}

// Also called by pause_button_action, so a second press of the pause button or the back key does
// the same as the continue button.
void pause_window::continue_action() {
  destroy();
  if (adverts_on()) set_banner_visible(true);
  runtime::resume_physics();
  resume_all_sounds();
}

void pause_window::exit_action() {
  rs().clean_earnings_coins = 0;
  if (rs().player_entered_type_race == 0 && interstitial_ready() && race_state().hooks.show_interstitial)
    race_state().hooks.show_interstitial(handle(), 1);
  runtime::room_goto_ext(runtime::get_room_menu_exit());
}

void pause_window::retry_action() {
  auto& st = rs();
  // The rivals are cleared for both race types; the scores, the race index and the earnings below
  // are reset only for a championship.
  st.tourament_enemies_data_map = nlohmann::json::object();
  resume_all_sounds();
  if (st.player_entered_type_race == 0) {
    st.laps_championship_score = 0;
    st.tourament_data_score_map = nlohmann::json::object();
    st.cur_lap_championship = 0;
    st.clean_earnings_coins = 0;
    // Runs after the race index has been set to 0, so the hook finds the championship at its first
    // race.
    if (race_state().hooks.select_load_path_chempionship_map) race_state().hooks.select_load_path_chempionship_map();
  }
  if (interstitial_ready() && race_state().hooks.show_interstitial) {
    // The 0 matches user event 0, which restarts the scene. Returning here leaves the restart to
    // that event instead of doing it under the advert.
    race_state().hooks.show_interstitial(handle(), 0);
    return;
  }
  runtime().restart_scene();
}

void pause_window::volume_action(double button_depth) {
  // The smaller depth puts the volume window in front: a pause window at -10 has its buttons at
  // -20, which gives -120.
  if (race_state().hooks.open_volume_settings)
    race_state().hooks.open_volume_settings(rs().view_width / 2, rs().view_height / 2, button_depth - 100);
}

void pause_window::on_alarm(int index) {
  if (index != 0) return;
  // Set again before the advert service is looked at, so the check goes on even when there is none
  // at the moment.
  alarms[0] = 30;
  sdk::Adverts* ads = app::platform().services.adverts;
  if (ads && ads->banner_on_display()) ads->set_banner_visible(false);
}

void pause_window::on_user_event(int n) {
  if (n == 0) runtime().restart_scene();
  if (n == 1) runtime::room_goto_ext(runtime::get_room_menu_exit());
}

void pause_window::on_destroy() {
  elements.destroy_elements();
  race_state().allow_fuel_sound = true;
}

void pause_window::on_draw_gui() {
  // Hides only the panel picture; the buttons and the title are hidden by on_end_step.
  if (covered_by_volume_window()) return;
  if (gfx::Renderer* r = app::renderer())
    r->draw_image_ext(r->image("spr_standard_window"), 0, x, y, 1, 1, 0, gfx::c_white, image_alpha);
}

void pause_button_action() {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return;
  // The player's race is ending: the out-of-fuel window or the results are in charge.
  if (rt->count_of<no_fuel_window>() > 0 || entity_of_type_exists("final_window")) return;
  if (race_state().is_player_destroyed) return;
  // Blocks pausing only when the car exists and its check_crash is off; with no car the press goes
  // on.
  if (race_car* car = engine::handle_cast<race_car>(rs().player_car_id).get(); car && !car->check_crash) return;
  // Tested before the pause window, so the first press closes just the volume window and the next
  // one closes the menu.
  if (const engine::TypeId volume = engine::TypeRegistry::global().find("volume_settings");
      volume != engine::kNoType && rt->count_of_type(volume) > 0) {
    rt->for_each_of_type(volume, [](engine::Entity& e) { e.destroy(); });
    return;
  }
  if (pause_window* open = rt->first_of<pause_window>()) {
    open->continue_action();
    return;
  }
  // The menu goes 10 in front of the button tagged "pause_button": a button at -500 gives -510.
  // Without such a button -10 is used.
  double depth = -10;
  rt->for_each_of<ui::castomize_button>([&](ui::castomize_button& b) {
    if (b.var("pause_button").value_or(0) > 0) depth = b.depth - 10;
  });
  rt->create<pause_window>(rs().view_width / 2, rs().view_height / 2, depth);
  runtime::stop_physics();
  pause_all_sounds();
}

engine::Handle<ui::castomize_button> create_pause_button(double depth) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  auto button = rt->create<ui::castomize_button>(rs().view_width - 60, 55, depth);
  if (ui::castomize_button* b = button.get()) {
    b->mt_gui = b->draw_in_gui = true;
    if (gfx::Renderer* r = app::renderer()) b->sprite_index = r->image("spr_pause_btn");
    // The tag by which pause_button_action finds this button among all the others to read its
    // depth.
    b->set_var("pause_button", 1);
    ui::mt_one_touch_init(*b);
    b->left_released_handler = [](ui::castomize_button&) { pause_button_action(); };
    b->back_key_handler = [](ui::castomize_button&) { pause_button_action(); };
  }
  return button;
}

}  // namespace br::race
