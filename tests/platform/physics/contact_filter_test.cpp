/*
 * Checks which pairs of shapes collide and what contact handlers get to see. A pair in the same
 * non-zero group is decided by the group's sign, positive for colliding and negative for passing
 * through; otherwise it meets only if a handler is registered for the two owner types. Most tests
 * drop a crate on a slab, step the world until it has settled or fallen past, and then look at its
 * position or at the calls counted by the handlers.
 */
#include <gtest/gtest.h>

#include <optional>

#include "body_defs.h"
#include "platform/physics/world.h"

namespace br::phys {
namespace {

using testing::dynamic_at;
using testing::fixed_at;

enum Type { kNobody = -1, kGround = 1, kCrate = 2, kVehicle = 3, kRacer = 4 /* a kind of vehicle */ };

// The world gets this function to match a handler's type with an owner's type. It is not
// symmetric: a racer is a vehicle, but a vehicle is not a racer.
bool is_a(int type, int ancestor) { return type == ancestor || (type == kRacer && ancestor == kVehicle); }

constexpr double kGroundTop = 90;

// A fixed slab whose top is at y = 90 and a 20 px box dropped onto it from y = 50.
struct Drop {
  World world;
  BodyId ground;
  BodyId box;
  // The slab is centred on y = 100 and 20 px high, which puts its top at 90. The type goes into
  // each body's owner, and the ids 1 and 2 tell the two owners apart.
  Drop(int ground_type, int ground_group, int box_type, int box_group) {
    world.set_is_a(is_a);
    ground = world.create_body(fixed_at({0, 100}, {ground_type, 1}));
    world.add_box(ground, 400, 20, {}, 0, {.friction = 1, .group = ground_group});
    box = world.create_body(dynamic_at({0, 50}, {box_type, 2}));
    world.add_box(box, 20, 20, {}, 0, {.density = 1, .friction = 1, .group = box_group});
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) world.step();
  }
};

struct FilterCase {
  const char* name;
  int ground_type, ground_group;
  int box_type, box_group;
  // Without a value no handler is registered, which leaves the groups alone to decide.
  std::optional<std::pair<int, int>> handler;  // (self type, other type)
  bool collides;
};

class ContactFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(ContactFilterTest, BoxRestsOnGroundOnlyWhenThePairCollides) {
  const FilterCase& c = GetParam();
  Drop d(c.ground_type, c.ground_group, c.box_type, c.box_group);
  // The handler does nothing, since its mere registration is what lets a pair of different groups,
  // or of group 0, collide.
  if (c.handler) d.world.on_contact(c.handler->first, c.handler->second, [](const Contact&) {});
  d.run(90);
  // A resting box has its centre half its height above the slab, at 90 - 10 = 80. One that passes
  // through has fallen hundreds of pixels after 90 frames, well beyond the limit of 110.
  if (c.collides)
    EXPECT_NEAR(d.world.position(d.box).y, kGroundTop - 10, 1.0);
  else
    EXPECT_GT(d.world.position(d.box).y, kGroundTop + 20);
}

// The order of the types in a registration does not matter for colliding, and a handler for a
// parent type covers its subclass. An owner type of -1 matches no handler here, so that pair
// passes through.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ContactFilterTest,
    ::testing::Values(
        FilterCase{"same_positive_group", kGround, 1, kCrate, 1, std::nullopt, true},
        FilterCase{"same_negative_group", kGround, -1, kCrate, -1, std::nullopt, false},
        FilterCase{"same_negative_group_beats_a_handler", kGround, -1, kCrate, -1, std::pair{kCrate, kGround}, false},
        FilterCase{"other_groups_with_handler", kGround, 1, kCrate, -1, std::pair{kCrate, kGround}, true},
        FilterCase{"handler_registered_the_other_way", kGround, 1, kCrate, -1, std::pair{kGround, kCrate}, true},
        FilterCase{"other_groups_no_handler", kGround, 1, kCrate, -1, std::nullopt, false},
        FilterCase{"group_zero_no_handler", kGround, 0, kCrate, 0, std::nullopt, false},
        FilterCase{"handler_for_an_unrelated_pair", kGround, 0, kCrate, 0, std::pair{kVehicle, kGround}, false},
        FilterCase{"handler_of_parent_type_serves_subclass", kGround, 0, kRacer, 0, std::pair{kVehicle, kGround}, true},
        FilterCase{"no_owner_no_handler", kNobody, 0, kCrate, 0, std::pair{kCrate, kGround}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContactHandlers, RunOncePerFrameWhileTouchingSeenFromEachSide) {
  Drop d(kGround, 1, kCrate, 1);
  int crate_calls = 0, ground_calls = 0;
  Contact crate_view, ground_view;
  d.world.on_contact(kCrate, kGround, [&](const Contact& c) { ++crate_calls, crate_view = c; });
  d.world.on_contact(kGround, kCrate, [&](const Contact& c) { ++ground_calls, ground_view = c; });
  d.run(90);  // settled
  // The landing may add calls of its own, so counting starts afresh once the box lies still.
  crate_calls = ground_calls = 0;
  d.run(10);
  EXPECT_EQ(crate_calls, 10);
  EXPECT_EQ(ground_calls, 10);

  // Each handler sees itself as `self`, in the order of types it was registered with. The normal
  // points from self to other, so the two views have opposite signs.
  EXPECT_EQ(crate_view.self, (Owner{kCrate, 2}));
  EXPECT_EQ(crate_view.other, (Owner{kGround, 1}));
  EXPECT_EQ(crate_view.self_body, d.box);
  EXPECT_EQ(crate_view.other_body, d.ground);
  EXPECT_EQ(d.world.body_of(crate_view.self_shape), d.box);
  EXPECT_NEAR(crate_view.normal.y, 1, 1e-3);  // from the crate down to the ground
  EXPECT_NEAR(ground_view.normal.y, -1, 1e-3);
  // A box lying flat touches at two points. This must hold before the loop reads them.
  ASSERT_EQ(crate_view.point_count, 2);
  for (const Vec2& p : crate_view.points) EXPECT_NEAR(p.y, kGroundTop, 1.0);
}

TEST(ContactHandlers, SensorReportsWithoutPushing) {
  World world;
  const BodyId pickup = world.create_body(fixed_at({0, 100}, {kGround, 1}));
  world.add_circle(pickup, 30, {}, {.sensor = true});
  const BodyId crate = world.create_body(dynamic_at({0, 40}, {kCrate, 2}));
  world.add_box(crate, 20, 20, {}, 0, {.density = 1});
  int reports = 0;
  bool sensor_flag = false;
  world.on_contact(kCrate, kGround, [&](const Contact& c) { ++reports, sensor_flag = c.sensor; });
  for (int i = 0; i < 60; ++i) world.step();
  EXPECT_GT(reports, 0);
  EXPECT_TRUE(sensor_flag);
  // The crate starts at y = 40 and falls about 375 px in one second, so a push from the sensor
  // would show up as a much smaller y.
  EXPECT_GT(world.position(crate).y, 200);  // fell straight through
}

TEST(ContactHandlers, HandlerAddedLaterMeetsShapesThatAlreadyOverlap) {
  WorldSettings settings;
  // Without gravity the crate stays in the middle of the sensor. No movement can bring the pair up
  // again, so the late registration has to do it.
  settings.gravity = {0, 0};
  World world(settings);
  const BodyId pickup = world.create_body(fixed_at({0, 0}, {kGround, 1}));
  world.add_circle(pickup, 30, {}, {.sensor = true});
  const BodyId crate = world.create_body(dynamic_at({0, 0}, {kCrate, 2}));
  world.add_box(crate, 20, 20, {}, 0, {.density = 1});
  world.step();  // the pair is refused: no handler yet
  int reports = 0;
  world.on_contact(kCrate, kGround, [&](const Contact&) { ++reports; });
  world.step();
  world.step();
  EXPECT_GT(reports, 0);
}

TEST(ContactHandlers, PausedWorldNeitherMovesNorReports) {
  Drop d(kGround, 1, kCrate, 1);
  int calls = 0;
  d.world.on_contact(kCrate, kGround, [&](const Contact&) { ++calls; });
  d.run(90);
  const Vec2 before = d.world.position(d.box);
  // The velocity is set before the pause and has to outlast it: the crate stays exactly in place
  // for ten steps, then moves and reports on the first step after resuming.
  d.world.set_velocity(d.box, {5, 0});
  d.world.pause();
  calls = 0;
  d.run(10);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(d.world.position(d.box), before);
  d.world.resume();
  d.run(1);
  EXPECT_EQ(calls, 1);
  EXPECT_GT(d.world.position(d.box).x, before.x);
}

}  // namespace
}  // namespace br::phys
