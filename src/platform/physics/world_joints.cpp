// Wheel and weld joints. Springs are given as frequency and damping ratio and turned into the
// engine's stiffness from the bodies' masses when set.
#include <cmath>

#include "platform/core/log.h"
#include "platform/physics/limits.h"
#include "platform/physics/world_impl.h"

namespace br::phys {
namespace {

// Creates, changes and queries wheel and weld joints on behalf of World. Arguments are checked at
// the call, then add_joint reserves a slot and either builds the engine joint at once or leaves
// that to the queue, so a caller gets an id even while the world is busy. Setters and
// destroy_joint defer by queuing a call to themselves, and look the joint up again when they run.
// Angles and angular speeds are degrees outside and radians in the engine.
bool bodies_ok(const World::Impl& w, BodyId a, BodyId b, std::string_view what) {
  if (!w.bodies.get(a) || !w.bodies.get(b)) {
    br::log::line("physics: " + std::string(what) + " refused: a body is missing");
    return false;
  }
  if (a == b) {
    br::log::line("physics: " + std::string(what) + " refused: both ends on one body");
    return false;
  }
  return true;
}

// Expects values that already passed float_or_log: a NaN would slip through the comparisons with
// zero. Zero frequency is accepted and means no spring.
bool spring_ok(double frequency, double damping_ratio, std::string_view what) {
  if (frequency < 0 || damping_ratio < 0) {
    br::log::line("physics: " + std::string(what) + " refused: negative spring frequency or damping ratio");
    return false;
  }
  return detail::at_most_or_log(what, {frequency}, kMaxSpringHz, "Hz") &&
         detail::at_most_or_log(what, {damping_ratio}, kMaxDampingRatio, "(damping ratio)");
}

// Makes the joint after the step when busy; a body gone by then takes the joint with it.
JointId add_joint(World::Impl& w, BodyId a, BodyId b, bool wheel, std::function<b2Joint*(b2Body*, b2Body*)> make) {
  // The slot exists before the joint does, so the id is valid as soon as it is returned.
  const JointId id = w.joints.add({nullptr, wheel});
  auto realise = [&w, id, a, b, make = std::move(make)] {
    detail::JointSlot* slot = w.joints.get(id);
    b2Body* ba = w.body(a);
    b2Body* bb = w.body(b);
    // The joint was destroyed while its creation waited, so there is nothing left to build.
    if (!slot) return;
    if (!ba || !bb) {
      w.joints.remove(id);
      return;
    }
    slot->joint = make(ba, bb);
    // Only the slot index goes into the engine's user data, not the whole id.
    slot->joint->GetUserData().pointer = id.slot;
  };
  if (!w.defer(realise)) realise();
  return id;
}

// The engine's type tag makes the static_cast valid. Null and weld joints both give null, which
// the motor setters treat as nothing to do and the getters report as false or 0.
b2WheelJoint* as_wheel(b2Joint* j) {
  return j && j->GetType() == e_wheelJoint ? static_cast<b2WheelJoint*>(j) : nullptr;
}

}  // namespace

JointId World::add_wheel_joint(const WheelJointDef& def) {
  if (!detail::float_or_log("wheel joint", {def.axis.x, def.axis.y, def.motor_speed, def.max_motor_torque,
                                            def.frequency, def.damping_ratio}))
    return {};
  if (!detail::at_most_or_log("wheel joint", {def.anchor.x, def.anchor.y}, kMaxDistancePx, "px")) return {};
  if (!bodies_ok(*impl_, def.body, def.wheel, "wheel joint")) return {};
  if (!spring_ok(def.frequency, def.damping_ratio, "wheel joint")) return {};
  const double axis_length = std::hypot(def.axis.x, def.axis.y);
  // A zero axis has no direction, and the division below would turn it into NaN.
  if (!(axis_length > 0)) {
    br::log::line("physics: wheel joint refused: zero axis");
    return {};
  }
  // Normalised in double before narrowing, as the engine expects a unit axis: (3, 4) has length 5
  // and becomes (0.6, 0.8).
  const b2Vec2 axis(static_cast<float>(def.axis.x / axis_length), static_cast<float>(def.axis.y / axis_length));
  return add_joint(*impl_, def.body, def.wheel, true, [this, def, axis](b2Body* a, b2Body* b) -> b2Joint* {
    b2WheelJointDef jd;
    // Initialize takes the anchor and axis in world coordinates and stores them relative to the
    // bodies as they stand when this runs, which may be after the step. The axis stays fixed to
    // the first body, so the order of the two matters.
    jd.Initialize(a, b, detail::to_b2(def.anchor), axis);
    jd.enableMotor = def.motor_enabled;
    jd.motorSpeed = static_cast<float>(deg_to_rad(def.motor_speed));
    jd.maxMotorTorque = static_cast<float>(def.max_motor_torque);
    // Without a frequency the stiffness stays 0 and the wheel slides along the axis with no spring
    // force. Otherwise it follows from both masses: two bodies of 2 kg act as 1 kg, so 1 Hz gives
    // (2π)², about 39.5 N/m.
    if (def.frequency > 0)
      b2LinearStiffness(jd.stiffness, jd.damping, static_cast<float>(def.frequency),
                        static_cast<float>(def.damping_ratio), a, b);
    jd.collideConnected = def.collide_connected;
    return impl_->world.CreateJoint(&jd);
  });
}

JointId World::add_weld_joint(const WeldJointDef& def) {
  if (!detail::float_or_log("weld joint", {def.reference_angle.value_or(0), def.frequency, def.damping_ratio}))
    return {};
  if (!detail::at_most_or_log("weld joint", {def.anchor.x, def.anchor.y}, kMaxDistancePx, "px")) return {};
  if (!bodies_ok(*impl_, def.body_a, def.body_b, "weld joint")) return {};
  if (!spring_ok(def.frequency, def.damping_ratio, "weld joint")) return {};
  return add_joint(*impl_, def.body_a, def.body_b, false, [this, def](b2Body* a, b2Body* b) -> b2Joint* {
    b2WeldJointDef jd;
    jd.Initialize(a, b, detail::to_b2(def.anchor));
    // Initialize has already set the bodies' current relative angle; only a given value replaces
    // it, so an explicit 0 differs from none.
    if (def.reference_angle) jd.referenceAngle = static_cast<float>(deg_to_rad(*def.reference_angle));
    // Stiffness 0 keeps the weld rigid. A spring softens its rotation only, hence the angular
    // formula, which uses rotational inertia instead of mass.
    if (def.frequency > 0)
      b2AngularStiffness(jd.stiffness, jd.damping, static_cast<float>(def.frequency),
                         static_cast<float>(def.damping_ratio), a, b);
    jd.collideConnected = def.collide_connected;
    return impl_->world.CreateJoint(&jd);
  });
}

void World::destroy_joint(JointId id) {
  if (impl_->defer([this, id] { destroy_joint(id); })) return;
  detail::JointSlot* s = impl_->joints.get(id);
  if (!s) return;
  // The engine announces only joints that die with a body, not those destroyed directly, so the
  // slot must be removed here. A joint still waiting has no engine object; dropping its slot
  // cancels the creation.
  if (s->joint) impl_->world.DestroyJoint(s->joint);
  impl_->joints.remove(id);
}

// Also true for a joint whose creation is still waiting.
bool World::exists(JointId id) const { return impl_->joints.get(id) != nullptr; }

void World::set_motor_enabled(JointId id, bool enabled) {
  if (impl_->defer([=, this] { set_motor_enabled(id, enabled); })) return;
  if (b2WheelJoint* j = as_wheel(impl_->joint(id))) j->EnableMotor(enabled);
}

bool World::motor_enabled(JointId id) const {
  const b2WheelJoint* j = as_wheel(impl_->joint(id));
  return j && j->IsMotorEnabled();
}

void World::set_motor_speed(JointId id, double degrees_per_second) {
  // Checked before deferring, so a bad value is logged at the call and never queued.
  if (!detail::float_or_log("motor speed", {degrees_per_second})) return;
  if (impl_->defer([=, this] { set_motor_speed(id, degrees_per_second); })) return;
  if (b2WheelJoint* j = as_wheel(impl_->joint(id)))
    j->SetMotorSpeed(static_cast<float>(deg_to_rad(degrees_per_second)));
}

double World::motor_speed(JointId id) const {
  const b2WheelJoint* j = as_wheel(impl_->joint(id));
  return j ? rad_to_deg(j->GetMotorSpeed()) : 0;
}

void World::set_max_motor_torque(JointId id, double torque) {
  if (!detail::non_negative_or_log("motor torque", {torque})) return;
  if (impl_->defer([=, this] { set_max_motor_torque(id, torque); })) return;
  if (b2WheelJoint* j = as_wheel(impl_->joint(id))) j->SetMaxMotorTorque(static_cast<float>(torque));
}

double World::max_motor_torque(JointId id) const {
  const b2WheelJoint* j = as_wheel(impl_->joint(id));
  return j ? j->GetMaxMotorTorque() : 0;
}

// Stiffness is computed from the masses at this moment and then stays fixed, so call this again
// after a mass change to keep the same frequency.
void World::set_spring(JointId id, double frequency, double damping_ratio) {
  if (!detail::float_or_log("spring", {frequency, damping_ratio})) return;
  if (!spring_ok(frequency, damping_ratio, "spring")) return;
  if (impl_->defer([=, this] { set_spring(id, frequency, damping_ratio); })) return;
  b2Joint* j = impl_->joint(id);
  if (!j) return;
  // These zeros are what a frequency of 0 applies: both stiffness and damping are cleared,
  // whatever the damping ratio.
  float stiffness = 0, damping = 0;
  const auto f = static_cast<float>(frequency), r = static_cast<float>(damping_ratio);
  if (auto* wheel = as_wheel(j)) {
    if (f > 0) b2LinearStiffness(stiffness, damping, f, r, j->GetBodyA(), j->GetBodyB());
    wheel->SetStiffness(stiffness);
    wheel->SetDamping(damping);
  } else if (j->GetType() == e_weldJoint) {
    auto* weld = static_cast<b2WeldJoint*>(j);
    if (f > 0) b2AngularStiffness(stiffness, damping, f, r, j->GetBodyA(), j->GetBodyB());
    weld->SetStiffness(stiffness);
    weld->SetDamping(damping);
  }
}

// The measured speed of the wheel relative to the other body, whereas motor_speed returns the
// target.
double World::joint_speed(JointId id) const {
  const b2WheelJoint* j = as_wheel(impl_->joint(id));
  return j ? rad_to_deg(j->GetJointAngularSpeed()) : 0;
}

}  // namespace br::phys
