#include <gtest/gtest.h>

#include <vector>

#include "body_defs.h"
#include "platform/physics/world.h"

namespace br::phys {
namespace {

struct ChainSideCase {
  const char* name;
  bool left_to_right;  // the chain's direction of travel
  bool from_above;     // the box starts above the line and falls down, else below and rises
  bool stopped;
};

class ChainSideTest : public ::testing::TestWithParam<ChainSideCase> {};

// A chain is solid on the right of travel only: with y down, a floor runs left to right and a
// ceiling right to left.
TEST_P(ChainSideTest, BoxIsStoppedOnlyOnTheSolidSide) {
  const ChainSideCase& c = GetParam();
  WorldSettings settings;
  settings.gravity = {0, c.from_above ? 15.0 : -15.0};
  World world(settings);
  const BodyId road = world.create_body(testing::fixed_at({0, 0}));
  std::vector<Vec2> line{{-300, 100}, {-100, 100}, {100, 100}, {300, 100}};
  if (!c.left_to_right) std::reverse(line.begin(), line.end());
  ASSERT_TRUE(world.exists(world.add_chain(road, line, false, {.friction = 1, .group = 1})));
  const BodyId box = world.create_body(testing::dynamic_at({0, c.from_above ? 50.0 : 150.0}));
  world.add_box(box, 20, 20, {}, 0, {.density = 1, .group = 1});
  for (int i = 0; i < 90; ++i) world.step();

  const double y = world.position(box).y;
  if (c.stopped)
    EXPECT_NEAR(y, c.from_above ? 90 : 110, 1.5);
  else if (c.from_above)
    EXPECT_GT(y, 130);
  else
    EXPECT_LT(y, 70);
}

INSTANTIATE_TEST_SUITE_P(Sides, ChainSideTest,
                         ::testing::Values(ChainSideCase{"floor_holds_from_above", true, true, true},
                                           ChainSideCase{"floor_lets_through_from_below", true, false, false},
                                           ChainSideCase{"ceiling_stops_from_below", false, false, true},
                                           ChainSideCase{"ceiling_lets_through_from_above", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Chain, BoxSlidesAcrossTheJointsOfAChainRoad) {
  // Ghost points at the ends and between edges keep a box sliding along the road from catching.
  WorldSettings settings;
  settings.gravity = {0, 15};
  World world(settings);
  const BodyId road = world.create_body(testing::fixed_at({0, 0}));
  std::vector<Vec2> line;
  for (int x = -100; x <= 2000; x += 50) line.push_back({double(x), 100});
  world.add_chain(road, line, false, {.friction = 0, .group = 1});
  const BodyId box = world.create_body(testing::dynamic_at({0, 89}));
  world.add_box(box, 20, 20, {}, 0, {.density = 1, .friction = 0, .group = 1});
  world.set_velocity(box, {5, 0});
  for (int i = 0; i < 120; ++i) world.step();
  EXPECT_NEAR(world.position(box).x, 600, 20);
  EXPECT_NEAR(world.position(box).y, 90, 1.5);
}

}  // namespace
}  // namespace br::phys
