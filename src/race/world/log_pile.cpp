/*
 * Builds the log pile as a fixed body with one polygon and draws the picture where that body is.
 * The entity keeps the body and shape handles and frees the body when it is destroyed or cleaned
 * up. Angles change sign on the way into the body and again on the way out.
 */
#include "race/world/log_pile.h"

#include <array>

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "platform/physics/world.h"
#include "race/scene/race_state.h"
#include "race/world/bridge_support.h"

namespace br::race {

void sp_logs::init() {
  if (inited) return;
  spawn_children();
  body = make_fixed_body(*this);
  phys::World* world = race_state().physics_world.get();
  if (world && body.valid()) {
    // The outline of the pile, its foot at the body's origin: raised by half the picture.
    const double lift = image_size("spr_logs").height / 2;
    // y grows downwards, so the pile's top is at -34 and its foot at 31. With a picture 62 px high
    // the lift is 31, which brings the foot to 0.
    std::array<phys::Vec2, 7> outline{{{-32, 4}, {-15, -27}, {0, -34}, {15, -28}, {32, 6}, {41, 31}, {-43, 31}}};
    for (phys::Vec2& p : outline) p.y -= lift;
    phys::ShapeDef def;
    def.density = 0;
    def.friction = 0.4;
    def.restitution = 0;
    def.group = 1;
    shape = world->add_polygon(body, outline, def);
    world->set_damping(body, 0, 0);
    // The entry turns counter-clockwise; the body turns clockwise.
    world->set_transform(body, {x, y}, -read_data().get("angle", 0.0));
  }
  inited = true;
}

void sp_logs::on_draw() {
  gfx::Renderer* r = app::platform().renderer;
  if (!r) return;
  phys::World* world = race_state().physics_world.get();
  double bx = x, by = y, angle = image_angle;
  // Without a world or a live body the picture falls back on the entity's own position and angle.
  if (world && body.valid() && world->exists(body)) {
    const phys::Vec2 p = world->position(body);
    bx = p.x;
    by = p.y;
    angle = -world->angle(body);
  }
  r->draw_image_ext(r->image("spr_logs"), 0, bx, by, 1, 1, angle, gfx::c_white, image_alpha);
}

void sp_logs::on_destroy() { free_race_body(body); }
void sp_logs::on_clean_up() { free_race_body(body); }

}  // namespace br::race
