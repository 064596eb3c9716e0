// The endless track's noise and stretch shapes: reference noise values, the flat start of the
// first stretch, the first hill heights per location, the small layer that only lifts the road,
// the start of later stretches and caves, the ease of a later stretch from its start height, and
// the level approach to a flat end, the level meeting of two stretches of hills, and dips no
// narrower than a car over a whole race.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "race/world/endless_generator.h"
#include "race/world/noise.h"

namespace br::race::test {
namespace {

TEST(EndlessNoise, MatchesTheReferenceValuesAndVanishesOnTheLattice) {
  struct Case {
    double x, y, z, value;
    double tolerance = 1e-15;
  };
  for (const Case c : {Case{3.14, 42, 7, 0.13691995878400012}, Case{0, 0, 0, 0}, Case{1, 2, 3, 0}, Case{-7, 300, 12, 0},
                       Case{256 + 3.14, 42, 7, 0.13691995878400012, 1e-12}}) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.z);
    EXPECT_NEAR(perlin_noise(c.x, c.y, c.z), c.value, c.tolerance);
  }
  EXPECT_DOUBLE_EQ(map_value(0.5, -1, 1, -200, 200), 100);
  EXPECT_DOUBLE_EQ(map_value(-1, -1, 1, -1000, 1000), -1000);
}

TEST(EndlessStretch, FirstStretchIsFlatForItsFirst2600PixelsThenFollowsTheNoise) {
  struct Case {
    int location;
    bool complex;
    double first_noise_y;
  };
  for (const Case c : {Case{0, false, 29.881}, Case{1, false, 427.107}, Case{2, true, -221.552}}) {
    SCOPED_TRACE(c.location);
    StretchShape shape;
    shape.first = true;
    shape.winter = c.location == 2;
    shape.complex = c.complex;
    shape.noise_level = location_style(c.location).noise_level;
    double n_big = 0, n_small = 0;
    const auto pts = stretch_points(shape, n_big, n_small).points;
    ASSERT_GT(pts.size(), 5u);
    const std::vector<RoadPoint> start{{0, 0}, {600, 0}, {2200, 0}, {2600, 0}};
    EXPECT_EQ(std::vector<RoadPoint>(pts.begin(), pts.begin() + 4), start);
    EXPECT_EQ(pts[4].x, 3400);
    EXPECT_NEAR(pts[4].y, c.first_noise_y, 0.001);
    const std::size_t noise_points = (10000 - 3400) / 100;
    EXPECT_EQ(pts.size(), 4 + noise_points + (c.complex ? 1 : 0));
    for (std::size_t i = 5; i < 4 + noise_points; ++i) EXPECT_EQ(pts[i].x - pts[i - 1].x, 100);
    // A road with start and end strips ends flat, 500 px on.
    if (c.complex) {
      EXPECT_EQ(pts.back().x, pts[pts.size() - 2].x + 500);
      EXPECT_EQ(pts.back().y, pts[pts.size() - 2].y);
    }
    EXPECT_NEAR(n_big, 0.05 * noise_points, 1e-9);
    EXPECT_NEAR(n_small, 0.3 * noise_points, 1e-9);
  }
}

TEST(EndlessStretch, SmallNoiseOnlyLiftsTheRoad) {
  StretchShape shape;
  shape.amplitude = 0;  // the large waves flat: what remains is the small layer
  double n_big = 0, n_small = 0;
  bool lifted = false;
  for (int stretch = 0; stretch < 5; ++stretch) {
    for (const RoadPoint& p : stretch_points(shape, n_big, n_small).points) {
      EXPECT_LE(p.y, 0);
      EXPECT_GE(p.y, -200);
      lifted = lifted || p.y < -1;
    }
  }
  EXPECT_TRUE(lifted);
}

TEST(EndlessStretch, LaterStretchesStartAtTheLastEndHeight) {
  struct Case {
    bool winter, cave, mine;
    std::vector<RoadPoint> start;
    double first_noise_x, last_noise_x;
  };
  const double h = 137;
  for (const Case& c :
       {Case{false, false, false, {{0, h}}, 100, 9900}, Case{true, false, false, {{0, h}, {150, h}}, 500, 9900},
        Case{true, true, false, {{0, h}, {150, h}}, 500, 4900},
        Case{true, true, true, {{0, h}, {500, h}}, 1500, 4900}}) {
    SCOPED_TRACE(testing::Message() << c.winter << c.cave << c.mine);
    StretchShape shape;
    shape.winter = c.winter;
    shape.cave = c.cave;
    shape.mine = c.mine;
    shape.start_y = h;
    double n_big = 0.4, n_small = 1.7;
    const StretchPoints s = stretch_points(shape, n_big, n_small);
    const auto& pts = s.points;
    ASSERT_GT(pts.size(), c.start.size() + 1);
    EXPECT_EQ(std::vector<RoadPoint>(pts.begin(), pts.begin() + static_cast<long>(c.start.size())), c.start);
    EXPECT_EQ(pts[c.start.size()].x, c.first_noise_x);
    const RoadPoint last_noise = c.cave ? pts[pts.size() - 2] : pts.back();
    EXPECT_EQ(last_noise.x, c.last_noise_x);
    if (c.cave) {
      EXPECT_EQ(pts.back().x, c.last_noise_x + 500);
    }
    // A cave's floor is ice: no point climbs or falls more than 12 px from the one before.
    if (c.cave) {
      for (std::size_t i = 1; i < pts.size(); ++i) EXPECT_LE(std::abs(pts[i].y - pts[i - 1].y), 12) << pts[i].x;
    }
    // A mine is a straight cave with props every 1000 px.
    if (c.mine) {
      ASSERT_EQ(s.mine_props.size(), 3u);
      EXPECT_EQ(s.mine_props.front().x, 1900);
    } else {
      EXPECT_TRUE(s.mine_props.empty());
    }
  }
}

TEST(EndlessStretch, LaterStretchesEaseFromTheLastEndHeightIntoTheirHills) {
  // Ends far above and below the noise, as after a flattened cave or a bridge deck.
  for (const double h : {-900.0, 0.0, 900.0}) {
    for (const bool winter : {false, true}) {
      SCOPED_TRACE(testing::Message() << h << (winter ? " winter" : ""));
      StretchShape shape;
      shape.winter = winter;
      shape.complex = winter;
      shape.start_y = h;
      double n_big = 3.1, n_small = 0.9;
      StretchShape free_shape = shape;
      free_shape.first = true;  // the same noise, never eased: what the hills become
      double free_big = n_big, free_small = n_small;
      const auto pts = stretch_points(shape, n_big, n_small).points;
      const std::size_t first_hill = winter ? 2 : 1;
      ASSERT_GT(pts.size(), first_hill + 30);
      EXPECT_DOUBLE_EQ(pts[first_hill].y, h) << "a step where the hills begin";
      // One point on, the road has moved off the end height by a small share of the way only.
      const double free_y = stretch_points(free_shape, free_big, free_small).points[4].y;
      EXPECT_LE(std::abs(pts[first_hill + 1].y - h), 0.02 * std::abs(free_y - h) + 1);
    }
  }
}

TEST(EndlessStretch, AStretchWithAFlatEndLevelsOutOnItsWayThere) {
  // Steps between points (100 px apart) before the flat end, at most: gentle over the last
  // 2000 px (under 19°, no cliff to throw a car over a cave's mouth), all but level over the
  // last 800.
  struct Limit {
    double within_px, step_px;
  };
  const Limit limits[] = {{2000, 34}, {800, 3}};
  for (const bool cave : {false, true}) {
    for (const double n : {0.0, 2.35, 7.9, 13.3}) {
      SCOPED_TRACE(testing::Message() << (cave ? "cave " : "snow ") << n);
      StretchShape shape;
      shape.winter = true;
      shape.cave = cave;
      shape.complex = !cave;
      shape.amplitude = 2500;  // the hills of a long race
      shape.start_y = -600;
      double n_big = n, n_small = 2 * n;
      const auto pts = stretch_points(shape, n_big, n_small).points;
      ASSERT_GT(pts.size(), 40u);
      const RoadPoint end = pts[pts.size() - 2];
      EXPECT_EQ(pts.back().y, end.y);
      for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
        const double step = std::abs(pts[i].y - pts[i - 1].y);
        for (const Limit& l : limits) {
          if (end.x - pts[i].x < l.within_px) {
            EXPECT_LE(step, l.step_px) << pts[i].x;
          }
        }
      }
    }
  }
}

TEST(EndlessStretch, StretchesOfHillsMeetLevelAtTheirEndHeight) {
  // Steps between points (100 px apart) before the end of a village or aquapark stretch, at
  // most: under 25° over the last 800 px, all but level over the last 300, so the next
  // stretch, which starts level at that height, goes on with no wall at the join.
  struct Limit {
    double within_px, step_px;
  };
  const Limit limits[] = {{800, 46}, {300, 5}};
  for (const int location : {0, 1}) {
    for (const double amplitude : {1000.0, 2500.0}) {
      StretchShape shape;
      shape.first = true;
      shape.noise_level = location_style(location).noise_level;
      shape.amplitude = amplitude;
      double n_big = 0, n_small = 0;
      for (int stretch = 0; stretch < 12; ++stretch) {
        SCOPED_TRACE(testing::Message() << "location " << location << " amplitude " << amplitude << " stretch "
                                        << stretch);
        const auto pts = stretch_points(shape, n_big, n_small).points;
        ASSERT_GT(pts.size(), 40u);
        if (!shape.first) {
          EXPECT_EQ(pts.front().y, shape.start_y) << "a step at the join";
        }
        const double end_x = pts.back().x;
        for (std::size_t i = 1; i < pts.size(); ++i) {
          const double step = std::abs(pts[i].y - pts[i - 1].y);
          for (const Limit& l : limits) {
            if (end_x - pts[i].x < l.within_px) {
              EXPECT_LE(step, l.step_px + 1e-9) << pts[i].x;
            }
          }
        }
        shape.first = false;
        shape.start_y = pts.back().y;
      }
    }
  }
}

// The narrowest stretch of road within `depth` px of a dip's lowest point, over every dip of a
// sampled road line (x of the worst dip in `at`); the line's ends count as level beyond them.
double narrowest_dip(const std::vector<RoadPoint>& line, double depth, double& at) {
  double narrowest = std::numeric_limits<double>::infinity();
  for (std::size_t i = 1; i + 1 < line.size(); ++i) {
    // y grows downward: a dip's lowest point has the largest y.
    if (line[i].y < line[i - 1].y || line[i].y < line[i + 1].y) continue;
    const double floor = line[i].y - depth;
    std::size_t left = i, right = i;
    while (left > 0 && line[left - 1].y >= floor) --left;
    while (right + 1 < line.size() && line[right + 1].y >= floor) ++right;
    if (left == 0 || right + 1 == line.size()) continue;  // runs on level into the next stretch
    const double width = line[right].x - line[left].x;
    if (width < narrowest) {
      narrowest = width;
      at = line[i].x;
    }
  }
  return narrowest;
}

TEST(EndlessStretch, NoDipIsNarrowerThanACarOverAWholeRaceInEveryLocation) {
  // A car body is about 240 px long and its ends lie 38 px above its wheels' lowest points: a
  // dip whose floor, within 38 px of its lowest point, is shorter than the body holds the body
  // on both slopes with the wheels in the air. Every location's stretches as a race makes them, up to
  // far beyond the 600 s a child drives (the large waves grow with the car's metres, and a
  // stretch is made when the car is 3000 px short of the track's end), from several noise
  // positions.
  constexpr double kCarBody = 245;
  constexpr double kCarClearance = 38;     // the bevelled ends of every car body above its wheels
  constexpr double kRaceLengthPx = 1.2e6;  // 24 km
  constexpr double kPxPerMetre = 50;
  constexpr double kCarShortOfTheEnd = 3000;
  for (const int location : {0, 1, 2}) {
    for (const double noise_start : {0.0, 17.35, 63.8, 140.2}) {
      SCOPED_TRACE(testing::Message() << "location " << location << " noise from " << noise_start);
      StretchShape shape;
      shape.first = true;
      shape.winter = location == 2;
      shape.complex = shape.winter;
      shape.noise_level = location_style(location).noise_level;
      double n_big = noise_start, n_small = 3 * noise_start;
      double x = 0, metres = 0;
      while (x < kRaceLengthPx) {
        shape.amplitude = 1000 + 0.15 * metres;
        const auto pts = stretch_points(shape, n_big, n_small).points;
        double at = 0;
        const double narrowest = narrowest_dip(sample_road_line(pts), kCarClearance, at);
        EXPECT_GE(narrowest, kCarBody) << "a dip at x " << x + at << " (amplitude " << shape.amplitude << ")";
        x += pts.back().x;
        metres = std::max(0.0, (x - kCarShortOfTheEnd) / kPxPerMetre);
        shape.first = false;
        shape.start_y = pts.back().y;
        if (shape.winter) {  // snow and ice caves take turns
          shape.cave = !shape.cave;
          shape.complex = !shape.cave;
        }
      }
    }
  }
}

}  // namespace
}  // namespace br::race::test
