/*
 * Pins down the world's units, mass handling, deferred changes, handles, refusals and outlines.
 * Callers work in pixels, frames and clockwise degrees, while masses, inertia and gravity are in
 * kilograms and metres, with 50 px to the metre. Handles are checked on use, so one that outlives
 * its body, shape or joint does nothing. Most tests build a few bodies, step the world and compare
 * with values worked out by hand, within a tolerance for the engine's floats.
 */
#include "platform/physics/world.h"

#include <gtest/gtest.h>

#include <limits>

#include "body_defs.h"
#include "support/log_capture.h"

namespace br::phys {
namespace {

using testing::dynamic_at;
using testing::fixed_at;

// Without gravity, the motion in a test comes only from what the test itself sets.
WorldSettings weightless() {
  WorldSettings s;
  s.gravity = {0, 0};
  return s;
}

// A 20 × 20 px box centred on its body's origin, so the body's position is also its centre of
// mass.
BodyId crate(World& w, Vec2 at, Owner owner = {}) {
  const BodyId b = w.create_body(dynamic_at(at, owner));
  w.add_box(b, 20, 20, {}, 0, {.density = 1});
  return b;
}

TEST(WorldUnits, SpeedsArePixelsPerFrameAndAnglesClockwiseDegrees) {
  World world(weightless());
  const BodyId b = crate(world, {0, 0});
  // Linear speed is per frame but angular speed per second: 60 steps give 3 × 60 = 180 px and 90
  // degrees.
  world.set_velocity(b, {3, -2});
  world.set_angular_velocity(b, 90);
  for (int i = 0; i < 60; ++i) world.step();
  EXPECT_NEAR(world.position(b).x, 180, 0.01);
  EXPECT_NEAR(world.position(b).y, -120, 0.01);
  EXPECT_NEAR(world.angle(b), 90, 0.01);
  // A quarter turn clockwise on screen takes the body's right-hand side down.
  const Vec2 right = world.world_point(b, {10, 0});
  // The local point (10, 0) ends up at an offset of (0, 10), and `local_point` must undo that.
  EXPECT_NEAR(right.x - world.position(b).x, 0, 1e-3);
  EXPECT_NEAR(right.y - world.position(b).y, 10, 1e-3);
  EXPECT_NEAR(world.local_point(b, right).x, 10, 1e-3);
}

TEST(WorldUnits, ImpulseChangesSpeedByImpulseOverMass) {
  World world(weightless());
  const BodyId b = crate(world, {0, 0});
  const double m = world.mass(b);
  EXPECT_NEAR(m, 400 * 0.0004, 1e-6);  // 20 × 20 px at 1 kg/m²
  // The impulse is mass times the wanted change in px per frame, so 10 × m upward gives -10. It
  // acts at the centre and causes no spin.
  world.apply_impulse(b, {0, -10 * m}, world.position(b));
  EXPECT_NEAR(world.velocity(b).y, -10, 1e-4);
  EXPECT_NEAR(world.speed(b), 10, 1e-4);
}

TEST(WorldUnits, GravityIsMetresPerSecondSquaredDown) {
  World world;  // (0, 15) m/s², 60 steps/s
  const BodyId b = crate(world, {0, 0});
  for (int i = 0; i < 60; ++i) world.step();
  // After one second: 15 m/s = 12.5 px/frame downward.
  EXPECT_NEAR(world.velocity(b).y, 12.5, 1e-3);
}

TEST(WorldMass, SetMassKeepsTheShapesInertiaAboutTheCentre) {
  World world;
  const BodyId b = world.create_body(dynamic_at({0, 0}));
  world.add_box(b, 100, 20, {}, 0, {.density = 2});
  const double shape_inertia = world.inertia(b);
  EXPECT_NEAR(shape_inertia, 1.6 * (4.0 + 0.16) / 12, 1e-5);  // m (w² + h²) / 12: 2 m × 0.4 m at 2 kg/m²
  world.set_mass(b, 300, {0, 10});
  const MassData md = world.mass_data(b);
  EXPECT_NEAR(md.mass, 300, 1e-3);
  EXPECT_NEAR(md.centre.y, 10, 1e-4);
  // Inertia stays at the box's own value of about 0.55 and does not grow with the new mass of 300
  // kg. `set_mass_data` below replaces it explicitly.
  EXPECT_NEAR(md.inertia, shape_inertia, 1e-4);

  world.set_mass_data(b, {50, {5, 0}, 2});
  EXPECT_NEAR(world.mass(b), 50, 1e-4);
  EXPECT_NEAR(world.inertia(b), 2, 1e-3);
}

TEST(WorldChanges, ChangesAskedInsideHandlersWaitForTheEndOfTheStep) {
  World world;
  const BodyId ground = world.create_body(fixed_at({0, 100}, {1, 1}));
  world.add_box(ground, 400, 20, {}, 0, {.group = 1});
  const BodyId falling = crate(world, {0, 75}, {2, 2});
  world.on_contact(2, 1, [](const Contact&) {});  // keep the pair handled
  int calls = 0;
  BodyId spawned;
  // Starts as true so that the check below fails unless the handler has run and cleared it.
  bool destroyed_inside = true;
  world.on_contact(2, 1, [&](const Contact& c) {
    // The handler may be called again, but its changes must be asked for once.
    if (calls++) return;
    world.destroy_body(c.self_body);
    // The destroyed body must still exist and both shapes still count while the handler runs,
    // because the removal waits until the step is over.
    destroyed_inside = !world.exists(c.self_body) || world.shape_count() != 2;
    // The new handle can be used at once: the circle and the velocity are queued behind the
    // creation. The body has not moved from x = 500 when the step returns.
    spawned = world.create_body(dynamic_at({500, 0}));
    world.add_circle(spawned, 10, {}, {.density = 1});
    world.set_velocity(spawned, {1, 0});
  });
  for (int i = 0; i < 30 && calls == 0; ++i) world.step();
  ASSERT_EQ(calls, 1);
  EXPECT_FALSE(destroyed_inside);
  EXPECT_FALSE(world.exists(falling));
  ASSERT_TRUE(world.exists(spawned));
  EXPECT_EQ(world.shape_count(), 2u);  // the ground's and the new circle
  EXPECT_NEAR(world.position(spawned).x, 500, 1e-3);
  EXPECT_NEAR(world.velocity(spawned).x, 1, 1e-4);
}

TEST(WorldHandles, JointsAndShapesGoWithTheirBodyAndOldHandlesResolveToNothing) {
  br::test::LogCapture log;
  World world(weightless());
  const BodyId a = crate(world, {0, 0});
  const BodyId b = crate(world, {20, 0});
  WeldJointDef weld;
  weld.body_a = a;
  weld.body_b = b;
  weld.anchor = {10, 0};
  weld.frequency = 4;
  weld.damping_ratio = 0.05;
  const JointId j = world.add_weld_joint(weld);
  ASSERT_TRUE(world.exists(j));
  world.destroy_body(a);
  EXPECT_FALSE(world.exists(j));
  EXPECT_EQ(world.joint_count(), 0u);
  // The joint and the shape of `a` go with it, and only the shape of `b` is left.
  EXPECT_EQ(world.shape_count(), 1u);
  world.destroy_joint(j);  // stale: nothing happens
  world.set_spring(j, 1, 1);

  const BodyId c = world.create_body(dynamic_at({5, 5}));  // takes the freed slot
  // The slot is reused, so a handle needs more than its slot to tell old from new. Otherwise the
  // velocity set through `a` below would move `c`.
  EXPECT_EQ(c.slot, a.slot);
  EXPECT_FALSE(world.exists(a));
  EXPECT_EQ(world.position(a), Vec2{});
  world.set_velocity(a, {9, 9});
  EXPECT_EQ(world.velocity(c), Vec2{});
  // Using a stale handle is silent, unlike passing a bad value, which is logged.
  EXPECT_TRUE(log.lines().empty());
}

TEST(WorldHandles, WeldHoldsTwoBodiesTogether) {
  World world;
  const BodyId anchor = world.create_body(fixed_at({0, 0}));
  world.add_box(anchor, 20, 20, {}, 0, {});
  const BodyId plank = crate(world, {20, 0});
  WeldJointDef weld;
  weld.body_a = anchor;
  weld.body_b = plank;
  weld.anchor = {10, 0};
  world.add_weld_joint(weld);
  for (int i = 0; i < 60; ++i) world.step();
  // The plank has nothing under it, so without the weld it would fall about 375 px in this second.
  EXPECT_NEAR(world.position(plank).x, 20, 0.5);
  EXPECT_NEAR(world.position(plank).y, 0, 0.5);
}

TEST(WorldRefusals, BadBodiesJointsAndValuesAreRefusedWithALogLine) {
  br::test::LogCapture log;
  World world;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(world.create_body(dynamic_at({nan, 0})).valid());
  BodyDef damped = dynamic_at({0, 0});
  damped.linear_damping = -1;
  EXPECT_FALSE(world.create_body(damped).valid());
  const BodyId b = crate(world, {0, 0});
  WheelJointDef same;
  same.body = b;
  same.wheel = b;
  EXPECT_FALSE(world.add_wheel_joint(same).valid());
  world.set_velocity(b, {nan, 0});
  world.set_mass(b, 0, {});
  // One line each for the position, the damping, the joint of a body with itself, the velocity and
  // the zero mass. The crate in between logs nothing.
  EXPECT_EQ(log.lines().size(), 5u);
  world.step();
  // The refused velocity must leave the old one in place; a NaN let in would spread through the
  // step.
  EXPECT_EQ(world.velocity(b).x, 0);
}

TEST(WorldOutlines, EveryShapeHasAnOutlineInWorldPixels) {
  World world;
  const BodyId b = world.create_body(fixed_at({100, 50}));
  world.add_box(b, 20, 10, {}, 0, {});
  world.add_circle(b, 5, {30, 0}, {.sensor = true});
  const std::vector<Vec2> line{{0, 0}, {50, 0}};
  world.add_chain(b, line, false, {});
  const std::vector<Outline> out = world.outlines();
  ASSERT_EQ(out.size(), 3u);
  size_t corners = 0;
  for (const Outline& o : out) {
    EXPECT_EQ(o.kind, BodyKind::fixed);
    corners += o.points.size();
    // The box and the circle both reach 5 px above and below y = 50, so 6 leaves room for
    // rounding.
    for (const Vec2& p : o.points) EXPECT_NEAR(p.y, 50, 6);
  }
  // Four for the box, sixteen for the circle, although it is a sensor, and two for the chain,
  // which lists its points as they are.
  EXPECT_EQ(corners, 4u + 16u + 2u);
}

}  // namespace
}  // namespace br::phys
