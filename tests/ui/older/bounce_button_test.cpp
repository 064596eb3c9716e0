/*
 * Presses bounce buttons and checks, by frame number, when their action runs and which other
 * buttons are blocked meanwhile; alignment and dragging are checked beside them. The noted wrapper
 * records the press frame and the action frames, and the fixture's buttons take touches in GUI
 * coordinates. A touch has an effect only once a step has run, so press_at() ends with one.
 */
#include "ui/older/bounce_button.h"

#include <gtest/gtest.h>

#include "runtime/older_globals.h"
#include "ui/ui_fixture.h"

namespace {

class aligned_thing : public br::engine::Entity {
  BR_ENTITY_TYPE(aligned_thing, br::engine::Entity)
};

using namespace br::ui;

// Bounce buttons that note the frame of their action.
template <class Base>
class noted : public Base {
 public:
  std::vector<std::uint64_t> actions;
  std::uint64_t pressed = 0;
  // The frame is saved first, then the base handler runs, since that is what starts the bounce.
  // Without the call no action would ever follow.
  void on_mt_press() override {
    pressed = this->runtime().frame();
    Base::on_mt_press();
  }
  // The base handler is not called, so the action event is only recorded here.
  void on_user_event(int n) override {
    if (n == kBounceActionEvent) actions.push_back(this->runtime().frame());
  }
};
class noted_bounce_button : public noted<bounce_button> {
  BR_ENTITY_TYPE(noted_bounce_button, bounce_button)
};
class noted_text_button : public noted<bounce_text_button> {
  BR_ENTITY_TYPE(noted_text_button, bounce_text_button)
};

class BounceButtons : public br::ui::testing::UiTest {
 protected:
  template <class T>
  T& make(double x, double y) {
    T& b = *runtime().create<T>(x, y, -10).get();
    b.sprite_index = image(100, 60);
    b.mt_gui = true;
    return b;
  }
  void press_at(double x, double y) {
    tap(0, x, y);
    step(1);
  }
};

// btn_pos gains 0.1 a frame, starting with 0.1 on the press frame, so it reaches 1 nine frames
// later. scales[i] belongs to btn_pos (i + 2) / 10: scales[2] is 1 - 0.1 × 0.4 = 0.96.
TEST_F(BounceButtons, ActionRunsOnTheNinthFrameAfterThePressAtFullScale) {
  auto& b = make<noted_bounce_button>(200, 200);
  press_at(200, 200);
  const std::uint64_t pressed = b.pressed;
  EXPECT_DOUBLE_EQ(b.btn_pos, 0.1);
  std::vector<double> scales;
  for (int i = 0; i < 12 && b.actions.empty(); ++i) {
    step(1);
    scales.push_back(b.image_xscale);
  }
  ASSERT_EQ(b.actions.size(), 1u);
  EXPECT_EQ(b.actions[0], pressed + 9);
  EXPECT_DOUBLE_EQ(b.image_xscale, 1);
  EXPECT_EQ(b.btn_pos, 0);
  EXPECT_NEAR(scales[2], 0.96, 1e-9);  // btn_pos 0.4
  EXPECT_NEAR(scales[3], 0.95, 1e-9);  // the smallest at 0.5
  EXPECT_FALSE(b.btn_frozen);
}

// A press clears mt_enable on the sibling until the action has run, so the sibling's later press
// is accepted again.
TEST_F(BounceButtons, PressesDuringTheAnimationAreIgnoredEverywhere) {
  auto& a = make<noted_bounce_button>(200, 200);
  auto& other = make<noted_bounce_button>(600, 200);
  press_at(200, 200);
  EXPECT_FALSE(other.mt_enable);
  step(2);
  press_at(200, 200);  // again: no restart
  press_at(600, 200);  // a sibling: switched off
  EXPECT_TRUE(other.actions.empty());
  step(10);
  ASSERT_EQ(a.actions.size(), 1u);
  EXPECT_TRUE(other.mt_enable);
  press_at(600, 200);
  step(10);
  EXPECT_EQ(other.actions.size(), 1u);
}

TEST_F(BounceButtons, TextButtonsNeitherFreezeNorBlockOthers) {
  auto& text = make<noted_text_button>(200, 200);
  auto& plain = make<noted_bounce_button>(600, 200);
  press_at(200, 200);
  const std::uint64_t pressed = text.pressed;
  EXPECT_FALSE(text.btn_frozen);
  EXPECT_TRUE(plain.mt_enable);
  press_at(600, 200);
  step(10);
  ASSERT_EQ(text.actions.size(), 1u);
  EXPECT_EQ(text.actions[0], pressed + 9);
  EXPECT_EQ(plain.actions.size(), 1u);
}

// No step comes between destroy() and the check, so the siblings must be freed within the call
// itself. Otherwise they would stay disabled, as the action that normally frees them never runs.
TEST_F(BounceButtons, DestroyingAButtonMidPressFreesTheOthers) {
  auto& a = make<noted_bounce_button>(200, 200);
  auto& other = make<noted_bounce_button>(600, 200);
  press_at(200, 200);
  EXPECT_FALSE(other.mt_enable);
  a.destroy();
  EXPECT_TRUE(other.mt_enable);
}

TEST_F(BounceButtons, AlignmentMovesByTheOlderViewOffset) {
  auto& g = br::runtime::older_globals();
  g.view_x = 20;
  g.view_y = 10;
  auto right = runtime().create<aligned_thing>(900, 100, 0);
  align_ui(*right.get(), 0);
  EXPECT_EQ(right.get()->x, 880);
  EXPECT_EQ(right.get()->y, 110);
  align_ui(*right.get(), 1);  // other types do nothing
  EXPECT_EQ(right.get()->x, 880);
}

// The grab offset is kept: pressing at (310, 290) leaves the element 10 left of and 10 below the
// finger, so a finger at (410, 340) puts it at (400, 350).
TEST_F(BounceButtons, DraggableFollowsTheFingerUntilReleased) {
  auto& d = *runtime().create<draggable>(300, 300, -5).get();
  d.sprite_index = image(80, 80);
  d.mt_gui = true;
  press(0, 310, 290);
  step(1);
  EXPECT_TRUE(d.md);
  move(0, 410, 340);
  step(2);
  EXPECT_EQ(d.x, 400);
  EXPECT_EQ(d.y, 350);
  release(0, 410, 340);
  step(2);
  EXPECT_FALSE(d.md);
}

}  // namespace
