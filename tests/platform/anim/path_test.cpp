/*
 * Checks paths by their length and by the points found at fractions of that length. A table covers
 * straight, smooth and Catmull–Rom paths, open and closed, along with paths of one point and none.
 * Separate tests cover passing through the control points, the range of precision, and edits to an
 * existing path, which must update its length. The expected length of a smooth corner is computed
 * here by summing short chords, independently of Path.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/anim/path.h"

namespace br::anim {
namespace {

// Fractions are of arc length, not of the number of points. Values outside 0..1 are allowed and
// must land on the nearer end.
struct PathCase {
  const char* name;
  std::vector<PathPoint> points;
  PathKind kind;
  bool closed;
  double length;                                 // expected, within 0.01
  std::vector<std::pair<double, PathPoint>> at;  // fraction and the point there
};

class PathValues : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathValues, LengthAndPointsAtFractions) {
  const PathCase& c = GetParam();
  const Path path(c.points, c.kind, c.closed, 8);
  EXPECT_NEAR(path.length(), c.length, 0.01) << c.name;
  for (const auto& [fraction, expected] : c.at) {
    const PathPoint p = path.point_at(fraction);
    EXPECT_NEAR(p.x, expected.x, 0.01) << c.name << " at " << fraction;
    EXPECT_NEAR(p.y, expected.y, 0.01) << c.name << " at " << fraction;
  }
}

// An L of two 100 px legs; its smooth form turns the corner by a quadratic from (50, 0) to
// (100, 50) around (100, 0) and is symmetric about the corner's diagonal, so its middle is
// the curve's middle (87.5, 12.5).
const std::vector<PathPoint> kCorner = {{0, 0}, {100, 0}, {100, 100}};
// The side from (0, 100) back to the start exists only when the path is closed, which makes the
// length 400 rather than 300. Fraction 0.875 is then 350 px along, at (0, 50).
const std::vector<PathPoint> kSquare = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
// Unevenly spaced points on a line: the quadratic pieces run at uneven speed, so only an
// arc-length parametrisation puts the fractions at even distances.
const std::vector<PathPoint> kUnevenLine = {{0, 0}, {10, 0}, {100, 0}};

// Arc length of the quadratic (50,0)–(100,0)–(100,50), found by fine sampling.
double corner_curve_length() {
  // Starts from the curve's point at u = 0, so the first chord is counted too. The y sum has one
  // term because the first two control points have y = 0. At u = 0.5 it gives (87.5, 12.5), and
  // the total is about 81.16.
  double total = 0, px = 50, py = 0;
  for (int i = 1; i <= 100000; ++i) {
    const double u = i / 100000.0, v = 1 - u;
    const double x = v * v * 50 + 2 * v * u * 100 + u * u * 100, y = u * u * 50;
    total += std::hypot(x - px, y - py);
    px = x;
    py = y;
  }
  return total;
}

// An open smooth path keeps its end points, so the corner has two straight 50 px runs plus the
// curve. A closed one has no ends: it starts midway along the closing side, at (0, 50), and
// consists of four corner curves. An eighth of the way is the middle of the first curve, at (12.5,
// 12.5).
INSTANTIATE_TEST_SUITE_P(
    Kinds, PathValues,
    ::testing::Values(PathCase{"straight open",
                               kCorner,
                               PathKind::straight,
                               false,
                               200,
                               {{0, {0, 0}},
                                {0.25, {50, 0}},
                                {0.5, {100, 0}},
                                {0.75, {100, 50}},
                                {1, {100, 100}},
                                {-3, {0, 0}},
                                {7, {100, 100}}}},
                      PathCase{"straight closed",
                               kSquare,
                               PathKind::straight,
                               true,
                               400,
                               {{0, {0, 0}}, {0.375, {100, 50}}, {0.875, {0, 50}}, {1, {0, 0}}}},
                      PathCase{"smooth open corner",
                               kCorner,
                               PathKind::smooth,
                               false,
                               100 + corner_curve_length(),
                               {{0, {0, 0}}, {0.5, {87.5, 12.5}}, {1, {100, 100}}}},
                      PathCase{"smooth uneven line",
                               kUnevenLine,
                               PathKind::smooth,
                               false,
                               100,
                               {{0.1, {10, 0}}, {0.5, {50, 0}}, {0.9, {90, 0}}}},
                      PathCase{"smooth closed square",
                               kSquare,
                               PathKind::smooth,
                               true,
                               4 * corner_curve_length(),
                               {{0, {0, 50}}, {0.125, {12.5, 12.5}}, {0.25, {50, 0}}, {1, {0, 50}}}},
                      // Repeated end points make the first and last pieces run at uneven speed.
                      PathCase{"catmull-rom line",
                               {{0, 0}, {50, 0}, {100, 0}},
                               PathKind::catmull_rom,
                               false,
                               100,
                               {{0.1, {10, 0}}, {0.5, {50, 0}}, {0.8, {80, 0}}}},
                      PathCase{"one point", {{5, 6}}, PathKind::smooth, false, 0, {{0, {5, 6}}, {1, {5, 6}}}},
                      PathCase{"no points", {}, PathKind::catmull_rom, true, 0, {{0.5, {0, 0}}}}),
    [](const auto& info) {
      std::string n = info.param.name;
      // Replaces the hyphen in "catmull-rom" as well as spaces. The cast is needed because isalnum
      // is undefined for negative char values.
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(Path, CatmullRomPassesThroughEveryPoint) {
  const std::vector<PathPoint> points = {{0, 0}, {100, 50}, {200, -20}, {260, 40}};
  for (bool closed : {false, true}) {
    const Path path(points, PathKind::catmull_rom, closed, 3);
    // Even a low precision of 3 must keep every control point among the samples, since only the
    // stretches between them are approximated.
    for (const PathPoint& p : points) {
      bool found = false;
      for (const PathPoint& s : path.samples()) found |= std::hypot(s.x - p.x, s.y - p.y) < 1e-9;
      EXPECT_TRUE(found) << "closed=" << closed << " point " << p.x << "," << p.y;
    }
    // A closed path ends where it began, so fraction 1 must give exactly the first point; an open
    // path is checked at 0.
    EXPECT_EQ(path.point_at(closed ? 1 : 0), points.front());
  }
}

TEST(Path, PrecisionOutsideItsRangeTakesTheDefault) {
  // Accepted values reach up to 8, so 0 and 9 lie just outside. The constructor and the setter
  // must apply the same rule.
  Path path(kCorner, PathKind::smooth, false, 0);
  EXPECT_EQ(path.precision(), kDefaultPathPrecision);
  path.set_precision(9);
  EXPECT_EQ(path.precision(), kDefaultPathPrecision);
  path.set_precision(8);
  EXPECT_EQ(path.precision(), 8);
  // A coarse cut of the curve is shorter than the fine one, never longer.
  const double fine = path.length();
  // Chords cut across a bend, so fewer pieces give a shorter length. The fine length is read first
  // because this call measures the path again.
  path.set_precision(1);
  EXPECT_LT(path.length(), fine);
}

TEST(Path, EditingPointsRemeasures) {
  Path path({}, PathKind::straight, false);
  path.add_point({0, 0});
  EXPECT_EQ(path.length(), 0);
  path.add_point({30, 40});
  EXPECT_DOUBLE_EQ(path.length(), 50);
  path.set_closed(true);
  EXPECT_DOUBLE_EQ(path.length(), 100);
  // Replacing the points leaves the path closed, so the 10 px line counts there and back. Once
  // opened and made smooth, two points still form a plain line of 10.
  path.set_points({{0, 0}, {0, 10}});
  EXPECT_DOUBLE_EQ(path.length(), 20);
  path.set_closed(false);
  path.set_kind(PathKind::smooth);
  EXPECT_NEAR(path.length(), 10, 1e-9);
  // NaN fails every comparison, so plain range limits may let it through; it must give the start
  // of the path, as a negative distance does.
  EXPECT_EQ(path.point_at(std::nan("")), path.samples().front());
  EXPECT_EQ(path.point_at_distance(-5), path.samples().front());
}

}  // namespace
}  // namespace br::anim
