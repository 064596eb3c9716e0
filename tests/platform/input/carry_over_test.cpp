// A press and a lift within one frame must still give a press in one frame and a release in
// the next: the click is not lost and the finger never stays down.
#include <gtest/gtest.h>

#include "platform/input/scripted_input.h"

namespace br::input {
namespace {

// The frame that reports a press also reports held, so a fresh press is {true, true, false}. In
// the frame of the release, held is already false.
struct Expect {
  bool pressed, held, released;
};

// The trace adds the caller's label to a failure, which would otherwise name only these shared
// lines and not the step that went wrong.
void expect_finger(const Frame& f, int i, Expect e, const char* when) {
  SCOPED_TRACE(when);
  EXPECT_EQ(f.fingers[i].pressed, e.pressed);
  EXPECT_EQ(f.fingers[i].held, e.held);
  EXPECT_EQ(f.fingers[i].released, e.released);
}

TEST(CarryOver, TapInOneFrameIsPressThenRelease) {
  ScriptedInput in;
  in.tap(2, 100, 50);
  // Each call to next_frame moves the input on by one frame, so the calls have to stay in this
  // order, and an extra one would swallow a transition.
  const Frame first = in.next_frame();
  expect_finger(first, 2, {true, true, false}, "frame of the tap");
  EXPECT_EQ(first.fingers[2].screen, (Point{100, 50}));
  expect_finger(in.next_frame(), 2, {false, false, true}, "next frame");
  expect_finger(in.next_frame(), 2, {false, false, false}, "after");
}

TEST(CarryOver, PressIsReportedWhereItWentDownThenFollowsTheLift) {
  ScriptedInput in;
  in.press(0, 10, 10);
  in.move(0, 40, 40);
  in.release(0, 80, 90);
  // The first frame reports the place of the press, not the later move to (40, 40), so a quick
  // drag still starts on what was touched. The second frame takes the position of the lift.
  EXPECT_EQ(in.next_frame().fingers[0].screen, (Point{10, 10}));
  const Frame lift = in.next_frame();
  EXPECT_TRUE(lift.fingers[0].released);
  EXPECT_EQ(lift.fingers[0].screen, (Point{80, 90}));
}

TEST(CarryOver, LiftAndPressAgainInOneFrameSpreadOverTwoFrames) {
  ScriptedInput in;
  in.press(1, 0, 0);
  // The result is dropped on purpose: this frame uses up the first press, so the finger is already
  // down when the lift comes.
  in.next_frame();
  in.release(1, 5, 5);
  in.press(1, 300, 200);
  const Frame lift = in.next_frame();
  expect_finger(lift, 1, {false, false, true}, "lift");
  EXPECT_EQ(lift.fingers[1].screen, (Point{5, 5}));
  // The second press waited a frame and kept its own position, (300, 200), apart from the (5, 5)
  // of the lift.
  const Frame press = in.next_frame();
  expect_finger(press, 1, {true, true, false}, "second press");
  EXPECT_EQ(press.fingers[1].screen, (Point{300, 200}));
}

TEST(CarryOver, ThreeTransitionsInOneFrameTakeThreeFrames) {
  ScriptedInput in;
  in.tap(0, 1, 1);
  in.press(0, 2, 2);  // down, up, down: ends held
  expect_finger(in.next_frame(), 0, {true, true, false}, "1");
  expect_finger(in.next_frame(), 0, {false, false, true}, "2");
  expect_finger(in.next_frame(), 0, {true, true, false}, "3");
  // No transition is left by now, so held stays true without a new press until a lift arrives.
  expect_finger(in.next_frame(), 0, {false, true, false}, "4: still held");
}

TEST(CarryOver, DuplicateDownsAndStrayUpsChangeNothing) {
  ScriptedInput in;
  in.release(3, 0, 0);  // never down
  expect_finger(in.next_frame(), 3, {false, false, false}, "stray up");
  in.press(3, 0, 0);
  in.press(3, 7, 7);  // a second down while down is a move
  expect_finger(in.next_frame(), 3, {true, true, false}, "press");
  const Frame held = in.next_frame();
  expect_finger(held, 3, {false, true, false}, "held");
  // The second down raised no new press, but its position was taken over.
  EXPECT_EQ(held.fingers[3].screen, (Point{7, 7}));
}

TEST(CarryOver, KeyTapAndMouseClickCarryOverToo) {
  ScriptedInput in;
  in.key_tap(Key::r);
  in.mouse_down(MouseButton::right, 3, 4);
  in.mouse_up(MouseButton::right, 3, 4);
  // Keys and mouse buttons queue as fingers do: the first frame shows the press with held set, and
  // the release waits for the second.
  const Frame a = in.next_frame();
  EXPECT_TRUE(a.pressed(Key::r));
  EXPECT_TRUE(a.held(Key::r));
  EXPECT_TRUE(a.pressed(MouseButton::right));
  const Frame b = in.next_frame();
  EXPECT_TRUE(b.released(Key::r));
  EXPECT_FALSE(b.held(Key::r));
  EXPECT_TRUE(b.released(MouseButton::right));
  EXPECT_FALSE(b.held(MouseButton::right));
}

TEST(CarryOver, ReleaseAllLetsGoOfEverythingHeldAndDropsPendingPresses) {
  ScriptedInput in;
  in.press(1, 0, 0);
  in.key_down(Key::space);
  in.next_frame();
  // No frame has reported this press yet, so it can vanish without a trace. Finger 1 and the space
  // key were already reported as down, so they owe the game a release.
  in.press(2, 0, 0);  // pending when focus is lost
  in.release_all();
  const Frame f = in.next_frame();
  EXPECT_TRUE(f.fingers[1].released);
  EXPECT_TRUE(f.released(Key::space));
  expect_finger(f, 2, {false, false, false}, "pending press dropped");
  // The forced release is reported once; finger 1 is then idle, not released again.
  expect_finger(in.next_frame(), 1, {false, false, false}, "after");
}

}  // namespace
}  // namespace br::input
