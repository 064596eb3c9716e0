/*
 * The body is made with the entity, its circle is added later by create_tire, and both handles are
 * emptied when the entity goes. Ground contact is kept per frame: on_begin_step clears it and
 * counts one more frame, and touch_ground sets it again with the count at 0. The physics calls
 * fetch the race's world anew and do nothing without one.
 */
#include "race/car/car_tire.h"

#include "platform/physics/world.h"
#include "race/car/race_car.h"
#include "race/scene/race_state.h"

namespace br::race {

void car_tire::on_create() {
  phys::World* world = race_state().physics_world.get();
  if (!world) return;
  phys::BodyDef def;
  def.position = {x, y};
  def.owner = {type(), id()};
  body = world->create_body(def);
}

phys::ShapeId car_tire::create_tire(double radius, double density, double friction, double linear_damping,
                                    double angular_damping, double restitution) {
  phys::World* world = race_state().physics_world.get();
  if (!world || !world->exists(body)) return {};
  phys::ShapeDef def;
  def.density = density;
  def.friction = friction;
  def.restitution = restitution;
  def.group = race_state().spawn_player_car ? 1 : -1;
  world->set_damping(body, linear_damping, angular_damping);
  fixture = world->add_circle(body, radius, {0, 0}, def);
  return fixture;
}

void car_tire::touch_ground() {
  grounded = true;
  flight_time = 0;
}

void car_tire::on_begin_step() {
  grounded = false;
  // A contact later in the frame puts this back to 0, so a wheel that last touched three frames
  // ago reads 3.
  ++flight_time;
}

void car_tire::remove_body() {
  // The body goes with the race's world; a handle into a newer world must not be used.
  race_car* car = car_id.get();
  phys::World* world = race_state().physics_world.get();
  if (world && (!car || car->phys_world == world) && world->exists(body)) world->destroy_body(body);
  // Emptied even when nothing was destroyed, so a later call has no old handle to act on.
  body = {};
  fixture = {};
}

void car_tire::on_destroy() { remove_body(); }
void car_tire::on_clean_up() { remove_body(); }
// Removes only the circle; the body stays until remove_body runs on destroy or clean-up.
void car_tire::on_scene_end() {
  phys::World* world = race_state().physics_world.get();
  if (world && world->exists(fixture)) world->remove_shape(fixture);
  fixture = {};
}

}  // namespace br::race
