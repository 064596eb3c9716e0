#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace br::ui::testing {
namespace {

// A pedal: holds any finger held on it and counts the events it should never get.
class test_pedal : public mtObj {
  BR_ENTITY_TYPE(test_pedal, mtObj)
  int press_events = 0;
  int global_releases = 0;
  void on_create() override {
    mt_every_check = true;
    mt_gui = true;
  }
  void on_mt_press() override { ++press_events; }
  void on_mt_global_release() override { ++global_releases; }
};

// Hears every press anywhere; may destroy a victim when it does.
class test_listener : public mtObj {
  BR_ENTITY_TYPE(test_listener, mtObj)
  int global_presses = 0;
  int global_releases = 0;
  engine::Handle<engine::Entity> victim;
  void on_create() override {
    mt_global = true;
    mt_gui = true;
  }
  void on_mt_global_press() override {
    ++global_presses;
    if (engine::Entity* e = victim.get()) e->destroy();
  }
  void on_mt_global_release() override { ++global_releases; }
};

// Reads the back key at its early update, after the pool's (as an open text prompt does).
class back_key_reader : public engine::Entity {
  BR_ENTITY_TYPE(back_key_reader, engine::Entity)
  int seen = 0;
  void on_begin_step() override {
    if (const input::Frame* f = app::platform().input; f && f->back_pressed) ++seen;
  }
};

using TouchPoolTest = UiTest;

TEST_F(TouchPoolTest, TapOnAButtonPressesAndClicksOnce) {
  castomize_button& b = button(200, 200, 0);
  tap(0, 210, 190);
  step();
  EXPECT_EQ(presses(b), 1);
  EXPECT_EQ(b.mt_devId_p, 0);
  EXPECT_TRUE(b.mt_over);
  step(3);
  EXPECT_EQ(clicks(b), 1);
  EXPECT_EQ(b.mt_devId_p, -1);
  EXPECT_FALSE(b.mt_over);
}

TEST_F(TouchPoolTest, PressAndLiftInOneFrameStillClicksAndLeavesNoFingerHeld) {
  castomize_button& b = button(200, 200, 0);
  // A touchpad tap: the press and the lift reach the game in the same snapshot, and the
  // finger is up from then on.
  int snapshots = 0;
  on_frame_input([&snapshots](input::Frame& f) {
    input::Finger& finger = f.fingers[0];
    if (snapshots++ == 0) {
      finger = input::Finger{true, false, true, {200, 200}, {200, 200}};
    } else {
      finger = input::Finger{};
    }
  });
  step();
  EXPECT_EQ(presses(b), 1);
  step();
  EXPECT_EQ(clicks(b), 1);
  EXPECT_EQ(b.mt_devId_p, -1);
  step(2);
  EXPECT_EQ(clicks(b), 1);
  EXPECT_EQ(b.mt_devId_p, -1);
  on_frame_input({});
}

TEST_F(TouchPoolTest, TwoFingersInOneFrameOnTwoButtonsPressOnlyTheFrontOne) {
  castomize_button& back = button(100, 100, 0);
  castomize_button& front = button(400, 100, -5);
  press(0, 100, 100);
  press(1, 400, 100);
  step();
  EXPECT_EQ(presses(front), 1);
  EXPECT_EQ(front.mt_devId_p, 1);
  EXPECT_EQ(presses(back), 0);
  step(3);  // the ignored finger stays ignored while it is held
  EXPECT_EQ(presses(back), 0);
  release(0, 100, 100);
  release(1, 400, 100);
  step(2);
  EXPECT_EQ(clicks(front), 1);
  EXPECT_EQ(clicks(back), 0);
}

TEST_F(TouchPoolTest, ALiftIsAClickOnlyOverTheButton) {
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> path;  // moves after the press
    int clicks;
  };
  const std::vector<Case> cases = {
      {"lifted where pressed", {}, 1},
      {"dragged off, lifted outside", {{600, 400}}, 0},
      {"dragged off and back", {{600, 400}, {205, 205}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    castomize_button& b = button(200, 200, 0);
    press(0, 200, 200);
    step();
    std::pair<double, double> at{200, 200};
    for (const auto& p : c.path) {
      move(0, p.first, p.second);
      step();
      EXPECT_EQ(b.mt_over, b.hit_test(p.first, p.second));
      EXPECT_EQ(b.mt_devId_p, 0);  // the finger stays its holder off the button too
      at = p;
    }
    release(0, at.first, at.second);
    step();
    EXPECT_EQ(clicks(b), c.clicks);
    b.destroy();
    step();
  }
}

TEST_F(TouchPoolTest, BothPedalsHeldAtOnceNeverGetAPress) {
  test_pedal& brake = *runtime().create<test_pedal>(100, 500, 0).get();
  test_pedal& gas = *runtime().create<test_pedal>(900, 500, 0).get();
  brake.sprite_index = gas.sprite_index = image(120, 120);
  press(0, 900, 500);
  press(1, 100, 500);
  step();
  EXPECT_EQ(gas.mt_devId_p, 0);
  EXPECT_EQ(brake.mt_devId_p, 1);
  EXPECT_TRUE(gas.mt_over);
  EXPECT_TRUE(brake.mt_over);
  release(0, 900, 500);
  step();
  EXPECT_EQ(gas.mt_devId_p, -1);
  EXPECT_EQ(brake.mt_devId_p, 1);
  EXPECT_EQ(gas.global_releases, 1);
  release(1, 100, 500);
  step();
  EXPECT_EQ(brake.mt_devId_p, -1);
  EXPECT_EQ(gas.press_events + brake.press_events, 0);
}

TEST_F(TouchPoolTest, APressOverAPedalGoesToTheElementUnderIt) {
  castomize_button& under = button(500, 300, 0);
  test_pedal& pedal = *runtime().create<test_pedal>(500, 300, -10).get();
  pedal.sprite_index = image(120, 120);
  tap(0, 500, 300);
  step(2);
  EXPECT_EQ(presses(under), 1);
  EXPECT_EQ(pedal.press_events, 0);
}

TEST_F(TouchPoolTest, OneTouchButtonsIgnoreAPressWhileAnotherElementHoldsAFinger) {
  struct Case {
    const char* what;
    bool blocker;
  };
  for (const Case c : {Case{"a held pedal", false}, Case{"a held blocker", true}}) {
    SCOPED_TRACE(c.what);
    castomize_button& one_touch = button(300, 300, -20);
    castomize_button& plain = button(600, 300, -20);
    mt_one_touch_init(one_touch);
    engine::Entity* holder = nullptr;
    if (c.blocker) {
      holder = create_block_touchscreen(-5, true).get();
      press(0, 20, 20);
    } else {
      test_pedal* pedal = runtime().create<test_pedal>(900, 500, 0).get();
      pedal->sprite_index = image(120, 120);
      holder = pedal;
      press(0, 900, 500);
    }
    step();
    ASSERT_NE(static_cast<mtObj*>(holder)->mt_devId_p, -1);
    tap(1, 300, 300);
    step(3);
    EXPECT_EQ(one_touch.mt_devId_p, -1);
    EXPECT_EQ(clicks(one_touch), 0);
    EXPECT_EQ(one_touch.draw_scale, 1);  // no press look
    tap(1, 600, 300);                    // the default press hook takes its press regardless
    step(3);
    EXPECT_EQ(clicks(plain), 1);
    release(0, 0, 0);
    step();
    holder->destroy();
    one_touch.destroy();
    plain.destroy();
    step();
  }
}

TEST_F(TouchPoolTest, OneTouchButtonPlaysTheClickWhenNothingElseHolds) {
  castomize_button& b = button(300, 300, 0);
  mt_one_touch_init(b);
  tap(0, 300, 300);
  step(2);
  ASSERT_EQ(runtime::sm().list_all_sounds[0].size(), 1u);
  EXPECT_EQ(runtime::sm().list_all_sounds[0][0].name, "snd_click");
  EXPECT_EQ(clicks(b), 1);
}

TEST_F(TouchPoolTest, BackKeyOrderAndTouchOff) {
  std::vector<std::string> heard;
  ui_state().hooks.exit_prompt_back_key = [&] { heard.push_back("exit_prompt"); };
  ui_state().hooks.screen_builder_back_key = [&] { heard.push_back("builder"); };
  castomize_button& b = button(300, 300, 0);
  b.mt_enable = false;  // buttons hear the back key whatever their touch state
  b.back_key_handler = [&](castomize_button&) { heard.push_back("button"); };
  back();
  step(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"exit_prompt", "builder", "button"}));

  // Touch off (a scene transition, a video starting): the exit prompt and the builder still
  // hear it, so the second press of the main menu's back key still leaves; buttons do not.
  heard.clear();
  pool->enable = false;
  back_key_reader& reader = *runtime().create<back_key_reader>(0, 0, 0).get();
  back();
  step(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"exit_prompt", "builder"}));
  EXPECT_EQ(reader.seen, 1) << "touch off, the pool took the back key at its early update";
  pool->enable = true;
  ui_state().hooks = {};
}

TEST_F(TouchPoolTest, OneTouchButtonsIgnoreTheFingerAGlobalElementHolds) {
  // The gas pedal turns global after its first press and then always holds the last finger
  // that went down: were it counted, no one-touch button of a race window could be pressed.
  test_listener& global = *runtime().create<test_listener>(0, 0, 0).get();
  castomize_button& one_touch = button(300, 300, -20);
  mt_one_touch_init(one_touch);
  press(0, 900, 500);
  step();
  ASSERT_EQ(global.mt_devId_p, 0);
  tap(1, 300, 300);
  step(3);
  EXPECT_EQ(clicks(one_touch), 1);
  release(0, 900, 500);
  step();
}

TEST_F(TouchPoolTest, BackKeyThatOpensAWindowDoesNotAlsoCloseIt) {
  int closed = 0;
  engine::Handle<castomize_button> close_button;
  ui_state().hooks.screen_builder_back_key = [&] {
    close_button = runtime().create<castomize_button>(500, 300, -10);
    close_button->back_key_handler = [&](castomize_button& self) {
      ++closed;
      self.destroy();
    };
  };
  back();
  step(2);
  ASSERT_TRUE(close_button);
  EXPECT_EQ(closed, 0);
  ui_state().hooks = {};
  back();
  step(2);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(close_button);
}

TEST_F(TouchPoolTest, AnElementDestroyedDuringTheWalkGetsNothing) {
  test_listener& listener = *runtime().create<test_listener>(0, 0, 0).get();
  castomize_button& b = button(200, 200, 0);
  listener.victim = b.handle();
  tap(0, 200, 200);
  step(2);
  EXPECT_EQ(listener.global_presses, 1);
  EXPECT_EQ(listener.global_releases, 1);
  EXPECT_EQ(runtime().count_of<castomize_button>(), 0);
}

TEST_F(TouchPoolTest, HiddenOrSwitchedOffWhilePressedLosesTheFingerWithoutAClick) {
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    castomize_button& b = button(200, 200, 0);
    press(0, 200, 200);
    step();
    ASSERT_EQ(b.mt_devId_p, 0);
    if (way == 0) b.visible = false;
    if (way == 1) b.mt_enable = false;
    if (way == 2) b.image_alpha = 0.05;
    step();
    EXPECT_EQ(b.mt_devId_p, -1);
    EXPECT_FALSE(b.mt_over);
    release(0, 200, 200);
    step();
    EXPECT_EQ(clicks(b), 0);
    b.destroy();
  }
}

TEST_F(TouchPoolTest, TouchOffLeavesElementsAsTheyAre) {
  castomize_button& b = button(200, 200, 0);
  press(0, 200, 200);
  step();
  pool->enable = false;
  release(0, 200, 200);
  step(2);
  EXPECT_EQ(b.mt_devId_p, 0);
  EXPECT_EQ(clicks(b), 0);
  pool->enable = true;
}

}  // namespace
}  // namespace br::ui::testing
