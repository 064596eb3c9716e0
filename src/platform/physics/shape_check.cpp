/*
 * Checks shape values before they reach the physics engine and returns either usable points or a
 * reason for refusal; an empty reason means accepted. Polygons are tested first in the game's
 * doubles, then in the engine's floats, because rounding can spoil a shape that looked fine.
 * Chains are thinned instead of refused when points lie too close.
 */
#include "platform/physics/shape_check.h"

#include <box2d/b2_common.h>
#include <box2d/b2_settings.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/physics/engine_geometry.h"
#include "platform/physics/limits.h"

namespace br::phys {
namespace {

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool near_enough(Vec2 p) { return std::abs(p.x) <= kMaxDistancePx && std::abs(p.y) <= kMaxDistancePx; }

double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 minus(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
double length(Vec2 v) { return std::hypot(v.x, v.y); }

// Shoelace sum: positive when the corners run from +x towards +y. (0,0), (2,0), (2,2), (0,2) gives
// 8 / 2 = 4, and the reverse order gives -4.
double signed_area(const std::vector<Vec2>& p) {
  double twice = 0;
  for (size_t i = 0; i < p.size(); ++i) twice += cross(p[i], p[(i + 1) % p.size()]);
  return twice / 2;
}

// Drops corners that lie on the straight line through their neighbours; reports a corner that
// turns the wrong way (the polygon is concave there). Expects positive winding.
bool drop_straight_corners(std::vector<Vec2>& p) {
  for (bool changed = true; changed && p.size() >= 3;) {
    changed = false;
    for (size_t i = 0; i < p.size(); ++i) {
      // Adding p.size() before subtracting 1 keeps the unsigned index from wrapping below zero at
      // i = 0.
      const Vec2 in = minus(p[i], p[(i + p.size() - 1) % p.size()]);
      const Vec2 out = minus(p[(i + 1) % p.size()], p[i]);
      const double turn = cross(in, out);
      const double scale = length(in) * length(out);
      // Dividing the cross product by both lengths would give the sine of the turn, so this limit
      // does not depend on the polygon's size.
      if (std::abs(turn) <= 1e-9 * scale) {
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
        // Removing a corner changes its neighbours' edges, so the scan starts over.
        break;
      }
      if (turn < 0) return false;
    }
  }
  return true;
}

// Sum of the turns at every corner: 2π for a simple convex polygon, more when it crosses itself.
double total_turn(const std::vector<Vec2>& p) {
  double sum = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 in = minus(p[i], p[(i + p.size() - 1) % p.size()]);
    const Vec2 out = minus(p[(i + 1) % p.size()], p[i]);
    // Signed angle between the incoming and outgoing edge. A square adds four times π/2, making
    // 2π; a five-pointed star drawn in one stroke turns left at every corner too, but adds up to
    // 4π.
    sum += std::atan2(cross(in, out), in.x * out.x + in.y * out.y);
  }
  return sum;
}

// Repeats, on the engine's own float numbers, the welding, hull and area steps of its polygon
// set-up, so a shape that passes here cannot trip the engine's asserts.
bool engine_accepts_polygon(const std::vector<Vec2>& points) {
  const int n = static_cast<int>(points.size());
  // The fixed arrays hold b2_maxPolygonVertices entries, so the caller must have limited the
  // number of points already.
  b2Vec2 ps[b2_maxPolygonVertices];
  for (int i = 0; i < n; ++i) ps[i] = detail::to_b2(points[static_cast<size_t>(i)]);
  const float weld = 0.5f * b2_linearSlop;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < i; ++j)
      if (b2DistanceSquared(ps[i], ps[j]) < weld * weld) return false;

  // Starts from the rightmost point, the one with the lowest y on a tie, which is certain to be a
  // hull corner.
  int i0 = 0;
  for (int i = 1; i < n; ++i) {
    if (ps[i].x > ps[i0].x || (ps[i].x == ps[i0].x && ps[i].y < ps[i0].y)) i0 = i;
  }
  int hull[b2_maxPolygonVertices];
  int m = 0;
  for (int ih = i0;;) {
    // Stops a walk that never gets back to i0 through rounding, and keeps hull[] within bounds.
    if (m >= n) return false;
    hull[m] = ih;
    int ie = 0;
    for (int j = 1; j < n; ++j) {
      if (ie == ih) {
        ie = j;
        continue;
      }
      const b2Vec2 r = ps[ie] - ps[hull[m]];
      const b2Vec2 v = ps[j] - ps[hull[m]];
      const float c = b2Cross(r, v);
      // A negative cross product means j lies to the right of the line to the candidate, so j is
      // the better next corner. On a straight line the farther point wins.
      if (c < 0.0f) ie = j;
      if (c == 0.0f && v.LengthSquared() > r.LengthSquared()) ie = j;
    }
    ++m;
    ih = ie;
    if (ie == i0) break;
  }
  // Every point must be a hull corner; one that rounding moved onto an edge or inside makes the
  // counts differ.
  if (m != n) return false;

  b2Vec2 vs[b2_maxPolygonVertices];
  for (int i = 0; i < m; ++i) vs[i] = ps[hull[i]];
  float area = 0.0f;
  for (int i = 0; i < m; ++i) {
    const b2Vec2 e = vs[(i + 1) % m] - vs[i];
    if (e.LengthSquared() <= 4.0f * b2_epsilon * b2_epsilon) return false;
    const b2Vec2 e1 = vs[i] - vs[0];
    const b2Vec2 e2 = (i + 1 < m ? vs[i + 1] : vs[0]) - vs[0];
    // Adds up the triangles fanned out from vs[0]; the first and last have no area.
    area += 0.5f * b2Cross(e1, e2);
  }
  return area > 4.0f * b2_epsilon;
}

// The engine's own spacing rule for chain points, on its floats.
bool far_enough(Vec2 a, Vec2 b) {
  // Both rules must hold: the engine's on rounded metres and the game's own on px.
  return b2DistanceSquared(detail::to_b2(a), detail::to_b2(b)) > b2_linearSlop * b2_linearSlop &&
         length(minus(a, b)) >= kMinPointSpacing;
}

CheckedPoints refuse(std::string why) { return {{}, std::move(why)}; }

constexpr const char* kTooFar = "has a point beyond 1e7 px";
static_assert(kMaxDistancePx == 1e7, "kTooFar names the distance");

}  // namespace

CheckedPoints check_polygon(std::span<const Vec2> input) {
  if (input.size() < 3 || input.size() > static_cast<size_t>(kMaxPolygonPoints))
    return refuse("has " + std::to_string(input.size()) + " points (needs 3 to 8)");
  std::vector<Vec2> p(input.begin(), input.end());
  if (!std::all_of(p.begin(), p.end(), finite)) return refuse("has a point that is not a number");
  if (!std::all_of(p.begin(), p.end(), near_enough)) return refuse(kTooFar);
  for (size_t i = 0; i < p.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (length(minus(p[i], p[j])) < kMinPointSpacing) return refuse("has two points closer than 0.25 px");
  const double area = signed_area(p);
  // Written as a negated comparison so that a NaN area is refused as well.
  if (!(std::abs(area) > 0)) return refuse("has no area");
  // drop_straight_corners() takes a negative turn for concave, so clockwise input has to be
  // reversed first.
  if (area < 0) std::reverse(p.begin(), p.end());
  if (!drop_straight_corners(p)) return refuse("is not convex");
  if (p.size() < 3) return refuse("has no area");
  // Turns add up to whole multiples of 2π, so 0.01 absorbs rounding without letting 4π through.
  if (total_turn(p) > 2 * std::numbers::pi + 0.01) return refuse("crosses itself");
  if (!engine_accepts_polygon(p)) return refuse("is too thin");
  return {std::move(p), {}};
}

CheckedPoints check_chain(std::span<const Vec2> input, bool loop) {
  std::vector<Vec2> p;
  p.reserve(input.size());
  for (const Vec2& v : input) {
    if (!finite(v)) return refuse("has a point that is not a number");
    if (!near_enough(v)) return refuse(kTooFar);
    // Compares with the last point kept, not the last one read, so a run of tiny steps still
    // yields a point once it has gone far enough.
    if (p.empty() || far_enough(p.back(), v)) p.push_back(v);
  }
  // A loop closes itself, so a repeated first point at the end is dropped: a square given as five
  // points keeps four.
  if (loop)
    while (p.size() > 1 && !far_enough(p.back(), p.front())) p.pop_back();
  const size_t needed = loop ? 3 : 2;
  if (p.size() < needed)
    return refuse("has " + std::to_string(p.size()) + " usable points (needs " + std::to_string(needed) + ")");
  return {std::move(p), {}};
}

std::string check_circle(double radius) {
  if (!std::isfinite(radius) || !(radius > 0)) return "has radius " + std::to_string(radius) + " (needs > 0)";
  if (radius > kMaxDistancePx) return "has radius " + std::to_string(radius) + " (needs at most 1e7 px)";
  return {};
}

}  // namespace br::phys
