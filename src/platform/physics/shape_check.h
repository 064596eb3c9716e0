#pragma once
// Validation of collision shapes before they reach the engine, whose own checks abort the
// program. Each check returns the cleaned points or the reason for refusing; the world logs
// the reason and refuses the shape. Data tests can run the same checks over shipped files.
#include <span>
#include <string>
#include <vector>

#include "platform/physics/types.h"

namespace br::phys {

/// Shortest distance between two kept points of a shape, px (the engine's linear slop).
inline constexpr double kMinPointSpacing = 0.25;
/// Most corners of one polygon.
inline constexpr int kMaxPolygonPoints = 8;

/// The outcome of a check: `points` when `error` is empty.
struct CheckedPoints {
  std::vector<Vec2> points;
  /// Why the shape was refused; empty when accepted.
  std::string error;
  bool ok() const { return error.empty(); }
};

/// A convex polygon of 3 to 8 corners in px (either winding), none beyond kMaxDistancePx
/// (limits.h) from the origin, no two corners closer than kMinPointSpacing, with an area. Corners on a straight edge
/// are dropped; the result runs clockwise on screen, as the engine wants it.
CheckedPoints check_polygon(std::span<const Vec2> points);

/// A chain (points within kMaxDistancePx of the origin, a line of edges, colliding on the right of travel: a floor runs
/// left to right, a ceiling right to left). Points closer than kMinPointSpacing to the last kept one are dropped; an
/// open chain needs 2 points left, a loop 3 (a loop's closing point may repeat its first, and is dropped).
CheckedPoints check_chain(std::span<const Vec2> points, bool loop);

/// A circle radius in px: > 0 and at most kMaxDistancePx. Returns the reason for refusing, empty when fine.
std::string check_circle(double radius);

}  // namespace br::phys
