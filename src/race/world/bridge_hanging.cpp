/*
 * Builds a chain of welded planks between two fixed bodies and draws ropes and planks where
 * physics has moved them. init reads the far anchor, makes the near body, lays the planks and
 * closes the chain at the far body; drawing then reads the positions that on_end_step copies from
 * the physics world. Planks and far anchor are entities of their own, held through handles: the
 * bridge destroys them with itself, and each frees its own body on clean-up.
 */
#include "race/world/bridge_hanging.h"

#include <cmath>
#include <string>

#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/engine/engine.h"
#include "platform/gfx/renderer.h"
#include "platform/physics/world.h"
#include "race/scene/race_state.h"
#include "race/world/bridge_support.h"

namespace br::race {

namespace {

std::string plank_image_name(int k) { return "spr_hanging_bridge_planks_" + to_text(k); }

// The soft weld of the chain: 4 Hz, damping ratio 0.05, level planks.
phys::JointId weld(phys::World& world, phys::BodyId a, phys::BodyId b, phys::Vec2 at) {
  phys::WeldJointDef def;
  def.body_a = a;
  def.body_b = b;
  def.anchor = at;
  def.reference_angle = 0;
  def.frequency = 4;
  def.damping_ratio = 0.05;
  // Neighbouring planks meet edge to edge at the joint, so a welded pair must not push itself
  // apart.
  def.collide_connected = false;
  return world.add_weld_joint(def);
}

}  // namespace

double hanging_bridge_plank_height() { return image_size(plank_image_name(0)).height; }

void hanging_bridge_planks::on_end_step() {
  phys::World* world = race_state().physics_world.get();
  if (!world || !body.valid() || !world->exists(body)) return;
  const phys::Vec2 p = world->position(body);
  x = p.x;
  y = p.y;
  // The picture's angle turns the opposite way to the body's, hence the minus sign.
  image_angle = -world->angle(body);
}

void hanging_bridge_planks::on_clean_up() { free_race_body(body); }
void hanging_bridge_end::on_clean_up() { free_race_body(body); }

void sp_hanging_bridge::init() {
  if (inited) return;
  inited = true;
  // Anything but exactly two numbers leaves the offset at (0, 0), so the length is 0 and the
  // bridge is refused below.
  if (const nlohmann::json& pos = read_data().array("end_pos");
      pos.size() == 2 && pos[0].is_number() && pos[1].is_number()) {
    end_x = pos[0].get<double>();
    end_y = pos[1].get<double>();
  }
  const double length = std::hypot(end_x, end_y);
  const PictureSize plank = image_size(plank_image_name(0));
  // Drawing and the chain need two planks at least; a shorter bridge would weld a missing
  // plank and draw one before the first.
  if (!std::isfinite(length) || !(plank.width > 0) || length < 2 * plank.width) {
    br::log::line("hanging bridge refused: shorter than two planks (length " + to_text(length) + ")");
    return;
  }
  spawn_children();
  phys::World* world = race_state().physics_world.get();
  body = make_fixed_body(*this);
  if (world && body.valid()) world->set_enabled(body, true);
  if (world) register_bridge_contacts(*world);
  const double h = plank.height / 2;
  // The planks start h above the bridge, so the ropes start 67 px above it whatever the plank
  // height: with 20 px planks h is 10, the offset is 57, and 10 + 57 is 67.
  rope_offset = 67 - h;
  if (const PictureSize rope = image_size("spr_hanging_bridge_rope"); rope.height > 0)
    rope_half_height = rope.height / 2;

  double px = x, py = y - h;
  phys::BodyId previous = body;
  double left = length;
  engine::Runtime& rt = runtime();
  // Planks are laid level from left to right until the length is used up, so the last may reach
  // past it: 250 px with 100 px planks takes three, leaving 150, 50 and then -50.
  while (left > 0) {
    const int image = static_cast<int>(rt.random().irandom(2));
    const PictureSize size = image_size(plank_image_name(image));
    // The width must be positive, since left has to shrink on every pass for the loop to end.
    const double w = size.width > 0 ? size.width : plank.width;
    auto made = rt.create<hanging_bridge_planks>(px, py, depth + 1);
    hanging_bridge_planks* p = made.get();
    if (!p) break;
    p->plank_image = image;
    if (world) {
      phys::BodyDef def;
      def.kind = phys::BodyKind::dynamic;
      def.position = {px, py};
      def.owner = {p->type(), p->id()};
      p->body = world->create_body(def);
      phys::ShapeDef shape;
      shape.density = 100;
      shape.group = -1;
      // The box spans the plank's width from its origin and is centred on its middle line.
      world->add_box(p->body, w, size.height > 0 ? size.height : plank.height, {w / 2, 0}, 0, shape);
      world->set_enabled(p->body, true);
      // The joint sits at the new plank's origin, which is the right edge of the plank before it
      // or, for the first plank, h above the bridge.
      if (previous.valid()) joints.push_back(weld(*world, previous, p->body, {px, py}));
      previous = p->body;
    }
    planks_arr.push_back(made);
    px += w;
    left -= w;
  }
  auto end = rt.create<hanging_bridge_end>(x + end_x, y + end_y, depth - 1);
  bridge_end_id = end;
  if (hanging_bridge_end* e = end.get(); e && world) {
    e->body = make_fixed_body(*e);
    // The last plank hangs from the far anchor as the first hangs from the bridge: h above.
    if (e->body.valid() && previous.valid()) joints.push_back(weld(*world, previous, e->body, {e->x, e->y - h}));
  }
}

void sp_hanging_bridge::on_draw() {
  gfx::Renderer* r = app::platform().renderer;
  const std::size_t n = planks_arr.size();
  // A refused bridge has inited set but no planks, so it stops here before n - 2 is used as an
  // index.
  if (!r || !inited || n < 2) return;
  const gfx::TextureId rope = r->named_texture("spr_hanging_bridge_rope");
  const gfx::ImageId vertical = r->image("spr_hanging_bridge_rope_vertical");
  const double rr = rope_half_height;
  auto rope_point = [&](std::size_t k) {
    const hanging_bridge_planks* p = planks_arr[k].get();
    return p ? phys::Vec2{p->x, p->y - rope_offset} : phys::Vec2{x, y - rope_offset};
  };
  auto span = [&](phys::Vec2 a, phys::Vec2 b) {
    const gfx::Vertex v[4] = {{static_cast<float>(a.x), static_cast<float>(a.y - rr), 255, 255, 255, 255, 0, 0},
                              {static_cast<float>(a.x), static_cast<float>(a.y + rr), 255, 255, 255, 255, 0, 1},
                              {static_cast<float>(b.x), static_cast<float>(b.y - rr), 255, 255, 255, 255, 1, 0},
                              {static_cast<float>(b.x), static_cast<float>(b.y + rr), 255, 255, 255, 255, 1, 1}};
    r->draw_vertices(rope, gfx::Primitive::triangle_strip, v);
  };
  auto draw_plank = [&](std::size_t k) {
    const hanging_bridge_planks* p = planks_arr[k].get();
    if (!p) return;
    r->draw_image_ext(r->image(plank_image_name(p->plank_image)), 0, p->x, p->y, 1, 1, p->image_angle, gfx::c_white,
                      image_alpha);
  };
  // Pass i draws the rope up to plank i but only plank i - 2, so planks lie over the rope pieces
  // beside them. With four planks the loop draws planks 0 and 1, and the lines after it draw 2 and
  // 3.
  for (std::size_t i = 1; i < n; ++i) {
    // The first span starts at the bridge, 10 px above the usual rope height, and runs straight to
    // plank 1; plank 0 gets no rope point.
    const phys::Vec2 a = i == 1 ? phys::Vec2{x, y - rope_offset - 10} : rope_point(i - 1);
    const phys::Vec2 b = rope_point(i);
    span(a, b);
    if (i > 1) r->draw_image(vertical, 0, a.x, a.y);
    if (i == n - 1) r->draw_image(vertical, 0, b.x, b.y);
    if (i > 1) draw_plank(i - 2);
  }
  span(rope_point(n - 1), {x + end_x, y + end_y - rope_offset - 10});
  draw_plank(n - 2);
  draw_plank(n - 1);
  r->draw_image(r->image("spr_hanging_bridge"), 0, x, y);
}

void sp_hanging_bridge::on_destroy() {
  for (auto& plank : planks_arr) {
    if (hanging_bridge_planks* p = plank.get()) p->destroy();
  }
  if (hanging_bridge_end* e = bridge_end_id.get()) e->destroy();
  planks_arr.clear();
}

void sp_hanging_bridge::on_clean_up() {
  // Joints go with their bodies; the handles are only forgotten here.
  joints.clear();
  free_race_body(body);
}

}  // namespace br::race
