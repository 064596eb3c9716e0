#pragma once
// car_tire: one wheel of a car, a circle body on the car's wheel joint. It is hidden (the car
// draws it) and records whether it touched a road body or ground shape in this frame.
#include "platform/engine/engine.h"
#include "platform/physics/handles.h"

namespace br::race {

class race_car;

class car_tire : public engine::Entity {
  BR_ENTITY_TYPE(car_tire, engine::Entity)
  /// The car this wheel belongs to.
  engine::Handle<race_car> car_id;
  /// The wheel's body and its bound circle.
  phys::BodyId body;
  phys::ShapeId fixture;
  /// Touched a road body or ground shape in this frame.
  bool grounded = false;
  /// Frames since the last ground contact.
  int flight_time = 0;

  /// Makes the wheel's circle (group 1 while the player's car is made, else -1), binds it to
  /// the tire's body and returns it.
  phys::ShapeId create_tire(double radius, double density, double friction, double linear_damping,
                            double angular_damping, double restitution);
  /// A ground contact: grounded, flight time 0.
  void touch_ground();

  void on_create() override;
  void on_begin_step() override;
  void on_destroy() override;
  void on_clean_up() override;
  void on_scene_end() override;

 private:
  void remove_body();
};

}  // namespace br::race
