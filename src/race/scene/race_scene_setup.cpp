/*
 * Connects the race to the rest of the game and builds its scene. install_race_scene registers the
 * types that track files name, fills the hooks and wraps the screen builder; when that builder
 * runs in terrain_room it calls race_scene_setup, which makes the world and the entities. The
 * hooks and pedals keep no pointers to race objects but look up the world, the controller, the
 * cameras or the car at each call, so they keep working from one race to the next.
 */
#include "race/scene/race_scene_setup.h"

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "platform/physics/world.h"
#include "race/car/race_car.h"
#include "race/hud/pause_window.h"
#include "race/hud/pickup_support.h"
#include "race/hud/race_interface.h"
#include "race/scene/race_camera.h"
#include "race/scene/race_places.h"
#include "race/scene/race_seed.h"
#include "race/scene/race_state.h"
#include "race/scene/score_records.h"
#include "race/scene/terrain_controller.h"
#include "race/world/editor_physics.h"
#include "race/world/road.h"
#include "runtime/runtime_state.h"
#include "ui/ui_elements.h"

namespace br::race {
namespace {

// Screen-layer depths: the HUD behind the pedals, the pause button in front of them.
constexpr double kHudDepth = -100;
constexpr double kPedalDepth = -110;
constexpr double kPauseButtonDepth = -120;
// Distance of each pedal's position from the side and the bottom of the view: in a view of 1024 ×
// 575 the brake is at (90, 485) and the gas at (934, 485).
constexpr double kPedalMargin = 90;

}  // namespace

engine::Handle<ui::castomize_button> create_pedal(double x, double y, double depth, bool gas) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  auto pedal = rt->create<ui::castomize_button>(x, y, depth);
  ui::castomize_button* p = pedal.get();
  if (!p) return {};
  p->mt_gui = p->draw_in_gui = true;
  p->mt_every_check = true;
  if (gfx::Renderer* r = app::platform().renderer)
    p->sprite_index = r->image(gas ? "spr_acceleration_btn" : "spr_brake_btn");
  // The car is looked up on every update, so a pedal may be created before the car exists.
  p->step_handler = [gas](ui::castomize_button& b) {
    b.is_locked_button = ui::modal_window_open();
    b.mt_enable = !b.is_locked_button;
    auto* car = engine::handle_cast<race_car>(runtime::runtime_state().player_car_id).get();
    if (!car) return;
    // False is written as well, so lifting the finger or opening a modal window releases the
    // pedal.
    const bool held = b.mt_over && !b.is_locked_button;
    (gas ? car->gas_pedal_press : car->back_gas_press) = held;
  };
  return pedal;
}

void race_scene_setup() {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return;
  seed_next_race(*rt);  // before anything of the race draws a random number
  // The world comes before the entities, because one such as back_wall gets no body if it is
  // created without a world.
  create_physics_in_room();
  auto& hooks = runtime::runtime_state().hooks;
  // Reads the world when called, so pausing after the world is gone does nothing.
  hooks.pause_physics_world = [] {
    if (phys::World* w = race_state().physics_world.get()) w->pause();
  };
  hooks.resume_physics_world = [] {
    if (phys::World* w = race_state().physics_world.get()) w->resume();
  };

  rt->create<terrain_controller>(0, 0, 0);
  const auto& st = runtime::runtime_state();
  create_pedal(kPedalMargin, st.view_height - kPedalMargin, kPedalDepth, false);
  create_pedal(st.view_width - kPedalMargin, st.view_height - kPedalMargin, kPedalDepth, true);
  create_pause_button(kPauseButtonDepth);
  rt->create<race_interface>(0, 0, kHudDepth);
}

void install_race_scene() {
  // Track files name their roads, pickups and arches by type.
  register_road_types();
  register_pickup_types();
  RaceState& rs = race_state();
  // These wrappers let code that knows only the race state's hooks reach the standings and labels.
  rs.hooks.write_car_places = [] { write_car_places(); };
  rs.hooks.add_score_place = [](const std::string& nickname, int place) { add_score_place(nickname, place); };
  rs.hooks.remove_score_places = [](int from_index) { remove_score_places(from_index); };
  rs.hooks.draw_place_label = [](int place, double x, double y) { draw_place_label(place, x, y); };
  // The player's wreck ends the race: controls fade, and a second later the results window
  // opens over the race (held by the controller, so a retry or exit inside the delay opens
  // nothing over the next scene).
  rs.hooks.player_wrecked = [] {
    engine::Runtime* rt = engine::Runtime::current();
    terrain_controller* controller = rt ? rt->first_of<terrain_controller>() : nullptr;
    // Without a controller no race is running in the scene, so neither the flag nor the results
    // are touched.
    if (!controller) return;
    // write_car_places reads this flag and gives the player's car -1 if it is still without a
    // place.
    race_state().is_player_destroyed = true;
    fade_out_race_controls();
    hand_over_to_results(controller->handle(), runtime::runtime_state().player_entered_type_race == 0 ? 5 : 0);
  };
  // Reaches every camera in the scene and does nothing if there is none.
  rs.hooks.camera_fly_out = [](double x, double y) {
    if (engine::Runtime* rt = engine::Runtime::current())
      rt->for_each_of<camera_controller>([&](camera_controller& camera) { camera.fly_out(x, y); });
  };

  auto& st = runtime::runtime_state();
  // The capture copies the old builder before the new one replaces it. Reading the hook inside the
  // function instead would make it call itself without end in other scenes.
  st.hooks.create_screen_builder = [previous = st.hooks.create_screen_builder] {
    engine::Runtime* rt = engine::Runtime::current();
    if (rt && rt->scene_name() == "terrain_room") {
      race_scene_setup();
    } else if (previous) {
      previous();
    }
  };
}

}  // namespace br::race
