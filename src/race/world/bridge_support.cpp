/*
 * Holds the physics work the bridges share: fixed bodies and decks are made and freed here, and
 * contacts between wheels and decks are answered here. Bridges call these helpers from init, and
 * the contact handlers later find the tire through the entity id carried by the contact. The body
 * helpers use the race state's current physics world and make or destroy no body without one.
 */
#include "race/world/bridge_support.h"

#include "platform/app/platform.h"
#include "platform/engine/type_registry.h"
#include "platform/gfx/renderer.h"
#include "platform/physics/world.h"
#include "race/car/car_tire.h"
#include "race/scene/race_state.h"
#include "race/world/bridge_hanging.h"
#include "race/world/bridge_metal.h"
#include "race/world/bridge_stone.h"
#include "race/world/log_pile.h"

namespace br::race {

PictureSize image_size(std::string_view name) {
  gfx::Renderer* r = app::platform().renderer;
  if (!r || !r->images().contains(name)) return {};
  const gfx::ImageInfo& info = r->images().info(r->image(name));
  return {info.width, info.height};
}

phys::BodyId make_fixed_body(engine::Entity& owner) {
  phys::World* world = race_state().physics_world.get();
  if (!world) return {};
  phys::BodyDef def;
  def.kind = phys::BodyKind::fixed;
  def.position = {owner.x, owner.y};
  def.owner = {owner.type(), owner.id()};
  return world->create_body(def);
}

phys::ShapeId make_bridge_deck(engine::Entity& owner, phys::BodyId& body, double width) {
  body = make_fixed_body(owner);
  phys::World* world = race_state().physics_world.get();
  if (world) register_bridge_contacts(*world);
  if (!world || !body.valid() || width <= 0) return {};
  phys::ShapeDef def;
  def.friction = 1;
  def.group = 1;
  // The owner's position is the deck's top left corner: a width of 300 centres the box at (150,
  // 25), so it covers 0..300 across and 0..50 down.
  return world->add_box(body, width, 50, {width / 2, 25}, 0, def);
}

// Emptying the caller's handle makes a second call do nothing, which matters because the metal and
// stone bridges free their body on destroy and again on clean-up.
void free_race_body(phys::BodyId& body) {
  phys::World* world = race_state().physics_world.get();
  if (world && body.valid() && world->exists(body)) world->destroy_body(body);
  body = {};
}

void register_bridge_types() {
  register_map_object<sp_metal_bridge>("sp_metal_bridge");
  register_map_object<sp_stone_bridge>("sp_stone_bridge");
  register_map_object<sp_hanging_bridge>("sp_hanging_bridge");
  register_map_object<sp_logs>("sp_logs");
  // Known by name before any car registers its contacts with them.
  (void)hanging_bridge_planks::static_type();
  (void)hanging_bridge_end::static_type();
}

namespace {

car_tire* tire_with_id(std::uint64_t id) {
  engine::Runtime* rt = engine::Runtime::current();
  return rt ? rt->find_by_id<car_tire>(id) : nullptr;
}

// A deck is ground for the wheels: a wheel on a bridge drives as on a road.
void ground_tire(const phys::Contact& c) {
  if (car_tire* tire = tire_with_id(c.self.entity_id)) tire->touch_ground();
}

// A tire whose centre slipped below a plank's middle line goes 20 px up at once, so wheels do
// not fall through the deck.
void push_tire_over_plank(const phys::Contact& c) {
  ground_tire(c);
  phys::World* world = race_state().physics_world.get();
  if (!world) return;
  const phys::Vec2 tire = world->position(c.self_body);
  const phys::Vec2 plank = world->position(c.other_body);
  // y grows downwards: with the plank at 100, a tire at 105 is moved to 85 and one at 95 stays.
  // The angle is passed back unchanged.
  if (tire.y > plank.y) world->set_transform(c.self_body, {tire.x, tire.y - 20}, world->angle(c.self_body));
}

}  // namespace

void register_bridge_contacts(phys::World& world) {
  const int tire = car_tire::static_type();
  const int plank = hanging_bridge_planks::static_type();
  // The plank contact stands for all three in this test, so the three must be registered together.
  if (world.contacts().handles(tire, plank)) return;
  world.set_is_a([](int type, int ancestor) { return engine::TypeRegistry::global().is_a(type, ancestor); });
  world.on_contact(tire, plank, push_tire_over_plank);
  world.on_contact(tire, sp_stone_bridge::static_type(), ground_tire);
  world.on_contact(tire, sp_metal_bridge::static_type(), ground_tire);
}

}  // namespace br::race
