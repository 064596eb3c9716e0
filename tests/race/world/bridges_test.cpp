// Bridges and the log pile: deck geometry, the stone bridge's drawing, the hanging bridge's
// plank chain, its refusal below two planks and its removal, a car crossing it, the log pile's
// turn.
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/app/platform.h"
#include "platform/gfx/null_renderer.h"
#include "platform/physics/world.h"
#include "platform/storage/paths.h"
#include "race/car/car_fixture.h"
#include "race/car/car_tire.h"
#include "race/scene/race_state.h"
#include "race/world/bridge_hanging.h"
#include "race/world/bridge_metal.h"
#include "race/world/bridge_stone.h"
#include "race/world/bridge_support.h"
#include "race/world/log_pile.h"

namespace br::race::test {
namespace {

// Builds bridges and log piles in a physics world and checks three things: the shapes and joints
// they add, the draw calls they record, and what a car does on the deck. Entities are created,
// given their track entry and then initialised, in that order. Body, joint and shape counts are
// read from the shared world, so a case destroys what it built before the next one measures.
// Positions are in pixels with y growing downward.
class BridgeTest : public CarWorldTest {
 protected:
  // Without the flat road the world holds no fixed shape but the tested one, which the extents and
  // the body counts of zero rely on.
  BridgeTest() { flat_road = false; }
  void SetUp() override {
    storage::set_root(storage::Root::data, std::filesystem::path(BR_BINARY_DIR) / "data");
    CarWorldTest::SetUp();
    register_bridge_types();
  }

  // The entry must be in place before init, which builds from it. The returned pointer is not
  // owned by the test and must not be used once the entity is destroyed.
  template <class T>
  T* make(double x, double y, nlohmann::json entry) {
    T* bridge = runtime().create<T>(x, y, -50).get();
    bridge->data = std::move(entry);
    bridge->init();
    return bridge;
  }

  // The cast to a reference throws if the platform runs another renderer, so a wrong set-up fails
  // at once instead of reading no records.
  static gfx::NullRenderer& recorder() { return dynamic_cast<gfx::NullRenderer&>(*app::platform().renderer); }

  // The extent of the outlines of a body's shapes.
  struct Box {
    // The edges start inside out, so the first point replaces all four. If no fixed shape exists
    // the box stays inverted and the comparisons fail.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  };
  Box extent_of_fixed_shapes() {
    Box b;
    for (const phys::Outline& o : world().outlines()) {
      // Moving bodies such as planks or car parts would widen the box, so they are passed over.
      if (o.kind != phys::BodyKind::fixed) continue;
      for (const phys::Vec2 p : o.points) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.top = std::min(b.top, p.y);
        b.bottom = std::max(b.bottom, p.y);
      }
    }
    return b;
  }
};

TEST_F(BridgeTest, MetalAndStoneDecksSpanTheirSegmentsAndAreFiftyPixelsDeep) {
  const double edge = image_size("spr_metal_bridge_left_edge").width;
  const double middle = image_size("spr_metal_bridge_middle").width;
  const double stone = image_size("spr_stone_bridge").width;
  ASSERT_GT(edge, 0);
  ASSERT_GT(middle, 0);
  ASSERT_GT(stone, 0);
  struct Case {
    bool metal;
    int size;
    double width;
  };
  // For metal the size counts middle pieces only, and the two edges are always added: size 0 is
  // still two edges wide. For stone it counts whole segments.
  for (const Case c : {Case{true, 4, 2 * edge + 4 * middle}, Case{true, 0, 2 * edge}, Case{false, 1, stone},
                       Case{false, 7, 7 * stone}}) {
    SCOPED_TRACE(testing::Message() << (c.metal ? "metal " : "stone ") << c.size);
    const nlohmann::json entry{{"size", c.size}, {"world_pos", {100, 300}}};
    // Both branches are cast to the shared base because the conditional needs one type.
    engine::Entity* bridge = c.metal ? static_cast<engine::Entity*>(make<sp_metal_bridge>(100, 300, entry))
                                     : static_cast<engine::Entity*>(make<sp_stone_bridge>(100, 300, entry));
    if (c.metal) {
      EXPECT_DOUBLE_EQ(bridge->as<sp_metal_bridge>()->width(), c.width);
    }
    const Box b = extent_of_fixed_shapes();
    EXPECT_NEAR(b.left, 100, 0.01);
    EXPECT_NEAR(b.right, 100 + c.width, 0.01);
    EXPECT_NEAR(b.top, 300, 0.01);
    EXPECT_NEAR(b.bottom, 350, 0.01);
    bridge->destroy();
    // The deck's body goes with destroy itself, without a step, so the next case sees only its own
    // shapes.
    EXPECT_EQ(world().body_count(), 0u);
  }
}

TEST_F(BridgeTest, StoneBridgeDrawsIciclesBetweenAndSnowCapsOnLaterSegments) {
  gfx::Renderer& r = *app::platform().renderer;
  const gfx::ImageId icicle = r.image("spr_stone_bridge_icicle");
  const gfx::ImageId snow = r.image("spr_stone_bridge_snow");
  const double w = image_size("spr_stone_bridge").width;
  const double h = image_size("spr_stone_bridge").height;
  for (int size : {1, 3}) {
    SCOPED_TRACE(size);
    sp_stone_bridge* bridge = make<sp_stone_bridge>(0, 0, {{"size", size}});
    // Clearing right before the draw leaves only this bridge's calls, which are then compared by
    // position in the list.
    recorder().clear_records();
    bridge->on_draw();
    // Expected: icicles 1..size-1, then each segment followed (from the second) by its cap.
    std::vector<std::tuple<gfx::DrawKind, gfx::ImageId, int, double, double>> expected;
    // For size 3 this gives icicles at w (frame 1) and 2w (frame 0), then segment, segment, cap,
    // segment, cap: seven records. Size 1 gives the one segment alone.
    for (int i = 1; i < size; ++i) expected.emplace_back(gfx::DrawKind::image, icicle, i % 2, w * i, 87);
    for (int i = 0; i < size; ++i) {
      expected.emplace_back(gfx::DrawKind::nine_slice, r.image("spr_stone_bridge"), 0, w * i, 0);
      if (i > 0) expected.emplace_back(gfx::DrawKind::image, snow, i % 2, w * i, 29);
    }
    const auto& recs = recorder().records();
    ASSERT_EQ(recs.size(), expected.size());
    for (std::size_t k = 0; k < recs.size(); ++k) {
      const auto [kind, image, frame, x, y] = expected[k];
      EXPECT_EQ(recs[k].kind, kind) << k;
      EXPECT_EQ(recs[k].image, image) << k;
      EXPECT_EQ(recs[k].frame, frame) << k;
      EXPECT_DOUBLE_EQ(recs[k].x, x) << k;
      EXPECT_DOUBLE_EQ(recs[k].y, y) << k;
      if (kind == gfx::DrawKind::nine_slice) {
        EXPECT_DOUBLE_EQ(recs[k].y2, 3 * h) << k;
      }
    }
    bridge->destroy();
  }
}

TEST_F(BridgeTest, HangingBridgeWeldsEnoughPlanksToReachItsFarAnchor) {
  const PictureSize plank = image_size("spr_hanging_bridge_planks_0");
  ASSERT_GT(plank.width, 0);
  struct Case {
    double dx, dy;
  };
  for (const Case c : {Case{10 * plank.width, 0}, Case{10.5 * plank.width, 0}, Case{300, 400}}) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    sp_hanging_bridge* bridge = make<sp_hanging_bridge>(200, 500, {{"end_pos", {c.dx, c.dy}}});
    const double length = std::hypot(c.dx, c.dy);
    // The small subtraction keeps rounding noise from adding a plank: a ratio a hair above 10 must
    // stay 10, while 10.5 becomes 11.
    const int n = static_cast<int>(std::ceil(length / plank.width - 1e-9));
    ASSERT_EQ(static_cast<int>(bridge->planks_arr.size()), n);
    // Planks lie edge to edge from the bridge, the last reaching the far end or past it.
    for (int k = 0; k < n; ++k) {
      const hanging_bridge_planks* p = bridge->planks_arr[static_cast<std::size_t>(k)].get();
      ASSERT_TRUE(p);
      // Planks start in a level row even when the far end is lower: for 300, 400 the length 500
      // sets their number, but x still grows by one plank width and y does not change.
      EXPECT_DOUBLE_EQ(p->x, 200 + k * plank.width);
      EXPECT_DOUBLE_EQ(p->y, 500 - plank.height / 2);
      // A greater depth lies further back, so planks are behind the bridge entity and the end
      // piece below is in front of it.
      EXPECT_GT(p->depth, bridge->depth);
    }
    EXPECT_GE(n * plank.width, length);
    ASSERT_TRUE(bridge->bridge_end_id.get());
    EXPECT_DOUBLE_EQ(bridge->bridge_end_id.get()->x, 200 + c.dx);
    EXPECT_LT(bridge->bridge_end_id.get()->depth, bridge->depth);
    // A chain of n planks has n - 1 links between them and one at either end, so n + 1 joints; the
    // two ends add two bodies to the n planks.
    EXPECT_EQ(world().joint_count(), static_cast<std::size_t>(n + 1));
    EXPECT_EQ(world().body_count(), static_cast<std::size_t>(n + 2));

    bridge->destroy();
    // Unlike the decks above, the chain is checked after one step, since its planks and end are
    // entities of their own.
    step(1, false);
    EXPECT_EQ(count<hanging_bridge_planks>(), 0);
    EXPECT_EQ(count<hanging_bridge_end>(), 0);
    EXPECT_EQ(world().joint_count(), 0u);
    EXPECT_EQ(world().body_count(), 0u);
  }
}

TEST_F(BridgeTest, HangingBridgeShorterThanTwoPlanksIsRefusedWithALogLine) {
  const double w = image_size("spr_hanging_bridge_planks_0").width;
  // The last length would round up to two planks, yet it is refused: the limit is on the length
  // itself, not on the rounded count.
  for (const double length : {0.0, w, 2 * w - 1}) {
    SCOPED_TRACE(length);
    br::test::LogCapture log;
    sp_hanging_bridge* bridge = make<sp_hanging_bridge>(0, 0, {{"end_pos", {length, 0}}});
    EXPECT_TRUE(log.contains("hanging bridge refused"));
    EXPECT_TRUE(bridge->planks_arr.empty());
    EXPECT_EQ(world().body_count(), 0u);
    recorder().clear_records();
    bridge->on_draw();
    // A refused bridge stays alive as an entity, so drawing it must cope with an empty plank list.
    EXPECT_TRUE(recorder().records().empty());
    bridge->destroy();
  }
  // Exactly two plank widths is the shortest length accepted.
  sp_hanging_bridge* two = make<sp_hanging_bridge>(0, 0, {{"end_pos", {2 * w, 0}}});
  EXPECT_EQ(two->planks_arr.size(), 2u);
}

TEST_F(BridgeTest, PlayerCarCrossesAHangingBridgeWithoutFallingThrough) {
  make<sp_hanging_bridge>(0, 500, {{"end_pos", {1600, 0}}});
  // The car starts 120 px above the deck line and 500 px from its near end, so it has to land on
  // the planks first.
  car_universal* car = make_car_at(0, true, 500, 380);
  ASSERT_TRUE(car);
  step(240, false);
  // Sagging under the car, never through the deck.
  EXPECT_LT(car->position().y, 500 + 150);
  // The height check means little unless the car is still over the span, so both ends are checked
  // too.
  EXPECT_GT(car->position().x, 0);
  EXPECT_LT(car->position().x, 1600);
}

TEST_F(BridgeTest, TireBelowAPlanksMiddleLineIsPushedUpTwentyPixelsInTheSameStep) {
  sp_hanging_bridge* bridge = make<sp_hanging_bridge>(0, 500, {{"end_pos", {1600, 0}}});
  // A plank with index 20 exists only while planks are narrower than 80 px, as 1600 / 80 gives
  // just 20.
  const hanging_bridge_planks* plank = bridge->planks_arr[20].get();
  ASSERT_TRUE(plank);
  struct Case {
    double below_middle;  // tire centre relative to the plank's middle line, px (down > 0)
    bool pushed;
  };
  for (const Case c : {Case{4, true}, Case{-4, false}}) {
    SCOPED_TRACE(c.below_middle);
    // The car is made 300 px above the deck so that nothing touches before it is placed exactly.
    car_universal* car = make_car_at(0, true, plank->x, plank->y - 300);
    ASSERT_TRUE(car);
    car_tire* tire = car->whells_objects[0].get();
    ASSERT_TRUE(tire);
    // The whole car is moved so that its first wheel's centre lies at `start` in the deck.
    const double start = plank->y + c.below_middle;
    const phys::Vec2 at = world().position(tire->body);
    // One shift, measured from the first wheel, moves the body and both wheels together; moving
    // the wheel alone would strain its link to the car.
    const phys::Vec2 shift{plank->x + 20 - at.x, start - at.y};
    for (phys::BodyId b : {car->body, tire->body, car->whells_objects[1].get()->body}) {
      const phys::Vec2 p = world().position(b);
      world().set_transform(b, {p.x + shift.x, p.y + shift.y}, 0);
      // Without leftover speed, the movement in the next step comes from the contact and the push,
      // not from an earlier fall.
      world().set_velocity(b, {0, 0});
    }
    step(1, false);
    const double moved = world().position(tire->body).y - start;
    // The contact alone moves the tire out of the deck by about 10 px (down when its centre is
    // below the middle line); the push adds 20 px up on top.
    if (c.pushed) {
      // About 10 px down from the contact and 20 px up from the push leave roughly -10, which
      // passes -5; without the push the result would be positive.
      EXPECT_LT(moved, -5);
    } else {
      // Here the contact gives about -10 by itself; a wrongly added push would make it about -30
      // and fail.
      EXPECT_GT(moved, -15);
    }
    car->destroy();
    // The step lets the removal finish before the next car is put at the same plank.
    step(1, false);
  }
}

TEST_F(BridgeTest, LogPileIsFixedAndTurnsCounterClockwiseByItsAngle) {
  for (const double angle : {0.0, 90.0, -30.0}) {
    SCOPED_TRACE(angle);
    sp_logs* logs = make<sp_logs>(400, 300, {{"angle", angle}});
    ASSERT_TRUE(logs->inited);
    EXPECT_EQ(world().kind(logs->body), phys::BodyKind::fixed);
    // The entry's angle and the physics angle have opposite signs: 90 in the track entry is -90 in
    // the world.
    EXPECT_NEAR(world().angle(logs->body), -angle, 1e-4);
    // Only the unturned pile has an upright outline whose top and bottom can be compared with
    // fixed offsets; they lie 65 px apart.
    if (angle == 0) {
      // The outline's foot lies half the picture below the origin raised: bottom at 31 - h / 2.
      const double h = image_size("spr_logs").height;
      const Box b = extent_of_fixed_shapes();
      EXPECT_NEAR(b.bottom, 300 + 31 - h / 2, 0.01);
      EXPECT_NEAR(b.top, 300 - 34 - h / 2, 0.01);
    }
    logs->destroy();
  }
}

}  // namespace
}  // namespace br::race::test
