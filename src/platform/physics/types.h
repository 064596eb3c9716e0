#pragma once
// Plain values passed to and from the physics world, all in the game's units (see units.h):
// positions and lengths in px, angles in degrees clockwise on screen, speeds in px/frame,
// angular speeds in degrees per second clockwise, mass in kg, density in kg/m², torque in N·m.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/physics/handles.h"

namespace br::phys {

/// A point or vector in px (y grows downward).
struct Vec2 {
  double x = 0;  ///< px, rightward
  double y = 0;  ///< px, downward
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

/// Who a body belongs to: the entity's type id (-1: nobody) and its id. Contact handlers are
/// chosen by owner type.
struct Owner {
  int type_id = -1;        ///< entity type id; -1: nobody
  uint64_t entity_id = 0;  ///< the entity's id
  friend bool operator==(const Owner&, const Owner&) = default;
};

/// How a body moves.
enum class BodyKind {
  fixed,      ///< never moves (roads, bridges, pickups); infinite mass
  dynamic,    ///< moved by gravity, contacts, joints and the caller
  kinematic,  ///< moved only by its velocity
};

/// What a new body starts as.
struct BodyDef {
  BodyKind kind = BodyKind::dynamic;
  /// Origin of the body, px.
  Vec2 position;
  /// Rotation, degrees clockwise on screen.
  double angle = 0;
  /// Velocity of the origin, px/frame.
  Vec2 velocity;
  /// Spin, degrees per second clockwise.
  double angular_velocity = 0;
  /// Velocity loss per second (the engine's damping; 0 = none, must be ≥ 0).
  double linear_damping = 0;
  /// Spin loss per second (must be ≥ 0).
  double angular_damping = 0;
  /// Factor of the world's gravity on this body.
  double gravity_scale = 1;
  /// True keeps the body from turning.
  bool fixed_rotation = false;
  /// True asks for continuous collision against other dynamic bodies (fast small bodies).
  bool bullet = false;
  /// False makes the body take no part in the simulation until enabled.
  bool enabled = true;
  /// The entity the body belongs to.
  Owner owner;
};

/// Material and filtering of one shape.
struct ShapeDef {
  /// kg/m² (1 px² = 0.0004 m²); a dynamic body whose shapes have no mass weighs 1 kg.
  double density = 0;
  /// Coulomb friction coefficient, ≥ 0.
  double friction = 0.2;
  /// Bounciness, ≥ 0 (0 = no bounce, 1 = elastic).
  double restitution = 0;
  /// Collision group: two shapes of the same positive group always collide, of the same
  /// negative group never; any other pair only where a contact handler exists.
  int group = 0;
  /// True makes a sensor: it reports contacts but pushes nothing.
  bool sensor = false;
};

/// One straight line of the debug view, px.
struct DebugLine {
  Vec2 from;
  Vec2 to;
};

/// Mass of a body.
struct MassData {
  /// kg.
  double mass = 0;
  /// Centre of mass in the body's own frame, px.
  Vec2 centre;
  /// Rotational inertia about the centre of mass, kg·m².
  double inertia = 0;
};

/// A wheel on a suspension axis: the wheel turns freely (or under its motor) and slides along
/// the axis against a spring.
struct WheelJointDef {
  /// The carrying body (the car).
  BodyId body;
  /// The wheel's body.
  BodyId wheel;
  /// World anchor, px: usually the wheel's centre.
  Vec2 anchor;
  /// Suspension direction in the world, any length > 0 ((0, 1): vertical).
  Vec2 axis{0, 1};
  /// True drives the wheel.
  bool motor_enabled = false;
  /// Wheel spin the motor aims for relative to the body, degrees per second clockwise
  /// (positive rolls a wheel to the right).
  double motor_speed = 0;
  /// Largest torque the motor may use, N·m.
  double max_motor_torque = 0;
  /// Spring frequency of the suspension, Hz (0: no spring, the wheel slides freely).
  double frequency = 0;
  /// Damping ratio of the suspension (0 = none, 1 = critical).
  double damping_ratio = 0;
  /// True lets the two bodies collide with each other.
  bool collide_connected = false;
};

/// Two bodies glued at a point, optionally with a soft (sprung) angle.
struct WeldJointDef {
  /// The first body.
  BodyId body_a;
  /// The second body, held to the first.
  BodyId body_b;
  /// World anchor, px.
  Vec2 anchor;
  /// Angle of body b relative to body a to hold, degrees clockwise; unset keeps the current one.
  std::optional<double> reference_angle;
  /// Angular spring frequency, Hz (0: rigid).
  double frequency = 0;
  /// Angular damping ratio.
  double damping_ratio = 0;
  /// True lets the two bodies collide with each other.
  bool collide_connected = false;
};

/// One touching contact, seen from one side ("self") of it.
struct Contact {
  Owner self;           ///< owner of this side's body
  Owner other;          ///< owner of the other side's body
  BodyId self_body;     ///< this side's body
  BodyId other_body;    ///< the other side's body
  ShapeId self_shape;   ///< this side's shape
  ShapeId other_shape;  ///< the other side's shape
  /// Unit normal pointing from self toward other (zero for a sensor contact).
  Vec2 normal;
  /// Number of contact points (0 for a sensor contact, else 1 or 2).
  int point_count = 0;
  /// Contact points in the world, px.
  Vec2 points[2];
  /// True when either shape is a sensor.
  bool sensor = false;
};

/// Called once per frame for each touching contact between two handled owner types.
using ContactHandler = std::function<void(const Contact&)>;

/// "type is `ancestor` or derives from it": lets a handler for a parent type serve subclasses.
using IsA = std::function<bool(int type, int ancestor)>;

/// Settings of a new world.
struct WorldSettings {
  /// Gravity in m/s², y down: the game's world uses (0, 15).
  Vec2 gravity{0, 15};
  /// Steps per second; one step per frame, so this is also the frame rate of px/frame speeds.
  double steps_per_second = 60;
  /// Velocity solver iterations per step.
  int velocity_iterations = 8;
  /// Position solver iterations per step.
  int position_iterations = 3;
};

/// One shape's outline in the world, for debug drawing.
struct Outline {
  /// Corners (polygon, circle as 16 points) or points (chain), px.
  std::vector<Vec2> points;
  /// True when the last point joins the first.
  bool closed = true;
  /// How the shape's body moves (debug drawing colours by it).
  BodyKind kind = BodyKind::dynamic;
  /// True for a sensor shape.
  bool sensor = false;
};

}  // namespace br::phys
