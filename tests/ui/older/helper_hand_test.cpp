/*
 * Runs the tutorial hand through its click and drag gestures and checks what it reports and what
 * it does to a dragged element. The hand sends numbered user events to its callback object, here a
 * probe that records each number with its frame. A finished or cancelled hand is destroyed, so
 * tests that wait for its end hold a handle and read the results from the probe or the element.
 */
#include "ui/older/helper_hand.h"

#include <gtest/gtest.h>

#include "ui/ui_fixture.h"

namespace {

using namespace br::ui;

class probe : public br::engine::Entity {
  BR_ENTITY_TYPE(probe, br::engine::Entity)
  std::vector<std::pair<int, std::uint64_t>> calls;
  void on_user_event(int n) override { calls.emplace_back(n, runtime().frame()); }
};

// A dragged element that notes the drop it receives.
class drop_target : public mtObj {
  BR_ENTITY_TYPE(drop_target, mtObj)
  int presses = 0, releases = 0, drag_starts = 0;
  void on_mt_press() override { ++presses; }
  void on_mt_global_release() override { ++releases; }
  // 7 is the number the drag test puts in start_path_ev, so this counts how often the hand
  // announces the start of its path.
  void on_user_event(int n) override {
    if (n == 7) ++drag_starts;
  }
};

class HelperHand : public br::ui::testing::UiTest {
 protected:
  helper_hand& hand(double x, double y, const char* type) {
    helper_hand& h = *runtime().create<helper_hand>(x, y, -50).get();
    h.hand_type = type;
    h.callback_obj = target;
    h.click_ev = 3;
    h.callback_ev = 4;
    return h;
  }
  // Member initialisers run after the UiTest base is built, so runtime() can already create
  // entities here.
  br::engine::Handle<probe> target = runtime().create<probe>(0, 0, 0);
};

TEST_F(HelperHand, ClickHandCallsBackOnThePressAndAfterTheRelease) {
  helper_hand& h = hand(300, 200, "click");
  auto handle = h.handle();
  ASSERT_TRUE(step_until([&] { return handle.get() == nullptr; }, 200));
  const auto& calls = target.get()->calls;
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].first, 3);
  EXPECT_EQ(calls[1].first, 4);
  EXPECT_GE(calls[1].second, calls[0].second + 10);
}

// The scale is negative, so the maximum is the value nearest zero: the hand shrinks from -1 to
// -0.9 without passing to the positive side, which would flip the picture.
TEST_F(HelperHand, MirroredHandKeepsItsSignWhileItShrinksAndGrows) {
  helper_hand& h = hand(300, 200, "click");
  h.image_xscale = -1;
  double smallest = -1;
  for (int i = 0; i < 25; ++i) {
    step(1);
    EXPECT_LT(h.image_xscale, 0);
    EXPECT_GT(h.image_yscale, 0);
    smallest = std::max(smallest, h.image_xscale);
  }
  EXPECT_NEAR(smallest, -0.9, 1e-9);
}

// The press is recognised from outside as frame 1 of the image at a scale of 0.9 or less, and the
// release as the first growth after it. The extra 0.00001 absorbs rounding in the scale.
TEST_F(HelperHand, DragHandWithoutAnEndPointReleasesFifteenFramesAfterPressing) {
  helper_hand& h = hand(300, 200, "drug");
  auto alive = h.handle();
  int pressed_at = -1, released_at = -1;
  for (int i = 0; i < 60 && released_at < 0 && alive.get(); ++i) {
    step(1);
    if (pressed_at < 0 && h.image_index == 1 && std::abs(h.image_xscale) <= 0.90001) pressed_at = i;
    if (pressed_at >= 0 && released_at < 0 && std::abs(h.image_xscale) > 0.90001) released_at = i;
  }
  EXPECT_EQ(h.x, 300);
  EXPECT_EQ(h.y, 200);
  ASSERT_GE(pressed_at, 0);
  EXPECT_GE(released_at - pressed_at, 15);
  EXPECT_LE(released_at - pressed_at, 17);
}

// The third number is the speed. The path starts with a point one pixel to the right and slows to
// 40 at the end, with a midpoint on the last leg: x = 200 between 100 and 300. A given middle
// point is inserted before that leg.
TEST_F(HelperHand, DragPathPassesItsPointsWithTheirSpeeds) {
  EXPECT_EQ(helper_hand_path(100, 100, {300, 100}, std::nullopt),
            (std::vector<helper_path_point>{{100, 100, 50}, {101, 100, 50}, {200, 100, 100}, {300, 100, 40}}));
  EXPECT_EQ(helper_hand_path(100, 100, {300, 300}, br::input::Point{100, 300}),
            (std::vector<helper_path_point>{
                {100, 100, 50}, {101, 100, 50}, {100, 300, 70}, {200, 300, 100}, {300, 300, 40}}));
}

// The element starts 20 right of and 10 below the hand and keeps that offset, so a hand ending at
// (500, 200) leaves it at (520, 210). Its depth is sampled inside the wait, because it matters
// during the drag.
TEST_F(HelperHand, DraggedElementFollowsAndIsDroppedAtTheEnd) {
  auto& element = *runtime().create<drop_target>(320, 210, -5).get();
  helper_hand& h = hand(300, 200, "drug");
  h.end_point = br::input::Point{500, 200};
  h.drug_obj = element.handle();
  h.start_path_ev = 7;
  bool depth_followed = false;
  ASSERT_TRUE(step_until(
      [&] {
        if (element.depth == h.depth + 1) depth_followed = true;
        return element.presses > 0;
      },
      200));
  EXPECT_EQ(element.drag_starts, 1);
  EXPECT_EQ(h.x, 500);
  EXPECT_EQ(element.x, 520);
  EXPECT_EQ(element.y, 210);
  EXPECT_EQ(element.releases, 1);
  EXPECT_TRUE(depth_followed);
  EXPECT_EQ(element.var("auto_helper_path"), -1);
}

// The cancel comes while the hand is between y 260 and 450. The 60 further steps would expose a
// drop that arrives late.
TEST_F(HelperHand, CancellingAStraightDragEndsTheHandAndDropsNothing) {
  auto& element = *runtime().create<drop_target>(300, 200, -5).get();
  helper_hand& h = hand(300, 200, "drug");
  h.end_point = br::input::Point{300, 450};  // straight down: x never differs from the end's
  h.drug_obj = element.handle();
  auto handle = h.handle();
  ASSERT_TRUE(step_until([&] { return !h.path.empty() && h.y > 260; }, 200));
  h.event_user(0);
  EXPECT_EQ(handle.get(), nullptr);
  step(60);
  EXPECT_EQ(element.presses, 0);
  EXPECT_EQ(element.releases, 0);
  EXPECT_EQ(element.var("auto_helper_path"), -1);
}

// Distance is measured from the last recorded point, not the last frame: x = 106 is skipped, 112
// recorded, 118 skipped, 124 recorded, 130 skipped. The log gives the points relative to the first
// one.
TEST_F(HelperHand, PathBuilderRecordsPointsApartAndLogsThemOnRelease) {
  auto builder = runtime().create<helper_path_builder>(0, 0, 0);
  br::test::LogCapture log;
  press(0, 100, 100);
  step(1);
  for (int i = 1; i <= 5; ++i) {
    move(0, 100 + i * 6, 100);  // 6 px a frame: every second one is more than 10 px on
    step(1);
  }
  ASSERT_TRUE(builder.get());
  EXPECT_EQ(builder.get()->points.size(), 3u);
  release(0, 130, 100);
  step(2);
  EXPECT_FALSE(builder.get());
  EXPECT_TRUE(log.contains("{0, 0, 50}, {12, 0, 50}, {24, 0, 50}"));

  auto still = runtime().create<helper_path_builder>(0, 0, 0);
  press(0, 200, 200);
  step(5);
  EXPECT_EQ(still.get()->points.size(), 1u);  // a still mouse: one point
}

}  // namespace
