/*
 * Drives a small two-wheeled car along a flat road to check that a wheel joint's motor turns
 * torque into travel. The fixture builds road, hull, wheels and joints in its constructor; a test
 * then steps the world, changes the motor of the rear joint and compares positions and speeds. The
 * car has to settle on its springs before a start position is taken, or the drop onto the road
 * would disturb the measurement.
 */
#include <gtest/gtest.h>

#include <vector>

#include "body_defs.h"
#include "platform/physics/world.h"

namespace br::phys {
namespace {

// A 300 kg body on two sprung wheels, standing on a left-to-right road at y = 150.
struct Car {
  World world;
  BodyId body;
  // Index 0 is the rear wheel at x = -45 and index 1 the front one at x = 45; `joints` uses the
  // same order.
  BodyId wheels[2];
  JointId joints[2];

  Car() {
    const BodyId road = world.create_body(testing::fixed_at({0, 0}));
    const std::vector<Vec2> line{{-1000, 150}, {0, 150}, {5000, 150}};
    world.add_chain(road, line, false, {.friction = 3, .group = 1});

    body = world.create_body(testing::dynamic_at({0, 100}));
    const std::vector<Vec2> hull{{-70, -15}, {70, -15}, {70, 15}, {-70, 15}};
    world.add_polygon(body, hull, {.density = 1, .friction = 0.05, .group = 1});
    // Set after the hull is added, so 300 kg replaces the mass that follows from its density. The
    // centre lies 10 px below the body's origin.
    world.set_mass(body, 300, {0, 10});
    for (int i = 0; i < 2; ++i) {
      // The wheels' lower edges start at 125 + 20 = 145, 5 px above the road, so the car drops a
      // little at first.
      const Vec2 at{i == 0 ? -45.0 : 45.0, 125};
      wheels[i] = world.create_body(testing::dynamic_at(at));
      world.add_circle(wheels[i], 20, {}, {.density = 50, .friction = 3, .group = 1});
      WheelJointDef j;
      j.body = body;
      j.wheel = wheels[i];
      j.anchor = at;
      j.max_motor_torque = i == 0 ? 1500 : 0;  // rear-wheel drive
      j.frequency = 4;
      j.damping_ratio = 0.7;
      joints[i] = world.add_wheel_joint(j);
    }
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) world.step();
  }
};

struct DriveCase {
  const char* name;
  bool motor;
  double speed;   // degrees per second, clockwise
  int direction;  // expected travel: +1 right, -1 left, 0 none
};

class DriveTest : public ::testing::TestWithParam<DriveCase> {};

TEST_P(DriveTest, TwoWheelBodyRollsUnderMotorTorque) {
  const DriveCase& c = GetParam();
  Car car;
  car.run(60);  // settle on the springs
  const double start_x = car.world.position(car.body).x;
  EXPECT_NEAR(car.world.position(car.wheels[0]).y, 130, 2);  // resting on the road
  // A speed alone does not start the motor; it has to be enabled as well. The "off" case relies on
  // this: it asks for 720 and must stay where it is.
  car.world.set_motor_speed(car.joints[0], c.speed);
  car.world.set_motor_enabled(car.joints[0], c.motor);
  car.run(120);

  const double moved = car.world.position(car.body).x - start_x;
  if (c.direction == 0) {
    EXPECT_NEAR(moved, 0, 5);
  } else {
    // 720 °/s on a 20 px wheel rolls 2 × 125.7 px per second: about 250 px in 2 s, less the
    // time to speed up.
    EXPECT_GT(moved * c.direction, 150);
    EXPECT_NEAR(car.world.angular_velocity(car.wheels[0]), c.speed, 40);
    EXPECT_NEAR(car.world.joint_speed(car.joints[0]), c.speed, 40);
    // Two turns per second × 125.7 px / 60 frames is about 4.19 px per frame. Speed has no sign,
    // so the same figure holds for driving backward.
    EXPECT_NEAR(car.world.speed(car.body), 720.0 / 360 * 2 * 3.14159 * 20 / 60, 1);
  }
  EXPECT_NEAR(car.world.angle(car.body), 0, 10);  // still upright
}

INSTANTIATE_TEST_SUITE_P(Motor, DriveTest,
                         ::testing::Values(DriveCase{"forward", true, 720, 1}, DriveCase{"backward", true, -720, -1},
                                           DriveCase{"off", false, 720, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Car, MassAndMotorSettingsReadBack) {
  Car car;
  EXPECT_NEAR(car.world.mass(car.body), 300, 1e-3);
  EXPECT_NEAR(car.world.mass_data(car.body).centre.y, 10, 1e-4);
  EXPECT_NEAR(car.world.max_motor_torque(car.joints[0]), 1500, 1e-3);
  EXPECT_EQ(car.world.max_motor_torque(car.joints[1]), 0);
  car.world.set_motor_speed(car.joints[0], 300);
  EXPECT_NEAR(car.world.motor_speed(car.joints[0]), 300, 1e-3);
  EXPECT_FALSE(car.world.motor_enabled(car.joints[0]));
}

}  // namespace
}  // namespace br::phys
