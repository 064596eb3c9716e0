/*
 * Turns two on-screen controls into actions on the player's car. Both live in the scene layer, so
 * on_end_step moves them along with the view before they are drawn. The pedal holds a flag on the
 * car from press to release, while the jump button sends both its touch and the up key to user
 * event 15, which acts on the car's physics body. The car is looked up on each use and may be
 * missing.
 */
#include "race/hud/pedals.h"

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "platform/input/input.h"
#include "platform/physics/world.h"
#include "race/car/race_car.h"
#include "race/scene/race_state.h"
#include "runtime/runtime_state.h"

namespace br::race {

namespace {

runtime::RuntimeState& rs() { return runtime::runtime_state(); }
race_car* player_car() { return engine::handle_cast<race_car>(rs().player_car_id).get(); }

// Keeps a scene-layer element at its place on screen: its start plus the view's top-left.
void follow_view(engine::Entity& e) {
  // Without a renderer these values cancel out below and the element stays at its start. With the
  // view's left at 300, a delta of 20 and a start of 100, x becomes 380.
  double left = rs().view_delta_w, top = rs().view_delta_h;
  if (gfx::Renderer* r = app::renderer()) {
    const gfx::VisibleRect seen = gfx::visible_scene(r->view().camera);
    left = seen.left;
    top = seen.top;
  }
  e.x = e.xstart + left - rs().view_delta_w;
  e.y = e.ystart + top - rs().view_delta_h;
}

void draw_scaled(const engine::Entity& e, gfx::ImageId image) {
  if (gfx::Renderer* r = app::renderer())
    r->draw_image_ext(image, 0, e.x, e.y, e.image_xscale, e.image_yscale, 0, gfx::c_white, e.image_alpha);
}

}  // namespace

// ---- gas_pedal ----

void gas_pedal::on_create() {
  if (gfx::Renderer* r = app::renderer()) sprite_index = r->image("spr_acceleration_btn");
}

void gas_pedal::on_step() {
  const double target = pressed ? 0.8 : 1.0;
  // Covers 30% of the remaining way each step: a press takes the scale from 1 to 0.94, then 0.898,
  // towards 0.8.
  image_xscale = image_yscale = image_xscale + (target - image_xscale) * 0.3;
}

void gas_pedal::on_end_step() { follow_view(*this); }
void gas_pedal::on_draw() { draw_scaled(*this, sprite_index); }

void gas_pedal::on_mt_press() {
  pressed = true;
  mt_global = true;  // the lift anywhere releases it
  if (race_car* car = player_car()) car->gas_pedal_press = true;
}

void gas_pedal::on_mt_global_release() {
  pressed = false;
  if (race_car* car = player_car()) car->gas_pedal_press = false;
}

// ---- btn_jump ----

void btn_jump::on_create() {
  if (gfx::Renderer* r = app::renderer()) sprite_index = r->image("spr_pause_btn");
}
void btn_jump::on_end_step() { follow_view(*this); }
void btn_jump::on_draw() { draw_scaled(*this, sprite_index); }
void btn_jump::on_mt_press() { event_user(15); }

void btn_jump::on_key() {
  if (input::Frame* frame = app::platform().input; frame && frame->pressed(input::Key::up)) event_user(15);
}

void btn_jump::on_user_event(int n) {
  if (n != 15) return;
  race_car* car = player_car();
  phys::World* world = race_state().physics_world.get();
  if (!car || !world || !world->exists(car->body)) return;
  if (car->grounded || car->ground_col) {
    phys::Vec2 v = world->velocity(car->body);
    // Negative y is up. The hop is added to the present velocity, so the car keeps its sideways
    // speed.
    v.y -= 20;
    world->set_velocity(car->body, v);
  } else if (!car->jump_rotate) {
    // Blocks another turn in the air for as long as the flag stays true; nothing in this method
    // clears it.
    car->jump_rotate = true;
    world->set_transform(car->body, world->position(car->body), world->angle(car->body) - 360);
  }
}

}  // namespace br::race
