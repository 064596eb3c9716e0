#pragma once
// A scripted input source for tests: the test says what the player does between frames, in
// screen-layer coordinates, and each next_frame() reports it as the SDL source would.
#include "platform/input/frame_builder.h"
#include "platform/input/input.h"

namespace br::input {

class ScriptedInput : public InputSource {
 public:
  /// Finger 0-3 touches down / moves / lifts at (x, y) in screen-layer coordinates.
  void press(int finger, double x, double y) { builder_.finger_down(finger, {x, y}); }
  void move(int finger, double x, double y) { builder_.finger_move(finger, {x, y}); }
  void release(int finger, double x, double y) { builder_.finger_up(finger, {x, y}); }
  /// Press and lift in one go (the lift reaches the frame after the press).
  void tap(int finger, double x, double y) {
    press(finger, x, y);
    release(finger, x, y);
  }
  /// A key goes down / up.
  void key_down(Key k) { builder_.key_down(static_cast<int>(k)); }
  /// Text typed (committed) and the input method's composition in progress.
  void type_text(std::string_view text) { builder_.text(text); }
  void compose(std::string_view text) { builder_.composition(text); }
  void key_up(Key k) { builder_.key_up(static_cast<int>(k)); }
  /// Key down and up in one go (the up reaches the frame after the down).
  void key_tap(Key k) {
    key_down(k);
    key_up(k);
  }
  /// The back key (the phone's back button) is pressed and let go.
  void back() { key_tap(Key::backspace); }
  /// Mouse pointer and buttons; the left button is finger 0.
  void mouse_move(double x, double y) { builder_.mouse_move({x, y}); }
  void mouse_down(MouseButton b, double x, double y) { builder_.mouse_down(b, {x, y}); }
  void mouse_up(MouseButton b, double x, double y) { builder_.mouse_up(b, {x, y}); }
  /// The wheel turns by dy notches (positive up) and dx (positive right).
  void wheel(double dy, double dx = 0) { builder_.wheel(dx, dy); }
  /// Everything held is let go (focus lost).
  void release_all() { builder_.release_all(); }

  Frame next_frame() override { return builder_.take_frame(); }
  /// Positions are given in screen-layer coordinates already; nothing to scale.
  void set_screen_layer_size(double, double) override {}

 private:
  FrameBuilder builder_;
};

}  // namespace br::input
