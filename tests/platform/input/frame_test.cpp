/*
 * Feeds events to a ScriptedInput and checks the Frame that next_frame builds from them: keys,
 * modifiers, mouse, wheel and the first finger. Events sent before a call appear in the frame it
 * returns, where pressed and released mark a change and held a lasting state. The last test needs
 * no input at all: it fills a Frame by hand and has set_scene_positions convert it through a
 * camera.
 */
#include <gtest/gtest.h>

#include "platform/input/scripted_input.h"

namespace br::input {
namespace {

TEST(Frame, BackKeyIsBackspaceOrEscapeAndCanBeConsumed) {
  struct Case {
    Key key;
    bool back;
  };
  for (const Case c : {Case{Key::backspace, true}, Case{Key::escape, true}, Case{Key::enter, false}}) {
    ScriptedInput in;
    in.key_down(c.key);
    Frame f = in.next_frame();
    EXPECT_EQ(f.back_pressed, c.back) << static_cast<int>(c.key);
    // Consuming clears the press of both keys as well as the flag, so code that later asks this
    // frame for either key does not act on the same press.
    f.consume_back();
    EXPECT_FALSE(f.back_pressed);
    EXPECT_FALSE(f.pressed(Key::backspace));
    EXPECT_FALSE(f.pressed(Key::escape));
    // The key was never let go, so this frame still has it down, and back_pressed must follow the
    // press and not the held state.
    EXPECT_FALSE(in.next_frame().back_pressed) << "held is not pressed again";
  }
}

TEST(Frame, GenericModifierFollowsEitherSide) {
  ScriptedInput in;
  in.key_down(Key::left_shift);
  Frame f = in.next_frame();
  EXPECT_TRUE(f.pressed(Key::shift));
  EXPECT_TRUE(f.modifiers.shift);
  // One side goes down and the other up within the same frame. The generic key stays down
  // throughout, so it reports neither a press nor a release; that comes only when the last side is
  // let go.
  in.key_down(Key::right_shift);
  in.key_up(Key::left_shift);
  f = in.next_frame();
  EXPECT_TRUE(f.held(Key::shift)) << "right side still down";
  EXPECT_FALSE(f.pressed(Key::shift));
  EXPECT_FALSE(f.released(Key::shift));
  in.key_up(Key::right_shift);
  in.key_down(Key::right_ctrl);
  in.key_down(Key::left_alt);
  f = in.next_frame();
  EXPECT_TRUE(f.released(Key::shift));
  EXPECT_FALSE(f.modifiers.shift);
  EXPECT_TRUE(f.modifiers.ctrl);
  EXPECT_TRUE(f.modifiers.alt);
  EXPECT_TRUE(f.pressed(17));
}

TEST(Frame, KeyCodesOutsideTheTableAreNeverDown) {
  ScriptedInput in;
  in.key_down(static_cast<Key>(300));
  in.key_down(static_cast<Key>(-1));
  in.key_down(Key::none);  // keys the game has no code for
  const Frame f = in.next_frame();
  for (int code : {-1, 0, 256, 300}) {
    EXPECT_FALSE(f.pressed(code));
    EXPECT_FALSE(f.held(code));
  }
  // Checks the whole table: a code out of range must not land on another key, as 300 would on 44
  // if it were cut to a byte.
  EXPECT_TRUE(f.keys_pressed.none());
}

TEST(Frame, KeyForChar) {
  EXPECT_EQ(key_for_char('r'), Key::r);
  // Upper and lower case give the same key, and a character without a key gives Key::none.
  EXPECT_EQ(key_for_char('C'), Key::c);
  EXPECT_EQ(key_for_char('9'), Key::digit9);
  EXPECT_EQ(key_for_char('-'), Key::none);
  EXPECT_EQ(static_cast<int>(Key::o), 79);
  EXPECT_EQ(static_cast<int>(Key::f12), 123);
  EXPECT_EQ(static_cast<int>(Key::numpad9), 105);
}

TEST(Frame, MouseLeftIsFingerZeroAndTheOtherButtonsAreNot) {
  ScriptedInput in;
  in.mouse_move(20, 30);
  Frame f = in.next_frame();
  // The pointer moves finger 0 even with no button down, so the position is known before a click.
  EXPECT_EQ(f.fingers[0].screen, (Point{20, 30})) << "finger 0 follows the pointer";
  EXPECT_FALSE(f.fingers[0].held);
  in.mouse_down(MouseButton::left, 25, 35);
  f = in.next_frame();
  EXPECT_TRUE(f.fingers[0].pressed);
  EXPECT_TRUE(f.pressed(MouseButton::left));
  EXPECT_EQ(f.mouse_screen, (Point{25, 35}));
  in.mouse_down(MouseButton::middle, 25, 35);
  f = in.next_frame();
  // The left button is still down, so finger 0 is not pressed anew, and the middle button leaves
  // it alone.
  EXPECT_FALSE(f.fingers[0].pressed);
  EXPECT_TRUE(f.pressed(MouseButton::middle));
  f.clear_left_button();
  EXPECT_TRUE(f.held(MouseButton::left));
}

TEST(Frame, TouchOnFingerZeroIsNotMovedByThePointer) {
  ScriptedInput in;
  in.press(0, 100, 100);
  // A touch already holds finger 0, so the pointer's position is not applied to it.
  in.mouse_move(5, 5);
  EXPECT_EQ(in.next_frame().fingers[0].screen, (Point{100, 100}));
}

TEST(Frame, WheelSumsWithinAFrameAndResets) {
  ScriptedInput in;
  in.wheel(1);
  // The first argument is the vertical step and the second the horizontal: the frame sums 1 + 2 =
  // 3 and 0 - 1 = -1.
  in.wheel(2, -1);
  Frame f = in.next_frame();
  EXPECT_DOUBLE_EQ(f.wheel_y, 3);
  EXPECT_DOUBLE_EQ(f.wheel_x, -1);
  f = in.next_frame();
  EXPECT_DOUBLE_EQ(f.wheel_y, 0);
}

TEST(Frame, ScenePositionsGoThroughTheCamera) {
  struct Case {
    CameraRect camera;
    Point screen, scene;
  };
  const Case cases[] = {
      {{0, 0, 1024, 575}, {512, 100}, {512, 100}},
      {{1000, 200, 1024, 575}, {0, 575}, {1000, 775}},
      {{0, 0, 512, 287.5}, {1024, 575}, {512, 287.5}},  // zoomed in twice
  };
  for (const Case& c : cases) {
    Frame f;
    f.fingers[1].screen = c.screen;
    // The screen position is scaled by camera size over screen size and then shifted by the
    // camera's corner. In the zoomed case x is 1024 × 512 / 1024 = 512; in the shifted one y is
    // 200 + 575 = 775.
    set_scene_positions(f, c.camera, 1024, 575);
    EXPECT_DOUBLE_EQ(f.fingers[1].scene.x, c.scene.x);
    EXPECT_DOUBLE_EQ(f.fingers[1].scene.y, c.scene.y);
  }
}

}  // namespace
}  // namespace br::input
