#pragma once
// Turns a stream of input events into per-frame snapshots. Every finger, key and mouse button
// changes state at most once per frame: a press and a lift that arrive within one frame come
// out as a press in this frame and a release in the next, so no click is lost and nothing
// stays stuck. Positions are in screen-layer coordinates.
#include <deque>
#include <string>
#include <string_view>

#include "platform/input/input.h"

namespace br::input {

class FrameBuilder {
 public:
  /// Finger 0-3 went down / moved / was lifted at a screen-layer position; other indices are ignored.
  void finger_down(int finger, Point at);
  void finger_move(int finger, Point at);
  void finger_up(int finger, Point at);
  /// A key code 1-255 went down or up (0, "no key", and others are ignored). A down while the
  /// key is down, or an up while it is up, changes nothing.
  void key_down(int code);
  void key_up(int code);
  /// A mouse button went down or up at the pointer; the left button is also finger 0.
  void mouse_down(MouseButton button, Point at);
  void mouse_up(MouseButton button, Point at);
  /// The pointer moved; finger 0 follows it unless a touch holds finger 0.
  void mouse_move(Point at);
  /// The wheel turned, in notches (positive y is up, positive x is right).
  void wheel(double dx, double dy);
  /// Text typed or committed by the input method (UTF-8); reported with the next frame.
  void text(std::string_view typed) { typed_ += typed; }
  /// The input method's text being composed (empty when composing ended); kept until changed.
  void composition(std::string_view composing) { composition_ = composing; }
  /// Drops every pending transition; whatever is held is reported released in the next frame
  /// (used when the app loses focus, so nothing stays held).
  void release_all();

  /// The snapshot of the frame that starts now; clears this frame's events.
  Frame take_frame();

 private:
  struct Transition {
    bool down = false;
    Point at;
  };
  // One switch (finger, key or button): the state reported last frame, the state after every
  // queued transition, and the transitions not yet reported.
  struct Track {
    bool held = false;
    bool tail_down = false;
    std::deque<Transition> queue;
    bool push(bool down, Point at);
    // Applies at most one queued transition; false when none waited.
    bool step(bool& pressed, bool& released, Point* applied_at);
  };
  struct FingerTrack {
    Track track;
    Point latest;
  };
  void mouse_button(MouseButton button, bool down, Point at);

  std::array<FingerTrack, kFingerCount> fingers_{};
  std::array<Track, kKeyCount> keys_{};
  std::array<Track, 8> buttons_{};
  std::array<bool, 3> modifier_held_{};  // shift, ctrl, alt as last reported
  bool finger0_by_touch_ = false;
  Point mouse_;
  double wheel_x_ = 0;
  double wheel_y_ = 0;
  std::string typed_;
  std::string composition_;
};

}  // namespace br::input
