// Shapes: validated, then bound to their body (at once, or after the step when busy).
#include <cmath>
#include <limits>
#include <memory>

#include "platform/core/log.h"
#include "platform/physics/limits.h"
#include "platform/physics/shape_check.h"
#include "platform/physics/world_impl.h"

namespace br::phys {
namespace {

// What to build once the body can take it; kept as points so a chain is built only once.
struct ShapeRecipe {
  enum class Kind { polygon, circle, chain, loop } kind = Kind::polygon;
  // Engine units, used by every kind but circle, which uses centre and radius instead.
  std::vector<b2Vec2> points;
  b2Vec2 centre{0, 0};
  float radius = 0;
};

// Expects checked input: the chain case reads the second and the second-last point, so it needs at
// least two.
std::unique_ptr<b2Shape> build(const ShapeRecipe& recipe) {
  const auto n = static_cast<int32>(recipe.points.size());
  switch (recipe.kind) {
    case ShapeRecipe::Kind::circle: {
      auto c = std::make_unique<b2CircleShape>();
      c->m_p = recipe.centre;
      c->m_radius = recipe.radius;
      return c;
    }
    case ShapeRecipe::Kind::chain: {
      // Ghost points continue the chain straight on, so its ends collide like its middle.
      auto c = std::make_unique<b2ChainShape>();
      // Each ghost mirrors the neighbour through the end point: for (0,0), (1,0), (3,0) the ghosts
      // are (-1,0) and (5,0).
      const b2Vec2 before = 2.0f * recipe.points[0] - recipe.points[1];
      const b2Vec2 after = 2.0f * recipe.points[n - 1] - recipe.points[n - 2];
      c->CreateChain(recipe.points.data(), n, before, after);
      return c;
    }
    case ShapeRecipe::Kind::loop: {
      auto c = std::make_unique<b2ChainShape>();
      // The engine closes the loop by storing the first point again, so 4 points become 5
      // vertices; the recipe must not repeat it.
      c->CreateLoop(recipe.points.data(), n);
      return c;
    }
    default: {
      auto p = std::make_unique<b2PolygonShape>();
      // Set builds a convex hull, so the stored vertices may start at another point or come in
      // another order.
      p->Set(recipe.points.data(), n);
      return p;
    }
  }
}

bool material_ok(const ShapeDef& def) {
  // Must come first: a NaN compares false with 0 and would pass the sign test below.
  if (!detail::float_or_log("shape", {def.density, def.friction, def.restitution})) return false;
  if (!detail::at_most_or_log("shape density", {def.density}, kMaxDensity, "kg/m²")) return false;
  if (def.density < 0 || def.friction < 0 || def.restitution < 0) {
    br::log::line("physics: shape refused: negative density, friction or restitution");
    return false;
  }
  // The engine stores the group in 16 bits and bind narrows it with a cast; 40000 would turn into
  // -25536, a different group.
  if (def.group < std::numeric_limits<int16>::min() || def.group > std::numeric_limits<int16>::max()) {
    br::log::line("physics: shape refused: collision group " + std::to_string(def.group) + " out of range");
    return false;
  }
  return true;
}

std::vector<b2Vec2> to_engine(const std::vector<Vec2>& points) {
  std::vector<b2Vec2> out;
  out.reserve(points.size());
  for (const Vec2& p : points) out.push_back(detail::to_b2(p));
  return out;
}

// Reserves the slot and returns its id, then creates the fixture now or from the queue. An unknown
// body gives an empty id without a log line. The recipe and def are captured by value because the
// caller's copies may be gone when the queue runs.
ShapeId bind(World::Impl& w, BodyId body, ShapeRecipe recipe, const ShapeDef& def) {
  if (!w.bodies.get(body)) return {};
  const ShapeId id = w.shapes.add({nullptr, body});
  auto realise = [&w, id, body, recipe = std::move(recipe), def] {
    detail::ShapeSlot* slot = w.shapes.get(id);
    b2Body* b = w.body(body);
    // remove_shape got here first, so no fixture is made.
    if (!slot) return;
    // The body vanished while the shape waited; its slot goes too, so exists() turns false.
    if (!b) {
      w.shapes.remove(id);
      return;
    }
    // CreateFixture clones the shape, so this one may be freed when the lambda ends.
    const std::unique_ptr<b2Shape> shape = build(recipe);
    b2FixtureDef fd;
    fd.shape = shape.get();
    fd.density = static_cast<float>(def.density);
    fd.friction = static_cast<float>(def.friction);
    fd.restitution = static_cast<float>(def.restitution);
    fd.isSensor = def.sensor;
    fd.filter.groupIndex = static_cast<int16>(def.group);
    // The contact walk reads this slot index back to find the ShapeId.
    fd.userData.pointer = id.slot;
    slot->fixture = b->CreateFixture(&fd);
  };
  if (!w.defer(realise)) realise();
  return id;
}

ShapeId refuse(std::string_view what, const std::string& why) {
  br::log::line("physics: " + std::string(what) + " refused: " + why);
  return {};
}

}  // namespace

ShapeId World::add_polygon(BodyId body, std::span<const Vec2> points, const ShapeDef& def) {
  if (!material_ok(def)) return {};
  CheckedPoints checked = check_polygon(points);
  if (!checked.ok()) return refuse("polygon", checked.error);
  // Builds from the points the check returned, not from the caller's span.
  return bind(*impl_, body, {ShapeRecipe::Kind::polygon, to_engine(checked.points)}, def);
}

// Reduces the box to a four-point polygon; add_polygon then checks the material and the corners.
// The angle is in degrees and turns the box about its own centre, not the body's origin.
ShapeId World::add_box(BodyId body, double width, double height, Vec2 centre, double angle, const ShapeDef& def) {
  if (!detail::float_or_log("box", {angle})) return {};
  if (!detail::at_most_or_log("box", {width, height, centre.x, centre.y}, kMaxDistancePx, "px")) return {};
  const double a = deg_to_rad(angle);
  const double c = std::cos(a), s = std::sin(a);
  const Vec2 corners_local[4] = {
      {-width / 2, -height / 2}, {width / 2, -height / 2}, {width / 2, height / 2}, {-width / 2, height / 2}};
  Vec2 corners[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = corners_local[i];
    // For a 4 by 2 box at (10, 10) turned 90 degrees, corner (-2, -1) lands on (11, 8).
    corners[i] = {centre.x + p.x * c - p.y * s, centre.y + p.x * s + p.y * c};
  }
  return add_polygon(body, corners, def);
}

ShapeId World::add_circle(BodyId body, double radius, Vec2 centre, const ShapeDef& def) {
  if (!material_ok(def)) return {};
  if (!detail::at_most_or_log("circle", {centre.x, centre.y}, kMaxDistancePx, "px")) return {};
  if (const std::string why = check_circle(radius); !why.empty()) return refuse("circle", why);
  // The radius is a plain length and is scaled by px_to_m, while the centre goes through the point
  // conversion.
  ShapeRecipe recipe{ShapeRecipe::Kind::circle, {}, detail::to_b2(centre), static_cast<float>(px_to_m(radius))};
  return bind(*impl_, body, std::move(recipe), def);
}

ShapeId World::add_chain(BodyId body, std::span<const Vec2> points, bool loop, const ShapeDef& def) {
  if (!material_ok(def)) return {};
  CheckedPoints checked = check_chain(points, loop);
  if (!checked.ok()) return refuse("chain", checked.error);
  // A loop joins its last point to its first and needs no ghost points; an open chain gets them in
  // build.
  const auto kind = loop ? ShapeRecipe::Kind::loop : ShapeRecipe::Kind::chain;
  return bind(*impl_, body, {kind, to_engine(checked.points)}, def);
}

void World::remove_shape(ShapeId id) {
  if (impl_->defer([this, id] { remove_shape(id); })) return;
  detail::ShapeSlot* s = impl_->shapes.get(id);
  if (!s) return;
  // A fixture destroyed directly is not announced to the destruction listener, so the slot is
  // removed below. For a shape still waiting, that removal alone cancels its creation.
  if (s->fixture) s->fixture->GetBody()->DestroyFixture(s->fixture);
  impl_->shapes.remove(id);
}

bool World::exists(ShapeId id) const { return impl_->shapes.get(id) != nullptr; }

// Answers for a waiting shape too, as the slot records its body from the start.
BodyId World::body_of(ShapeId id) const {
  const detail::ShapeSlot* s = impl_->shapes.get(id);
  return s ? s->body : BodyId{};
}

void World::set_friction(ShapeId id, double friction) {
  if (!detail::non_negative_or_log("friction", {friction})) return;
  if (impl_->defer([=, this] { set_friction(id, friction); })) return;
  b2Fixture* f = impl_->fixture(id);
  if (!f) return;
  // Changes the fixture alone; a contact keeps its own mixed friction value.
  f->SetFriction(static_cast<float>(friction));
  // Contacts mix friction when they begin; refresh the ones already touching.
  for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) e->contact->ResetFriction();
}

// Gives 0 when there is no fixture as well as for a frictionless one. The engine stores a float,
// so 0.1 does not come back as exactly the same double.
double World::friction(ShapeId id) const {
  const b2Fixture* f = impl_->fixture(id);
  return f ? f->GetFriction() : 0;
}

}  // namespace br::phys
