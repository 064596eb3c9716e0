// Values far beyond anything physical (as a damaged car file or tuning table gives them) must be
// refused by the world with a log line: cast to the engine's floats they overflow, and the engine
// then asserts or its collision search never ends.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "body_defs.h"
#include "platform/physics/world.h"
#include "support/log_capture.h"

namespace br::phys {
namespace {

using testing::dynamic_at;
using testing::fixed_at;

// A car as the race builds one: a body polygon, two wheels on sprung wheel joints, its mass set
// with a centre below the origin, over a floor. Each field is one value a data file gives.
struct CarRig {
  double body_density = 40;
  double shape_x = 100;  // half the body's length, px
  double angular_damping = 1;
  double linear_damping = 0;
  double wheel_density = 12;
  double wheel_radius = 25;
  double wheel_x = 70;
  double centre_y = 40;
  double mass = 300;
  double frequency = 4;
  double damping_ratio = 0.5;
  double motor_torque = 1000;
  double friction = 20;
};

struct Case {
  const char* name;
  void (*spoil)(CarRig&);
};

// Builds the rig; the calls refused along the way leave a part out.
void build(World& world, const CarRig& r) {
  const BodyId floor = world.create_body(fixed_at({0, 200}));
  const std::vector<Vec2> line{{-5000, 0}, {5000, 0}};
  world.add_chain(floor, line, false, {.friction = 1, .group = 1});

  BodyDef def = dynamic_at({0, 0});
  def.angular_damping = r.angular_damping;
  def.linear_damping = r.linear_damping;
  BodyId body = world.create_body(def);
  if (!body.valid()) body = world.create_body(dynamic_at({0, 0}));
  const std::vector<Vec2> shape{{-r.shape_x, -40}, {r.shape_x, -40}, {r.shape_x, 40}, {-r.shape_x, 40}};
  world.add_polygon(body, shape, {.density = r.body_density, .friction = 0.05, .group = 1});
  world.set_mass(body, r.mass, {0, r.centre_y});
  for (double side : {-1.0, 1.0}) {
    const Vec2 at{side * r.wheel_x, 40};
    const BodyId wheel = world.create_body(dynamic_at(at));
    world.add_circle(wheel, r.wheel_radius, {}, {.density = r.wheel_density, .friction = r.friction, .group = 1});
    WheelJointDef joint;
    joint.body = body;
    joint.wheel = wheel;
    joint.anchor = at;
    joint.motor_enabled = true;
    joint.motor_speed = 900;
    joint.max_motor_torque = r.motor_torque;
    joint.frequency = r.frequency;
    joint.damping_ratio = r.damping_ratio;
    world.add_wheel_joint(joint);
  }
}

TEST(WorldExtremeValues, AreRefusedWithALogLineAndTheWorldKeepsStepping) {
  constexpr double kHuge = 1e308;
  const Case cases[] = {
      {"body density 1e38", [](CarRig& r) { r.body_density = 1e38; }},
      {"body density 1e308", [](CarRig& r) { r.body_density = kHuge; }},
      {"body shape at +1e30 px", [](CarRig& r) { r.shape_x = 1e30; }},
      {"body shape at -1e30 px", [](CarRig& r) { r.shape_x = -1e30; }},
      {"body shape at 1e39 px", [](CarRig& r) { r.shape_x = 1e39; }},
      {"wheel density 1e308", [](CarRig& r) { r.wheel_density = kHuge; }},
      {"wheel density 1e38", [](CarRig& r) { r.wheel_density = 1e38; }},
      {"wheel radius 1e30 px", [](CarRig& r) { r.wheel_radius = 1e30; }},
      {"wheel at 1e30 px", [](CarRig& r) { r.wheel_x = 1e30; }},
      {"angular damping 1e308", [](CarRig& r) { r.angular_damping = kHuge; }},
      {"linear damping 1e39", [](CarRig& r) { r.linear_damping = 1e39; }},
      {"centre of mass 1e30 px below", [](CarRig& r) { r.centre_y = 1e30; }},
      {"mass 1e308", [](CarRig& r) { r.mass = kHuge; }},
      {"mass 1e38", [](CarRig& r) { r.mass = 1e38; }},
      {"spring frequency 1e308", [](CarRig& r) { r.frequency = kHuge; }},
      {"spring frequency 1e38", [](CarRig& r) { r.frequency = 1e38; }},
      {"damping ratio 1e38", [](CarRig& r) { r.damping_ratio = 1e38; }},
      {"damping ratio 1e308", [](CarRig& r) { r.damping_ratio = kHuge; }},
      {"motor torque 1e308", [](CarRig& r) { r.motor_torque = kHuge; }},
      {"wheel friction 1e308", [](CarRig& r) { r.friction = kHuge; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CarRig rig;
    c.spoil(rig);
    br::test::LogCapture log;
    World world;
    build(world, rig);
    EXPECT_TRUE(log.contains("refused"));
    for (int i = 0; i < 120; ++i) world.step();
    for (const DebugLine& line : world.debug_lines()) {
      ASSERT_TRUE(std::isfinite(line.from.x) && std::isfinite(line.from.y) && std::isfinite(line.to.x) &&
                  std::isfinite(line.to.y));
    }
  }
}

TEST(WorldExtremeValues, TheShippedCarsRangeIsTakenWithoutALogLine) {
  br::test::LogCapture log;
  World world;
  build(world, CarRig{});
  for (int i = 0; i < 120; ++i) world.step();
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
}

}  // namespace
}  // namespace br::phys
