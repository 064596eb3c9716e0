/*
 * Routes physics contacts to the cars and tires they concern. register_car_contacts binds pairs of
 * entity types to small handlers, and each handler looks up the entity on the contact's own side
 * and passes the touch on. A tire is told it touched ground; a car body either counts an
 * upside-down contact or restarts its wheels' flight time.
 */
#include "race/car/car_contacts.h"

#include "platform/engine/engine.h"
#include "platform/physics/world.h"
#include "race/car/car_tire.h"
#include "race/car/race_car.h"
#include "race/world/ground_terrain.h"
#include "race/world/road.h"

namespace br::race {
namespace {

// Null when no runtime is current or the id finds nothing; the handlers then drop the contact.
template <class T>
T* entity_with_id(std::uint64_t id) {
  engine::Runtime* rt = engine::Runtime::current();
  return rt ? rt->find_by_id<T>(id) : nullptr;
}

void ground_the_tire(const phys::Contact& c) {
  if (car_tire* tire = entity_with_id<car_tire>(c.self.entity_id)) tire->touch_ground();
}

void body_on_ground(const phys::Contact& c) {
  if (race_car* car = entity_with_id<race_car>(c.self.entity_id)) car->collision_with_ground();
}

void body_on_terrain(const phys::Contact& c) {
  if (race_car* car = entity_with_id<race_car>(c.self.entity_id)) car->collision_with_terrain();
}

}  // namespace

void register_car_contacts(phys::World& world) {
  const int tire = car_tire::static_type();
  const int car = race_car::static_type();
  const int road = sp_road::static_type();
  const int ground = terrain_obj::static_type();
  // The tire and road pair, bound first below, marks a world that already has the whole set, so
  // the bridge types must be known before the first call.
  if (world.contacts().handles(tire, road)) return;
  world.set_is_a([](int type, int ancestor) { return engine::TypeRegistry::global().is_a(type, ancestor); });
  world.on_contact(tire, road, ground_the_tire);
  world.on_contact(tire, ground, ground_the_tire);
  world.on_contact(car, road, body_on_ground);
  world.on_contact(car, ground, body_on_terrain);
  // Bridges are built elsewhere; their types join when they exist.
  for (const char* name : {"sp_stone_bridge", "hanging_bridge_planks"}) {
    const int other = engine::TypeRegistry::global().find(name);
    if (other != engine::kNoType) world.on_contact(car, other, body_on_ground);
  }
}

}  // namespace br::race
