#pragma once
// Paths: a line through control points, either straight or smooth, open or closed, measured
// by arc length. The road, the editor's outlines and tutorial gestures walk paths by the
// fraction of their length.
#include <vector>

namespace br::anim {

/// A point in pixels.
struct PathPoint {
  double x = 0, y = 0;  ///< coordinates
  friend bool operator==(const PathPoint&, const PathPoint&) = default;
};

/// How a path joins its control points.
enum class PathKind {
  /// Straight lines from point to point.
  straight,
  /// Quadratic spline: straight from the first point to the midpoint of the first two, then
  /// for each inner point the quadratic curve from the midpoint before it to the midpoint
  /// after it with the point as control, then straight to the last point. A closed path is
  /// the ring of those curves (it starts at the midpoint of the last and first points).
  smooth,
  /// Catmull–Rom spline through every control point (end points repeated when open).
  catmull_rom,
};

/// Precision used when a caller gives none or one outside 1..8.
inline constexpr int kDefaultPathPrecision = 4;

/// A measured path. Curved pieces are cut into 2^precision straight steps; lengths and
/// points at a fraction follow those steps, so they are parametrised by arc length.
class Path {
 public:
  Path() = default;
  /// A path through `points`; `precision` outside 1..8 becomes kDefaultPathPrecision.
  Path(std::vector<PathPoint> points, PathKind kind, bool closed, int precision = kDefaultPathPrecision);

  /// Replaces the control points.
  void set_points(std::vector<PathPoint> points);
  /// Appends one control point.
  void add_point(PathPoint point);
  /// Changes how points are joined.
  void set_kind(PathKind kind);
  /// Opens or closes the path (a closed path returns to its start).
  void set_closed(bool closed);
  /// Smoothness 1..8 (finest); other values become kDefaultPathPrecision.
  void set_precision(int precision);

  const std::vector<PathPoint>& points() const { return points_; }  ///< control points
  PathKind kind() const { return kind_; }                           ///< how points are joined
  bool closed() const { return closed_; }                           ///< returns to its start
  int precision() const { return precision_; }                      ///< 1..8

  /// Total length in pixels (0 with fewer than two distinct points).
  double length() const { return total_; }
  /// The point at `fraction` of the length (clamped to 0..1). No points: (0, 0).
  PathPoint point_at(double fraction) const;
  /// The point `distance` pixels along the path (clamped to 0..length).
  PathPoint point_at_distance(double distance) const;
  /// The straight steps the path is measured along (its first and last point included).
  const std::vector<PathPoint>& samples() const { return samples_; }

 private:
  void rebuild();
  void sample_smooth();
  void sample_catmull_rom();

  std::vector<PathPoint> points_;
  PathKind kind_ = PathKind::smooth;
  bool closed_ = false;
  int precision_ = kDefaultPathPrecision;
  std::vector<PathPoint> samples_;
  std::vector<double> distance_;  // distance_[i]: length from the start to samples_[i]
  double total_ = 0;
};

}  // namespace br::anim
