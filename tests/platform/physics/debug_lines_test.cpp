// The debug view's lines: one owner's shapes in world pixels, turned with their body, and the
// whole world as the engine's own debug drawing gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "body_defs.h"
#include "platform/physics/world.h"

namespace br::phys {
namespace {

using testing::dynamic_at;
using testing::fixed_at;

// An owner is a type and an id. The two owners differ in both, so lines can be picked out for one
// of them.
constexpr Owner kGround{7, 100001};
constexpr Owner kOther{8, 100002};

// Direction counts: a line from b to a does not match. The tolerance absorbs rounding in the
// engine's floats.
bool same_line(const DebugLine& l, Vec2 a, Vec2 b) {
  constexpr double kTolerancePx = 0.01;
  return std::abs(l.from.x - a.x) < kTolerancePx && std::abs(l.from.y - a.y) < kTolerancePx &&
         std::abs(l.to.x - b.x) < kTolerancePx && std::abs(l.to.y - b.y) < kTolerancePx;
}

TEST(DebugLines, AnOwnersShapesInWorldPixelsAndNoOneElses) {
  World world;
  const BodyId ground = world.create_body(fixed_at({100, 50}, kGround));
  const std::vector<Vec2> chain{{0, 0}, {60, 10}, {120, 0}};
  world.add_chain(ground, chain, false, {});
  world.add_box(ground, 20, 10, {200, 0}, 0, {});
  world.add_circle(ground, 5, {300, 0}, {});
  world.add_box(world.create_body(fixed_at({0, 0}, kOther)), 40, 40, {}, 0, {});

  const std::vector<DebugLine> lines = world.debug_lines(kGround);
  // Two lines for a chain of three points, four for the box and sixteen for the circle. The other
  // owner's box must add nothing.
  ASSERT_EQ(lines.size(), 2u + 4u + 16u);
  auto count = [&](auto&& pred) { return std::count_if(lines.begin(), lines.end(), pred); };
  EXPECT_EQ(count([](const DebugLine& l) { return same_line(l, {100, 50}, {160, 60}); }), 1);
  EXPECT_EQ(count([](const DebugLine& l) { return same_line(l, {160, 60}, {220, 50}); }), 1);
  // The box's outline is closed: four lines between its corners, 20 × 10 around (300, 50).
  auto corner = [](Vec2 p) {
    // True for a point 10 px left or right of x = 300 and 5 px above or below y = 50, which are
    // the box's corners in the world: body x 100 plus offset 200.
    return std::abs(std::abs(p.x - 300) - 10) < 0.01 && std::abs(std::abs(p.y - 50) - 5) < 0.01;
  };
  EXPECT_EQ(count([&](const DebugLine& l) { return corner(l.from) && corner(l.to); }), 4);
  // The circle's centre is at 100 + 300 = 400, and both ends of each of its lines must lie 5 px
  // from it.
  auto on_circle = [](Vec2 p) { return std::abs(std::hypot(p.x - 400, p.y - 50) - 5) < 0.01; };
  EXPECT_EQ(count([&](const DebugLine& l) { return on_circle(l.from) && on_circle(l.to); }), 16);
  EXPECT_TRUE(world.debug_lines({9, 1}).empty());
}

TEST(DebugLines, FollowTheBodyAsItTurns) {
  World world;
  const BodyId b = world.create_body(dynamic_at({0, 0}, kGround));
  const std::vector<Vec2> line{{0, 0}, {100, 0}};
  world.add_chain(b, line, false, {});
  // No step follows, so the lines must show the new transform at once. The chain's end (100, 0)
  // turns to (0, 100) and moves by (50, 50) to (50, 150).
  world.set_transform(b, {50, 50}, 90);
  const std::vector<DebugLine> lines = world.debug_lines(kGround);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(same_line(lines[0], {50, 50}, {50, 150})) << "90 degrees clockwise on screen points down";
}

TEST(DebugLines, TheWholeWorldHoldsEveryShapeAndJoint) {
  World world;
  world.add_box(world.create_body(fixed_at({0, 0}, kGround)), 40, 40, {}, 0, {});
  const BodyId car = world.create_body(dynamic_at({0, -100}, kOther));
  world.add_box(car, 60, 20, {}, 0, {.density = 1});
  const BodyId wheel = world.create_body(dynamic_at({20, -90}, kOther));
  world.add_circle(wheel, 10, {}, {.density = 1});
  const std::size_t shapes_only = world.debug_lines().size();
  // Box, box and circle, whoever owns them. No argument means no filter by owner.
  EXPECT_EQ(shapes_only, 4u + 4u + 16u);
  WheelJointDef joint;
  joint.body = car;
  joint.wheel = wheel;
  joint.anchor = {20, -90};
  ASSERT_TRUE(world.add_wheel_joint(joint).valid());
  // Only an increase is checked, because how many lines a joint takes is left to the engine's
  // drawing.
  EXPECT_GT(world.debug_lines().size(), shapes_only);
}

}  // namespace
}  // namespace br::phys
