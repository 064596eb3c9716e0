/*
 * Runs the frame cycle of the physics world and holds the helpers the rest of the module leans on.
 * A step marks the world busy, advances Box2D, runs the contact handlers, clears the mark and then
 * applies the changes queued meanwhile, in that order. Changes asked for while busy go through the
 * defer queue as closures that call the same public method again. Engine objects carry only a slot
 * number as user data, which the filter, the farewell listener and the owner lookup turn back into
 * a live handle through the slot tables.
 */
#include "platform/physics/world.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "platform/core/log.h"
#include "platform/physics/world_impl.h"

namespace br::phys {

namespace detail {

// Stops at the first bad value, so a call with several logs one line. A double such as 1e39 is
// finite yet above the float maximum of about 3.4e38, hence the second test.
bool float_or_log(std::string_view what, std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) {
      br::log::line("physics: " + std::string(what) + " refused: not a number");
      return false;
    }
    // Cast to a float, a larger number becomes infinite and the engine's sums turn to NaN.
    if (std::abs(v) > std::numeric_limits<float>::max()) {
      br::log::line("physics: " + std::string(what) + " refused: beyond the engine's range");
      return false;
    }
  }
  return true;
}

// The limit is inclusive and applies to the absolute value, so a negative mass within it passes
// here and the caller must test the sign itself.
bool at_most_or_log(std::string_view what, std::initializer_list<double> values, double limit, std::string_view unit) {
  if (!float_or_log(what, values)) return false;
  for (double v : values) {
    if (std::abs(v) > limit) {
      std::ostringstream why;
      why << "physics: " << what << " refused: " << v << " is beyond " << limit << " " << unit;
      br::log::line(why.str());
      return false;
    }
  }
  return true;
}

bool non_negative_or_log(std::string_view what, std::initializer_list<double> values) {
  if (!float_or_log(what, values)) return false;
  for (double v : values) {
    if (v < 0) {
      br::log::line("physics: " + std::string(what) + " refused: negative");
      return false;
    }
  }
  return true;
}

bool Filter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return should_collide(a->GetFilterData().groupIndex, world_.owner_type(a->GetBody()), b->GetFilterData().groupIndex,
                        world_.owner_type(b->GetBody()), world_.registry);
}

// Box2D calls these two when a joint or fixture dies along with its body, not when it is destroyed
// directly. Without them the tables would keep handles to freed engine objects.
void Farewell::SayGoodbye(b2Joint* joint) {
  world_.joints.remove(world_.joints.id_of(static_cast<uint32_t>(joint->GetUserData().pointer)));
}

void Farewell::SayGoodbye(b2Fixture* fixture) {
  world_.shapes.remove(world_.shapes.id_of(static_cast<uint32_t>(fixture->GetUserData().pointer)));
}

}  // namespace detail

World::Impl::Impl(const WorldSettings& s)
    : settings(s), world(b2Vec2(static_cast<float>(s.gravity.x), static_cast<float>(s.gravity.y))) {
  // Written as a negated comparison so that NaN is refused too; step() divides by this value.
  if (!(settings.steps_per_second > 0) || !std::isfinite(settings.steps_per_second)) {
    br::log::line("physics: steps per second " + std::to_string(settings.steps_per_second) + " refused, using 60");
    settings.steps_per_second = 60;
  }
  world.SetContactFilter(&filter);
  world.SetDestructionListener(&farewell);
}

// True means the change was queued and the caller must return at once; false means the caller does
// the work now.
bool World::Impl::defer(std::function<void()> change) {
  if (!busy) return false;
  queue.push_back(std::move(change));
  return true;
}

// The queue is emptied before anything runs, so a change that queues another cannot disturb the
// vector being walked.
void World::Impl::flush() {
  std::vector<std::function<void()>> pending;
  pending.swap(queue);
  for (auto& change : pending) change();
}

void World::Impl::refilter_all() {
  // Pairs refused before the rule changed are asked again, even if they already overlap.
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

b2Body* World::Impl::body(BodyId id) const {
  const detail::BodySlot* s = bodies.get(id);
  return s ? s->body : nullptr;
}
b2Fixture* World::Impl::fixture(ShapeId id) const {
  const detail::ShapeSlot* s = shapes.get(id);
  return s ? s->fixture : nullptr;
}
b2Joint* World::Impl::joint(JointId id) const {
  const detail::JointSlot* s = joints.get(id);
  return s ? s->joint : nullptr;
}

// Gives -1, nobody, when the body's slot is not live.
int World::Impl::owner_type(b2Body* b) const {
  const detail::BodySlot* s = bodies.get(bodies.id_of(static_cast<uint32_t>(b->GetUserData().pointer)));
  return s ? s->owner.type_id : -1;
}

// At 60 steps per second, 10 px/frame becomes 10 * 0.02 * 60 = 12 m/s, and speed_from_b2 turns 12
// back into 12 * 50 / 60 = 10.
b2Vec2 World::Impl::speed_to_b2(Vec2 v) const {
  return {static_cast<float>(px_per_frame_to_m_per_s(v.x, settings.steps_per_second)),
          static_cast<float>(px_per_frame_to_m_per_s(v.y, settings.steps_per_second))};
}
Vec2 World::Impl::speed_from_b2(b2Vec2 v) const {
  return {m_per_s_to_px_per_frame(v.x, settings.steps_per_second),
          m_per_s_to_px_per_frame(v.y, settings.steps_per_second)};
}

World::World(const WorldSettings& settings) : impl_(std::make_unique<Impl>(settings)) {}
World::~World() = default;

void World::step() {
  Impl& w = *impl_;
  // A handler that calls step() gets nothing: a nested step would re-enter the engine loop.
  if (w.paused || w.busy) return;
  w.busy = true;
  w.world.Step(static_cast<float>(1.0 / w.settings.steps_per_second), w.settings.velocity_iterations,
               w.settings.position_iterations);
  w.dispatch_contacts();
  // Must come before flush(): the queued closures call methods that ask defer() again, and while
  // busy they would only queue themselves once more.
  w.busy = false;
  w.flush();
}

void World::pause() { impl_->paused = true; }
void World::resume() { impl_->paused = false; }
bool World::paused() const { return impl_->paused; }
bool World::busy() const { return impl_->busy; }
const WorldSettings& World::settings() const { return impl_->settings; }

void World::set_iterations(int velocity_iterations, int position_iterations) {
  // Both counts are refused if either is below 1. No deferral is needed, since step() hands the
  // counts to the engine by value.
  if (velocity_iterations < 1 || position_iterations < 1) {
    br::log::line("physics: solver iterations " + std::to_string(velocity_iterations) + "/" +
                  std::to_string(position_iterations) + " refused");
    return;
  }
  impl_->settings.velocity_iterations = velocity_iterations;
  impl_->settings.position_iterations = position_iterations;
}

void World::on_contact(int self_type, int other_type, ContactHandler handler) {
  // Adding while handlers run would move the handler being called: wait for the step's end.
  if (impl_->defer([this, self_type, other_type, handler] { on_contact(self_type, other_type, handler); })) return;
  // The rule goes in before the refilter, so the filter already answers by it when the engine asks
  // again.
  impl_->registry.add(self_type, other_type, std::move(handler));
  impl_->refilter_all();
}

void World::set_is_a(IsA is_a) {
  if (impl_->defer([this, is_a] { set_is_a(is_a); })) return;
  impl_->registry.set_is_a(std::move(is_a));
  impl_->refilter_all();
}

const ContactRegistry& World::contacts() const { return impl_->registry; }

size_t World::body_count() const { return impl_->bodies.size(); }
size_t World::shape_count() const { return impl_->shapes.size(); }
size_t World::joint_count() const { return impl_->joints.size(); }

}  // namespace br::phys
