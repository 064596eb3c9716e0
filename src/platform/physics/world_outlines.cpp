// Shape outlines for the debug view.
#include <cmath>
#include <numbers>

#include "platform/physics/world_impl.h"

namespace br::phys {
namespace {

// Lists each supported engine fixture as one outline of world points in pixels, tagged with its
// body's kind and whether it is a sensor. Shapes whose creation still waits have no fixture and do
// not appear.
constexpr int kCircleCorners = 16;

// The default covers b2_dynamicBody, the engine's one remaining body type.
BodyKind kind_of(b2BodyType t) {
  switch (t) {
    case b2_staticBody:
      return BodyKind::fixed;
    case b2_kinematicBody:
      return BodyKind::kinematic;
    default:
      return BodyKind::dynamic;
  }
}

}  // namespace

std::vector<Outline> World::outlines() const {
  std::vector<Outline> out;
  for (const b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext()) {
    const b2Transform& xf = b->GetTransform();
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      Outline o;
      o.kind = kind_of(b->GetType());
      o.sensor = f->IsSensor();
      const b2Shape* shape = f->GetShape();
      switch (shape->GetType()) {
        case b2Shape::e_polygon: {
          const auto* p = static_cast<const b2PolygonShape*>(shape);
          for (int i = 0; i < p->m_count; ++i) o.points.push_back(detail::from_b2(b2Mul(xf, p->m_vertices[i])));
          break;
        }
        case b2Shape::e_circle: {
          const auto* c = static_cast<const b2CircleShape*>(shape);
          // Yields 16 distinct corners, the last at 337.5 degrees; the first is not repeated.
          for (int i = 0; i < kCircleCorners; ++i) {
            const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleCorners;
            // The circle's own offset is added in body space, before the transform, so it turns
            // with the body.
            const b2Vec2 local = c->m_p + c->m_radius * b2Vec2(std::cos(a), std::sin(a));
            o.points.push_back(detail::from_b2(b2Mul(xf, local)));
          }
          break;
        }
        case b2Shape::e_chain: {
          const auto* c = static_cast<const b2ChainShape*>(shape);
          for (int i = 0; i < c->m_count; ++i) o.points.push_back(detail::from_b2(b2Mul(xf, c->m_vertices[i])));
          o.closed = false;  // a loop repeats its first point at the end
          break;
        }
        default:
          // Continues the fixture loop, not the switch, so an unsupported shape such as an edge
          // skips the push_back and leaves no empty outline.
          continue;
      }
      out.push_back(std::move(o));
    }
  }
  return out;
}

}  // namespace br::phys
