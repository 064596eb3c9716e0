// Bodies: creation, destruction, motion, forces and mass, in the game's units.
#include <cmath>

#include "platform/core/log.h"
#include "platform/physics/limits.h"
#include "platform/physics/world_impl.h"

namespace br::phys {
namespace {

// The default branch covers dynamic bodies, and gives the function a result for a value outside
// the enum.
b2BodyType engine_type(BodyKind k) {
  switch (k) {
    case BodyKind::fixed:
      return b2_staticBody;
    case BodyKind::kinematic:
      return b2_kinematicBody;
    default:
      return b2_dynamicBody;
  }
}

}  // namespace

// All checks come before the slot is taken, so a refused definition leaves the table untouched and
// returns the invalid handle.
BodyId World::create_body(const BodyDef& def) {
  Impl& w = *impl_;
  if (!detail::float_or_log("body", {def.position.x, def.position.y, def.angle, def.velocity.x, def.velocity.y,
                                     def.angular_velocity, def.linear_damping, def.angular_damping, def.gravity_scale}))
    return {};
  if (!detail::at_most_or_log("body", {def.position.x, def.position.y}, kMaxDistancePx, "px")) return {};
  if (def.linear_damping < 0 || def.angular_damping < 0) {
    br::log::line("physics: body refused: negative damping");
    return {};
  }
  // The slot is filled at once with a null engine body. Until the queue runs, exists(), owner()
  // and kind() already answer from the slot, while position() and the other engine reads give
  // zeros.
  const BodyId id = w.bodies.add({nullptr, def.owner, def.kind});
  b2BodyDef bd;
  bd.type = engine_type(def.kind);
  bd.position = detail::to_b2(def.position);
  bd.angle = static_cast<float>(deg_to_rad(def.angle));
  bd.linearVelocity = w.speed_to_b2(def.velocity);
  bd.angularVelocity = static_cast<float>(deg_to_rad(def.angular_velocity));
  bd.linearDamping = static_cast<float>(def.linear_damping);
  bd.angularDamping = static_cast<float>(def.angular_damping);
  bd.gravityScale = static_cast<float>(def.gravity_scale);
  bd.fixedRotation = def.fixed_rotation;
  bd.bullet = def.bullet;
  bd.enabled = def.enabled;
  // Only the slot number is stored, not the generation; id_of() supplies the current generation
  // when the engine hands the body back.
  bd.userData.pointer = id.slot;
  // Captures the definition by value because it may run after this call has returned. Setters
  // called on the new handle in the same busy phase queue behind it, so they find the engine body
  // in place.
  auto realise = [this, id, bd] {
    if (detail::BodySlot* s = impl_->bodies.get(id)) s->body = impl_->world.CreateBody(&bd);
  };
  if (!w.defer(realise)) realise();
  return id;
}

// The slot goes last: while the engine destroys the body, its joints and shapes are still being
// removed from their own tables. A second destroy of the same handle finds no slot and does
// nothing.
void World::destroy_body(BodyId id) {
  if (impl_->defer([this, id] { destroy_body(id); })) return;
  detail::BodySlot* s = impl_->bodies.get(id);
  if (!s) return;
  if (s->body) impl_->world.DestroyBody(s->body);  // says goodbye to its joints and shapes
  impl_->bodies.remove(id);
}

bool World::exists(BodyId id) const { return impl_->bodies.get(id) != nullptr; }

Owner World::owner(BodyId id) const {
  const detail::BodySlot* s = impl_->bodies.get(id);
  return s ? s->owner : Owner{};
}

// Answers from the slot, not the engine, so a queued body reports its kind. A stale handle reads
// as fixed.
BodyKind World::kind(BodyId id) const {
  const detail::BodySlot* s = impl_->bodies.get(id);
  return s ? s->kind : BodyKind::fixed;
}

Vec2 World::position(BodyId id) const {
  const b2Body* b = impl_->body(id);
  return b ? detail::from_b2(b->GetPosition()) : Vec2{};
}

double World::angle(BodyId id) const {
  const b2Body* b = impl_->body(id);
  return b ? rad_to_deg(b->GetAngle()) : 0;
}

void World::set_transform(BodyId id, Vec2 position, double angle) {
  // The checks run before deferral so that a bad value is logged at the call and never enters the
  // queue; the other checked setters here keep the same order.
  if (!detail::float_or_log("transform", {angle})) return;
  if (!detail::at_most_or_log("transform", {position.x, position.y}, kMaxDistancePx, "px")) return;
  // The handle is looked up only after this point, so if the body is destroyed earlier in the
  // queue, the change quietly does nothing.
  if (impl_->defer([=, this] { set_transform(id, position, angle); })) return;
  if (b2Body* b = impl_->body(id)) b->SetTransform(detail::to_b2(position), static_cast<float>(deg_to_rad(angle)));
}

Vec2 World::world_point(BodyId id, Vec2 local) const {
  const b2Body* b = impl_->body(id);
  return b ? detail::from_b2(b->GetWorldPoint(detail::to_b2(local))) : Vec2{};
}

Vec2 World::local_point(BodyId id, Vec2 world) const {
  const b2Body* b = impl_->body(id);
  return b ? detail::from_b2(b->GetLocalPoint(detail::to_b2(world))) : Vec2{};
}

Vec2 World::velocity(BodyId id) const {
  const b2Body* b = impl_->body(id);
  return b ? impl_->speed_from_b2(b->GetLinearVelocity()) : Vec2{};
}

void World::set_velocity(BodyId id, Vec2 velocity) {
  if (!detail::float_or_log("velocity", {velocity.x, velocity.y})) return;
  if (impl_->defer([=, this] { set_velocity(id, velocity); })) return;
  if (b2Body* b = impl_->body(id)) b->SetLinearVelocity(impl_->speed_to_b2(velocity));
}

// Goes through velocity(), so it is already in px/frame and is 0 for a stale handle; (3, 4) gives
// 5.
double World::speed(BodyId id) const {
  const Vec2 v = velocity(id);
  return std::hypot(v.x, v.y);
}

double World::angular_velocity(BodyId id) const {
  const b2Body* b = impl_->body(id);
  return b ? rad_to_deg(b->GetAngularVelocity()) : 0;
}

void World::set_angular_velocity(BodyId id, double degrees_per_second) {
  if (!detail::float_or_log("angular velocity", {degrees_per_second})) return;
  if (impl_->defer([=, this] { set_angular_velocity(id, degrees_per_second); })) return;
  if (b2Body* b = impl_->body(id)) b->SetAngularVelocity(static_cast<float>(deg_to_rad(degrees_per_second)));
}

void World::apply_torque(BodyId id, double torque) {
  if (!detail::float_or_log("torque", {torque})) return;
  if (impl_->defer([=, this] { apply_torque(id, torque); })) return;
  // The final true wakes a sleeping body, which would otherwise ignore the torque. Box2D sums
  // torques until a step uses them, so two calls before a step add up.
  if (b2Body* b = impl_->body(id)) b->ApplyTorque(static_cast<float>(torque), true);
}

// The force is already in newtons and is passed unscaled; only the point is converted from pixels.
void World::apply_force(BodyId id, Vec2 force, Vec2 point) {
  if (!detail::float_or_log("force", {force.x, force.y, point.x, point.y})) return;
  if (impl_->defer([=, this] { apply_force(id, force, point); })) return;
  if (b2Body* b = impl_->body(id))
    b->ApplyForce({static_cast<float>(force.x), static_cast<float>(force.y)}, detail::to_b2(point), true);
}

void World::apply_impulse(BodyId id, Vec2 impulse, Vec2 point) {
  if (!detail::float_or_log("impulse", {impulse.x, impulse.y, point.x, point.y})) return;
  if (impl_->defer([=, this] { apply_impulse(id, impulse, point); })) return;
  // An impulse in kg·px/frame scales like a speed. At 60 steps per second, 20 becomes 24 kg·m/s;
  // through the centre of a 2 kg body that adds 12 m/s, which is 10 px/frame, or 20 / 2.
  if (b2Body* b = impl_->body(id)) b->ApplyLinearImpulse(impl_->speed_to_b2(impulse), detail::to_b2(point), true);
}

// No degree conversion here: 2 N·m·s on an inertia of 1 kg·m² adds 2 rad/s, which
// angular_velocity() reports as about 114.6 degrees per second.
void World::apply_angular_impulse(BodyId id, double impulse) {
  if (!detail::float_or_log("angular impulse", {impulse})) return;
  if (impl_->defer([=, this] { apply_angular_impulse(id, impulse); })) return;
  if (b2Body* b = impl_->body(id)) b->ApplyAngularImpulse(static_cast<float>(impulse), true);
}

MassData World::mass_data(BodyId id) const {
  const b2Body* b = impl_->body(id);
  if (!b) return {};
  const b2Vec2 c = b->GetLocalCenter();
  // Box2D reports inertia about the body's origin, so the parallel-axis term is taken off. With 2
  // kg centred 1 m from the origin, an engine value of 5 gives 5 - 2 * 1 = 3 about the centre.
  return {b->GetMass(), detail::from_b2(c), b->GetInertia() - b->GetMass() * b2Dot(c, c)};
}

double World::mass(BodyId id) const { return mass_data(id).mass; }
double World::inertia(BodyId id) const { return mass_data(id).inertia; }

void World::set_mass_data(BodyId id, const MassData& data) {
  if (!detail::float_or_log("mass", {data.inertia})) return;
  if (!detail::at_most_or_log("mass", {data.mass}, kMaxMassKg, "kg")) return;
  if (!detail::at_most_or_log("centre of mass", {data.centre.x, data.centre.y}, kMaxDistancePx, "px")) return;
  // The limit check above lets negative masses through, so the sign is tested here. Zero is
  // refused as well, since Box2D would replace a zero mass with 1 kg.
  if (!(data.mass > 0) || !(data.inertia > 0)) {
    br::log::line("physics: mass refused: mass and inertia must be > 0");
    return;
  }
  if (impl_->defer([=, this] { set_mass_data(id, data); })) return;
  b2Body* b = impl_->body(id);
  if (!b) return;
  b2MassData md;
  md.mass = static_cast<float>(data.mass);
  md.center = detail::to_b2(data.centre);
  // The engine takes the inertia about the body's origin.
  md.I = static_cast<float>(data.inertia) + md.mass * b2Dot(md.center, md.center);
  b->SetMassData(&md);
}

void World::set_mass(BodyId id, double mass, Vec2 centre) {
  if (!detail::at_most_or_log("mass", {mass}, kMaxMassKg, "kg")) return;
  if (!detail::at_most_or_log("centre of mass", {centre.x, centre.y}, kMaxDistancePx, "px")) return;
  if (!(mass > 0)) {
    br::log::line("physics: mass refused: mass must be > 0");
    return;
  }
  if (impl_->defer([=, this] { set_mass(id, mass, centre); })) return;
  b2Body* b = impl_->body(id);
  if (!b) return;
  // Read before SetMassData overwrites it, and after any deferral, so shapes bound earlier in the
  // queue count. The value is kept as it is, not scaled to the new mass.
  const double centroidal = mass_data(id).inertia;
  b2MassData md;
  md.mass = static_cast<float>(mass);
  md.center = detail::to_b2(centre);
  // With no inertia about the centre, as for a body with fixed rotation, zero is passed alone.
  // Adding the offset term would make the engine subtract it again and fail its assertion that the
  // remainder is positive.
  md.I = centroidal > 0 ? static_cast<float>(centroidal) + md.mass * b2Dot(md.center, md.center) : 0.0f;
  b->SetMassData(&md);
}

void World::set_enabled(BodyId id, bool enabled) {
  // Enabling or disabling adds or removes the body's collision proxies, which Box2D forbids during
  // a step.
  if (impl_->defer([=, this] { set_enabled(id, enabled); })) return;
  if (b2Body* b = impl_->body(id)) b->SetEnabled(enabled);
}

// False for a stale handle, and also for a body still queued for creation, whatever its definition
// says.
bool World::enabled(BodyId id) const {
  const b2Body* b = impl_->body(id);
  return b && b->IsEnabled();
}

void World::set_damping(BodyId id, double linear, double angular) {
  if (!detail::non_negative_or_log("damping", {linear, angular})) return;
  if (impl_->defer([=, this] { set_damping(id, linear, angular); })) return;
  if (b2Body* b = impl_->body(id)) {
    b->SetLinearDamping(static_cast<float>(linear));
    b->SetAngularDamping(static_cast<float>(angular));
  }
}

void World::set_gravity_scale(BodyId id, double scale) {
  if (!detail::float_or_log("gravity scale", {scale})) return;
  if (impl_->defer([=, this] { set_gravity_scale(id, scale); })) return;
  if (b2Body* b = impl_->body(id)) b->SetGravityScale(static_cast<float>(scale));
}

}  // namespace br::phys
