/*
 * Feeds good and bad outlines to the point checks and to the world's shape calls. The checks clean
 * up a list of points or give a reason for turning it down; the world then logs that reason and
 * hands back a shape handle that does not exist. Tests of the checks look at the points kept,
 * while tests of the world count log lines and shapes, so a refusal must leave nothing behind and
 * later steps must still work.
 */
#include "platform/physics/shape_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/physics/world.h"
#include "support/log_capture.h"

namespace br::phys {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct BadPolygon {
  const char* name;
  std::vector<Vec2> points;
  // The text expected after the fixed "physics: polygon refused: " prefix. It is compared in full,
  // so rewording a message means changing the table too.
  const char* reason;
};

class BadPolygonTest : public ::testing::TestWithParam<BadPolygon> {};

TEST_P(BadPolygonTest, RefusedWithOneLogLineAndNoAbort) {
  br::test::LogCapture log;
  World world;
  // The body itself is valid and logs nothing, so the one line counted below belongs to the
  // polygon.
  const BodyId body = world.create_body({});
  const ShapeId shape = world.add_polygon(body, GetParam().points, {.density = 1});
  EXPECT_FALSE(world.exists(shape));
  EXPECT_EQ(world.shape_count(), 0u);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], std::string("physics: polygon refused: ") + GetParam().reason);
  world.step();  // the world still runs
}

// The bow tie turns both ways and is therefore reported as not convex. The pentagram turns the
// same way at each corner, so a test of the turns alone would pass it; it needs the separate check
// for crossing itself. The duplicate corner is 0.1 px from its neighbour, under the 0.25 px limit.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BadPolygonTest,
    ::testing::Values(
        BadPolygon{"two_points", {{0, 0}, {10, 0}}, "has 2 points (needs 3 to 8)"},
        BadPolygon{"nine_points",
                   {{0, 0}, {10, 0}, {20, 5}, {25, 15}, {20, 25}, {10, 30}, {0, 30}, {-5, 20}, {-5, 10}},
                   "has 9 points (needs 3 to 8)"},
        BadPolygon{"collinear", {{0, 0}, {10, 0}, {20, 0}}, "has no area"},
        BadPolygon{"duplicate_corner", {{0, 0}, {10, 0}, {10, 0.1}, {0, 10}}, "has two points closer than 0.25 px"},
        BadPolygon{"concave", {{0, 0}, {20, 0}, {20, 20}, {10, 5}, {0, 20}}, "is not convex"},
        BadPolygon{"bow_tie", {{0, 0}, {10, 10}, {10, 0}, {0, 20}}, "is not convex"},
        BadPolygon{"pentagram", {{0, -10}, {5.9, 8.1}, {-9.5, -3.1}, {9.5, -3.1}, {-5.9, 8.1}}, "crosses itself"},
        // Not straight in doubles, but straight in the engine's floats far from the origin.
        BadPolygon{"sliver_far_out", {{10000, 10000}, {15000, 10000}, {20000, 10000.0001}}, "is too thin"},
        BadPolygon{"not_a_number", {{0, 0}, {10, 0}, {kNaN, 10}}, "has a point that is not a number"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckPolygon, EitherWindingComesOutClockwiseOnScreen) {
  const std::vector<Vec2> clockwise{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const std::vector<Vec2> counter{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
  for (const auto& input : {clockwise, counter}) {
    const CheckedPoints c = check_polygon(input);
    ASSERT_TRUE(c.ok()) << c.error;
    ASSERT_EQ(c.points.size(), 4u);
    double twice_area = 0;
    for (size_t i = 0; i < 4; ++i) {
      const Vec2 a = c.points[i], b = c.points[(i + 1) % 4];
      // Sums the cross products of neighbouring corners, which gives twice the signed area. The 10
      // × 10 square yields 200 when clockwise; the second input would yield -200 if its order were
      // left as it is.
      twice_area += a.x * b.y - a.y * b.x;
    }
    EXPECT_GT(twice_area, 0);  // y down: positive is clockwise on screen
  }
}

// The point (5, 0) lies between (0, 0) and (10, 0) and adds nothing to the shape. It is dropped
// without an error, leaving four corners of five.
TEST(CheckPolygon, CornerOnAStraightEdgeIsDropped) {
  const std::vector<Vec2> p{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}};
  const CheckedPoints c = check_polygon(p);
  ASSERT_TRUE(c.ok()) << c.error;
  EXPECT_EQ(c.points.size(), 4u);
}

struct ChainCase {
  const char* name;
  std::vector<Vec2> points;
  bool loop;
  // The number of points left after cleaning. A refused chain must also come back with an empty
  // list, since the size is compared in that case too.
  size_t kept;  // 0: refused
};

class ChainCheckTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainCheckTest, KeepsOnlyPointsFarEnoughApart) {
  const ChainCase& c = GetParam();
  const CheckedPoints r = check_chain(c.points, c.loop);
  EXPECT_EQ(r.ok(), c.kept > 0) << r.error;
  EXPECT_EQ(r.points.size(), c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ChainCheckTest,
    ::testing::Values(ChainCase{"two_points", {{0, 0}, {100, 0}}, false, 2}, ChainCase{"one_point", {{0, 0}}, false, 0},
                      ChainCase{"all_duplicates", {{5, 5}, {5, 5}, {5.1, 5}}, false, 0},
                      ChainCase{"duplicates_dropped", {{0, 0}, {0, 0}, {50, 0}, {50.2, 0}, {100, 0}}, false, 3},
                      ChainCase{"quarter_px_apart_kept", {{0, 0}, {0.3, 0}, {0.6, 0}}, false, 3},
                      ChainCase{"loop_closing_point_dropped", {{0, 0}, {10, 0}, {10, 10}, {0, 0}}, true, 3},
                      ChainCase{"loop_of_two", {{0, 0}, {10, 0}, {0, 0}}, true, 0},
                      ChainCase{"not_a_number", {{0, 0}, {kNaN, 0}, {10, 0}}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WorldShapes, BadCircleChainAndBoxAreRefusedWithALogLine) {
  br::test::LogCapture log;
  World world;
  const BodyId body = world.create_body({});
  const std::vector<Vec2> one_point{{1, 1}};
  EXPECT_FALSE(world.exists(world.add_circle(body, 0, {}, {})));
  EXPECT_FALSE(world.exists(world.add_circle(body, kNaN, {}, {})));
  EXPECT_FALSE(world.exists(world.add_chain(body, one_point, false, {})));
  EXPECT_FALSE(world.exists(world.add_box(body, 0, 10, {}, 0, {})));
  EXPECT_FALSE(world.exists(world.add_box(body, 10, 10, {}, 0, {.density = -1})));
  EXPECT_FALSE(world.exists(world.add_circle(body, 5, {}, {.group = 40000})));
  // One line for each of the six calls above. Besides bad sizes and points, a negative density and
  // a group that is out of range are refused.
  EXPECT_EQ(log.lines().size(), 6u);
  EXPECT_EQ(world.shape_count(), 0u);
}

TEST(WorldShapes, ShapeOnAStaleBodyIsRefused) {
  World world;
  // Destroying the body makes the handle stale, and adding a shape through it must fail quietly
  // instead of reaching a body that is gone.
  const BodyId body = world.create_body({});
  world.destroy_body(body);
  EXPECT_FALSE(world.exists(world.add_circle(body, 5, {}, {})));
}

}  // namespace
}  // namespace br::phys
