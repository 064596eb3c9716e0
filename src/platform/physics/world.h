#pragma once
// A physics world in the game's units (units.h, types.h): px, degrees clockwise on screen,
// px/frame, degrees per second; mass in kg, torque in N·m. One `step()` per frame.
//
// Contacts: after each step every touching contact between two handled owner types runs its
// handlers once (see ContactRegistry). Changes: creating, destroying or changing bodies, shapes
// and joints while the world steps or runs handlers is queued and applied right after, in the
// order asked; a body made then has a valid handle at once and exists after the step.
// Shapes are validated first (shape_check.h): a bad one is refused with a log line and an
// invalid handle. Calls on a stale handle do nothing and read zeros.
#include <memory>
#include <span>
#include <vector>

#include "platform/physics/contact_registry.h"
#include "platform/physics/types.h"

namespace br::phys {

class World {
 public:
  explicit World(const WorldSettings& settings = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- World ---
  /// Advances one frame (1 / steps_per_second) unless paused, then runs the contact handlers
  /// and the queued changes. A paused world neither moves nor reports contacts.
  void step();
  /// Stops stepping until resume().
  void pause();
  /// Steps again.
  void resume();
  /// True while paused.
  bool paused() const;
  /// Solver iterations per step.
  void set_iterations(int velocity_iterations, int position_iterations);
  /// The settings, with the current iterations.
  const WorldSettings& settings() const;
  /// True while stepping or running handlers (changes are queued then).
  bool busy() const;

  // --- Contacts ---
  /// Registers a handler for contacts between owners of `self_type` and `other_type`
  /// (subclasses included); see ContactRegistry::add. Shapes already overlapping are
  /// filtered again.
  void on_contact(int self_type, int other_type, ContactHandler handler);
  /// Sets the ancestry lookup of owner types.
  void set_is_a(IsA is_a);
  /// The registry behind the filter and the handlers.
  const ContactRegistry& contacts() const;

  // --- Bodies ---
  /// Creates a body (refused with a log line when a number in `def` is not finite or a damping
  /// is negative).
  BodyId create_body(const BodyDef& def);
  /// Destroys a body with its shapes and joints.
  void destroy_body(BodyId body);
  /// True while the handle names a body (or one queued for creation).
  bool exists(BodyId body) const;
  /// The owner given at creation; nobody for a stale handle.
  Owner owner(BodyId body) const;
  BodyKind kind(BodyId body) const;
  /// Origin, px.
  Vec2 position(BodyId body) const;
  /// Rotation, degrees clockwise (not wrapped).
  double angle(BodyId body) const;
  /// Moves and turns the body at once (px, degrees clockwise).
  void set_transform(BodyId body, Vec2 position, double angle);
  /// A point of the body's frame (px) in the world (px).
  Vec2 world_point(BodyId body, Vec2 local) const;
  /// A world point (px) in the body's frame (px).
  Vec2 local_point(BodyId body, Vec2 world) const;
  /// Velocity of the centre of mass, px/frame.
  Vec2 velocity(BodyId body) const;
  void set_velocity(BodyId body, Vec2 velocity);
  /// Length of the velocity, px/frame.
  double speed(BodyId body) const;
  /// Spin, degrees per second clockwise.
  double angular_velocity(BodyId body) const;
  void set_angular_velocity(BodyId body, double degrees_per_second);
  /// Torque for the next step only, N·m, positive clockwise.
  void apply_torque(BodyId body, double torque);
  /// Force for the next step only, N, at a world point (px).
  void apply_force(BodyId body, Vec2 force, Vec2 point);
  /// Instant change of momentum, kg·px/frame (the velocity changes by impulse / mass), at a
  /// world point (px).
  void apply_impulse(BodyId body, Vec2 impulse, Vec2 point);
  /// Instant change of angular momentum, kg·m²·rad/s (N·m·s), positive clockwise.
  void apply_angular_impulse(BodyId body, double impulse);
  /// Mass, centre and inertia about the centre.
  MassData mass_data(BodyId body) const;
  /// Mass in kg.
  double mass(BodyId body) const;
  /// Rotational inertia about the centre of mass, kg·m².
  double inertia(BodyId body) const;
  /// Replaces the mass data (mass > 0, inertia > 0); call after the last shape is bound, since
  /// binding a shape recomputes the mass.
  void set_mass_data(BodyId body, const MassData& data);
  /// Sets mass (kg, > 0) and centre (px, body frame), keeping the inertia about the centre that
  /// the shapes' density gives.
  void set_mass(BodyId body, double mass, Vec2 centre);
  /// Takes the body in or out of the simulation.
  void set_enabled(BodyId body, bool enabled);
  bool enabled(BodyId body) const;
  /// Damping per second (≥ 0).
  void set_damping(BodyId body, double linear, double angular);
  void set_gravity_scale(BodyId body, double scale);

  // --- Shapes ---
  /// A convex polygon of 3 to 8 corners in the body's frame (px).
  ShapeId add_polygon(BodyId body, std::span<const Vec2> points, const ShapeDef& def);
  /// A rectangle `width` × `height` px centred at `centre` (body frame, px), turned by `angle`
  /// degrees clockwise.
  ShapeId add_box(BodyId body, double width, double height, Vec2 centre, double angle, const ShapeDef& def);
  /// A circle of `radius` px centred at `centre` (body frame, px).
  ShapeId add_circle(BodyId body, double radius, Vec2 centre, const ShapeDef& def);
  /// A one-sided chain through `points` (body frame, px), colliding on the right of travel:
  /// a floor runs left to right, a ceiling right to left; a loop must run clockwise on screen
  /// to be solid outside.
  ShapeId add_chain(BodyId body, std::span<const Vec2> points, bool loop, const ShapeDef& def);
  /// Removes a shape from its body.
  void remove_shape(ShapeId shape);
  bool exists(ShapeId shape) const;
  /// The body a shape is bound to.
  BodyId body_of(ShapeId shape) const;
  void set_friction(ShapeId shape, double friction);
  double friction(ShapeId shape) const;

  // --- Joints ---
  /// A wheel joint (refused with a log line for a missing body, one body twice or a bad number).
  /// The spring's stiffness comes from the bodies' masses now: set the masses first.
  JointId add_wheel_joint(const WheelJointDef& def);
  /// A weld joint (refused as add_wheel_joint).
  JointId add_weld_joint(const WeldJointDef& def);
  /// Destroys a joint; destroying one of its bodies does so too.
  void destroy_joint(JointId joint);
  bool exists(JointId joint) const;
  /// Wheel motor on or off.
  void set_motor_enabled(JointId joint, bool enabled);
  bool motor_enabled(JointId joint) const;
  /// Wheel motor target, degrees per second clockwise.
  void set_motor_speed(JointId joint, double degrees_per_second);
  double motor_speed(JointId joint) const;
  /// Wheel motor torque limit, N·m.
  void set_max_motor_torque(JointId joint, double torque);
  double max_motor_torque(JointId joint) const;
  /// Spring of a wheel's suspension or a weld's angle: frequency Hz, damping ratio (computed
  /// from the bodies' current masses).
  void set_spring(JointId joint, double frequency, double damping_ratio);
  /// Wheel spin relative to its body, degrees per second clockwise.
  double joint_speed(JointId joint) const;

  // --- Inspection ---
  size_t body_count() const;
  size_t shape_count() const;
  size_t joint_count() const;
  /// Outlines of every shape, for the debug view.
  std::vector<Outline> outlines() const;
  /// The debug view of the shapes of every body `owner` owns, as lines in the world (px):
  /// polygons and circles closed, chains from point to point.
  std::vector<DebugLine> debug_lines(Owner owner) const;
  /// The engine's own debug drawing of the whole world (every shape and joint) as lines (px).
  std::vector<DebugLine> debug_lines() const;

  /// The engine-side state (defined inside the module).
  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace br::phys
