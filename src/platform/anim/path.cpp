/*
 * Turns control points into a polyline with a running length for each sample, and finds points
 * along it by distance. Every setter ends in rebuild(), which recomputes samples_, distance_ and
 * total_ together, so lookups need no dirty check but each edit costs a full resampling. point_at
 * scales a fraction to a distance and hands it to point_at_distance, which searches the running
 * lengths and interpolates within one step.
 */
#include "platform/anim/path.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/spline.h"

namespace br::anim {

namespace {
// Out-of-range values fall back to the default, not to the nearest limit: 9 becomes 4, not 8.
int valid_precision(int p) { return p >= 1 && p <= 8 ? p : kDefaultPathPrecision; }
PathPoint midpoint(PathPoint a, PathPoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
}  // namespace

Path::Path(std::vector<PathPoint> points, PathKind kind, bool closed, int precision)
    : points_(std::move(points)), kind_(kind), closed_(closed), precision_(valid_precision(precision)) {
  rebuild();
}

void Path::set_points(std::vector<PathPoint> points) {
  points_ = std::move(points);
  rebuild();
}
void Path::add_point(PathPoint point) {
  points_.push_back(point);
  rebuild();
}
void Path::set_kind(PathKind kind) {
  kind_ = kind;
  rebuild();
}
void Path::set_closed(bool closed) {
  closed_ = closed;
  rebuild();
}
void Path::set_precision(int precision) {
  precision_ = valid_precision(precision);
  rebuild();
}

// Needs at least two points, which rebuild() ensures. Each curve leaves out its own start, because
// the sample before it is already that midpoint; adding it would only create zero-length steps.
void Path::sample_smooth() {
  const std::size_t n = points_.size();
  const int steps = 1 << precision_;
  auto curve = [&](PathPoint from, PathPoint control, PathPoint to) {
    for (int s = 1; s <= steps; ++s) {
      const double u = static_cast<double>(s) / steps;
      samples_.push_back({quadratic(from.x, control.x, to.x, u), quadratic(from.y, control.y, to.y, u)});
    }
  };
  if (closed_) {
    samples_.push_back(midpoint(points_[n - 1], points_[0]));
    // Adding n before the modulo keeps the index unsigned and valid at i = 0, where the previous
    // point is the last one.
    for (std::size_t i = 0; i < n; ++i)
      curve(midpoint(points_[(i + n - 1) % n], points_[i]), points_[i], midpoint(points_[i], points_[(i + 1) % n]));
    return;
  }
  samples_.push_back(points_[0]);
  samples_.push_back(midpoint(points_[0], points_[1]));
  for (std::size_t i = 1; i + 1 < n; ++i)
    curve(midpoint(points_[i - 1], points_[i]), points_[i], midpoint(points_[i], points_[i + 1]));
  samples_.push_back(points_[n - 1]);
}

void Path::sample_catmull_rom() {
  const std::size_t n = points_.size();
  const int steps = 1 << precision_;
  // Neighbours beyond the ends wrap around on a closed path and repeat the end point on an open
  // one. The second modulo is needed because % keeps the sign: with 5 points, -1 % 5 is -1, and
  // adding 5 gives index 4.
  auto at = [&](std::ptrdiff_t i) -> PathPoint {
    const auto count = static_cast<std::ptrdiff_t>(n);
    if (closed_) return points_[static_cast<std::size_t>(((i % count) + count) % count)];
    return points_[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, count - 1))];
  };
  // A closed path has one piece more, from the last point back to the first.
  const std::size_t pieces = closed_ ? n : n - 1;
  samples_.push_back(points_[0]);
  for (std::size_t k = 0; k < pieces; ++k) {
    const auto i = static_cast<std::ptrdiff_t>(k);
    const PathPoint p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    for (int s = 1; s <= steps; ++s) {
      const double u = static_cast<double>(s) / steps;
      samples_.push_back({catmull_rom(p0.x, p1.x, p2.x, p3.x, u), catmull_rom(p0.y, p1.y, p2.y, p3.y, u)});
    }
  }
}

void Path::rebuild() {
  samples_.clear();
  distance_.clear();
  total_ = 0;
  // Without points all three results stay empty or zero, and point_at_distance checks for that.
  if (points_.empty()) return;
  if (points_.size() == 1) {
    samples_.push_back(points_[0]);
  } else if (kind_ == PathKind::straight) {
    samples_ = points_;
    if (closed_) samples_.push_back(points_[0]);
  } else if (kind_ == PathKind::smooth) {
    sample_smooth();
  } else {
    sample_catmull_rom();
  }
  distance_.reserve(samples_.size());
  distance_.push_back(0);
  for (std::size_t i = 1; i < samples_.size(); ++i) {
    total_ += std::hypot(samples_[i].x - samples_[i - 1].x, samples_[i].y - samples_[i - 1].y);
    distance_.push_back(total_);
  }
}

PathPoint Path::point_at(double fraction) const {
  // NaN has to be caught first, as std::clamp would let it through.
  if (std::isnan(fraction)) fraction = 0;
  return point_at_distance(std::clamp(fraction, 0.0, 1.0) * total_);
}

PathPoint Path::point_at_distance(double distance) const {
  if (samples_.empty()) return {};
  if (std::isnan(distance) || distance <= 0) return samples_.front();
  // Returning here guarantees that the search below finds an entry beyond the distance, so i is a
  // valid index.
  if (distance >= total_) return samples_.back();
  // First sample strictly beyond the distance; the step is [i - 1, i] and has length > 0.
  const auto after = std::upper_bound(distance_.begin(), distance_.end(), distance);
  // With running lengths 0, 10, 10, 30 and distance 15, i is 3 and u is 5 / 20 = 0.25. The
  // repeated 10 is a zero-length step, which the search passes over, so the division is never by
  // zero.
  const std::size_t i = static_cast<std::size_t>(after - distance_.begin());
  const double step = distance_[i] - distance_[i - 1];
  const double u = (distance - distance_[i - 1]) / step;
  const PathPoint a = samples_[i - 1], b = samples_[i];
  return {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u};
}

}  // namespace br::anim
