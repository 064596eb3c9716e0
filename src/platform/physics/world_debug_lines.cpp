// The debug view as lines: the engine's own debug-drawing interface collects what it would
// draw, and the caller draws the lines with its renderer in one go.
#include <cmath>
#include <numbers>

#include "platform/physics/world_impl.h"

namespace br::phys {
namespace {

// Turns physics shapes into pixel line segments for a debug overlay. LineCollector receives draw
// calls in engine units and converts each end point as it appends to the caller's vector. The view
// of the whole world lets the engine drive the collector, joints included, while the view of one
// owner walks the bodies itself and feeds each fixture through shape(), so it shows no joints.
constexpr int kCircleSides = 16;

// Keeps the outlines the engine hands out as lines in pixels; fills, points and body frames
// are left out.
class LineCollector final : public b2Draw {
 public:
  // Holds a reference, so the vector must outlive the collector.
  explicit LineCollector(std::vector<DebugLine>& out) : out_(out) {}

  void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color&) override { loop(vertices, count); }
  void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color&) override { loop(vertices, count); }
  void DrawCircle(const b2Vec2& centre, float radius, const b2Color&) override { circle(centre, radius); }
  void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2&, const b2Color&) override {
    circle(centre, radius);
  }
  void DrawSegment(const b2Vec2& a, const b2Vec2& b, const b2Color&) override {
    out_.push_back({detail::from_b2(a), detail::from_b2(b)});
  }
  void DrawTransform(const b2Transform&) override {}
  void DrawPoint(const b2Vec2&, float, const b2Color&) override {}

  // One fixture as the engine's world drawing shows it.
  void shape(const b2Fixture& f, const b2Transform& xf) {
    // Satisfies the drawing signatures; the overrides ignore colour.
    const b2Color none;
    const b2Shape* s = f.GetShape();
    switch (s->GetType()) {
      case b2Shape::e_circle: {
        const auto* c = static_cast<const b2CircleShape*>(s);
        DrawCircle(b2Mul(xf, c->m_p), c->m_radius, none);
        break;
      }
      case b2Shape::e_edge: {
        const auto* e = static_cast<const b2EdgeShape*>(s);
        DrawSegment(b2Mul(xf, e->m_vertex1), b2Mul(xf, e->m_vertex2), none);
        break;
      }
      case b2Shape::e_chain: {
        const auto* c = static_cast<const b2ChainShape*>(s);
        // Starts at 1 because each segment joins a point to the one before: 5 points give 4
        // segments. A loop closes without extra work, since the engine stores its first point
        // again at the end.
        for (int32 i = 1; i < c->m_count; ++i)
          DrawSegment(b2Mul(xf, c->m_vertices[i - 1]), b2Mul(xf, c->m_vertices[i]), none);
        break;
      }
      case b2Shape::e_polygon: {
        const auto* p = static_cast<const b2PolygonShape*>(s);
        b2Vec2 corners[b2_maxPolygonVertices];
        for (int32 i = 0; i < p->m_count; ++i) corners[i] = b2Mul(xf, p->m_vertices[i]);
        DrawPolygon(corners, p->m_count, none);
        break;
      }
      default:
        break;
    }
  }

 private:
  // The modulo closes the outline: with 4 vertices the last segment runs from 3 to 0. A count of 0
  // adds nothing.
  void loop(const b2Vec2* vertices, int32 count) {
    for (int32 i = 0; i < count; ++i)
      out_.push_back({detail::from_b2(vertices[i]), detail::from_b2(vertices[(i + 1) % count])});
  }
  void circle(const b2Vec2& centre, float radius) {
    b2Vec2 corners[kCircleSides];
    for (int i = 0; i < kCircleSides; ++i) {
      // Steps of 22.5 degrees; i = 4 gives the corner a quarter turn round.
      const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSides;
      corners[i] = centre + radius * b2Vec2(std::cos(a), std::sin(a));
    }
    loop(corners, kCircleSides);
  }

  std::vector<DebugLine>& out_;
};

}  // namespace

std::vector<DebugLine> World::debug_lines(Owner owner) const {
  std::vector<DebugLine> out;
  LineCollector collector(out);
  for (b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext()) {
    const detail::BodySlot* slot = impl_->bodies.at(static_cast<uint32_t>(b->GetUserData().pointer));
    // Bodies without a slot are skipped, as are those of other owners.
    if (!slot || !(slot->owner == owner)) continue;
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) collector.shape(*f, b->GetTransform());
  }
  return out;
}

std::vector<DebugLine> World::debug_lines() const {
  std::vector<DebugLine> out;
  LineCollector collector(out);
  collector.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
  b2World& world = impl_->world;
  world.SetDebugDraw(&collector);
  world.DebugDraw();
  // The world keeps a raw pointer to the collector, a local, so it must be cleared before
  // returning.
  world.SetDebugDraw(nullptr);
  return out;
}

}  // namespace br::phys
