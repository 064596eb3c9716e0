/*
 * A can rewards each car once and stays in place for the others. get_reward lists the car at once,
 * and a task 0.55 s later gives it nitro; the player's car also gets a full tank, timed to the
 * landing of a flying picture of the can. The can destroys itself at scene end, which frees its
 * sensor and empties the list.
 */
#include "race/hud/fuel_can.h"

#include <cmath>

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "platform/gfx/view.h"
#include "race/car/race_car.h"
#include "race/hud/race_interface.h"
#include "runtime/runtime_state.h"
#include "runtime/tweens.h"
#include "ui/ui_elements.h"

namespace br::race {

void sp_gas_fuel::init() {
  if (inited) return;
  map_object::init();
  sensor = make_pickup_sensor(*this, 40);
}

bool sp_gas_fuel::rewarded(const race_car& car) const {
  for (const auto& h : list_rewarded) {
    // Compares the live car's address, so an entry whose car is gone matches nothing.
    if (h.get() == &car) return true;
  }
  return false;
}

namespace {

// The can's picture flying from the can's place on screen to the fuel gauge.
engine::Handle<ui::castomize_decoration> fly_can_to_gauge(const sp_gas_fuel& can) {
  engine::Runtime& rt = can.runtime();
  // The decoration draws on the screen layer, so the can's scene position has to be converted
  // first.
  const auto [gx, gy] = ui::standard_coords_to_GUI(can.x, can.y);
  auto deco = rt.create<ui::castomize_decoration>(gx, gy, can.depth - 1000);
  ui::castomize_decoration* d = deco.get();
  if (!d) return deco;
  gfx::Renderer* r = app::platform().renderer;
  d->draw_in_gui = true;
  if (r) d->sprite_index = r->image("spr_gas_fuel_canister");
  double seen_width = runtime::runtime_state().view_width;
  if (r) seen_width = gfx::visible_scene(r->view().camera).width;
  // The picture shrinks as the camera takes in more of the scene: a view_width of 1000 with 2000
  // px visible gives 0.5. Without a positive width it keeps scale 1.
  d->image_xscale = d->image_yscale = seen_width > 0 ? runtime::runtime_state().view_width / seen_width : 1;
  double tx = 0, ty = 0;
  fuel_indicator_position(tx, ty);
  // These 0.55 s match the task delay in get_reward, which destroys the picture; changing only one
  // would part the refill from the landing.
  runtime::create_tween(deco, "x", tx, 0.55);
  runtime::create_tween(deco, "y", ty, 0.55);
  runtime::create_tween(deco, "image_alpha", 0, 0.55, pickup_curve_fade);
  return deco;
}

}  // namespace

void sp_gas_fuel::get_reward(race_car& car) {
  if (rewarded(car)) return;
  // Listed before the delay, so further contacts by the same car, such as its second wheel, start
  // no second task.
  list_rewarded.push_back(car.handle_as<race_car>());
  const auto driver = car.handle_as<race_car>();
  if (car.player()) {
    play_effect("snd_get_fuel");
    const auto deco = fly_can_to_gauge(*this);
    // Hidden but not destroyed, because the sensor and list_rewarded must go on serving the
    // rivals.
    visible = false;
    create_race_task(0.55, {driver}, [driver, deco] {
      race_car* c = driver.get();
      if (race_interface* h = hud()) h->stop_low_fuel_alarm();
      if (!pause_window_open()) play_effect("snd_nitro");
      c->fuel = 100;
      // Seconds become frames at 60 per second, so 2.5 gives 150. The count is set, not added, so
      // a boost still running is replaced and never stacked.
      c->nitro_counter = static_cast<int>(std::lround(60 * c->nitro_max_time));
      if (race_interface* h = hud()) h->fuel_indicator_add_scale = 0.2;
      if (auto* d = deco.get()) d->destroy();
    });
  } else {
    create_race_task(0.55, {driver}, [driver] {
      race_car* c = driver.get();
      c->nitro_counter = static_cast<int>(std::lround(60 * c->nitro_max_time));
    });
  }
}

void sp_gas_fuel::on_draw() {
  gfx::Renderer* r = app::platform().renderer;
  if (!r) return;
  r->draw_image_ext(r->image("spr_gas_fuel_canister"), 0, x, y + 7 * std::sin(current_time_ms() / 250), image_xscale,
                    image_yscale, image_angle, gfx::c_white, image_alpha);
}

void sp_gas_fuel::on_destroy() {
  free_pickup_sensor(sensor);
  list_rewarded.clear();
}
void sp_gas_fuel::on_clean_up() { free_pickup_sensor(sensor); }
void sp_gas_fuel::on_scene_end() { destroy(); }

}  // namespace br::race
