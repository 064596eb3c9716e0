// After-step walk of the contact list: each touching contact runs its handlers once per frame,
// for as long as it touches (not only when it begins).
#include <utility>

#include "platform/physics/world_impl.h"

namespace br::phys {
namespace {

Contact swapped(const Contact& c) {
  Contact s = c;
  std::swap(s.self, s.other);
  std::swap(s.self_body, s.other_body);
  std::swap(s.self_shape, s.other_shape);
  s.normal = {-c.normal.x, -c.normal.y};
  return s;
}

}  // namespace

void World::Impl::dispatch_contacts() {
  struct Touch {
    Contact contact;  // seen from the engine's first shape
    std::vector<ContactRegistry::Match> matches;
  };
  // Collect first: handlers may ask for changes, which wait, but must not see a half-walked list.
  std::vector<Touch> touches;
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    const BodyId ba = bodies.id_of(static_cast<uint32_t>(fa->GetBody()->GetUserData().pointer));
    const BodyId bb = bodies.id_of(static_cast<uint32_t>(fb->GetBody()->GetUserData().pointer));
    const detail::BodySlot* sa = bodies.get(ba);
    const detail::BodySlot* sb = bodies.get(bb);
    if (!sa || !sb) continue;
    const auto& matches = registry.matches(sa->owner.type_id, sb->owner.type_id);
    if (matches.empty()) continue;

    Touch t{{}, matches};
    Contact& ev = t.contact;
    ev.self = sa->owner;
    ev.other = sb->owner;
    ev.self_body = ba;
    ev.other_body = bb;
    ev.self_shape = shapes.id_of(static_cast<uint32_t>(fa->GetUserData().pointer));
    ev.other_shape = shapes.id_of(static_cast<uint32_t>(fb->GetUserData().pointer));
    ev.sensor = fa->IsSensor() || fb->IsSensor();
    if (!ev.sensor) {
      b2WorldManifold manifold;
      c->GetWorldManifold(&manifold);
      ev.normal = {manifold.normal.x, manifold.normal.y};
      ev.point_count = c->GetManifold()->pointCount;
      for (int i = 0; i < ev.point_count && i < 2; ++i) ev.points[i] = detail::from_b2(manifold.points[i]);
    }
    touches.push_back(std::move(t));
  }
  for (const Touch& t : touches) {
    for (const ContactRegistry::Match& m : t.matches) {
      registry.handler(m.handler)(m.second_is_self ? swapped(t.contact) : t.contact);
    }
  }
}

}  // namespace br::phys
