/*
 * Collects input events as they arrive and turns them into one Frame per take_frame call. Each
 * finger, key and button has a track that queues its transitions, and a frame applies at most one
 * from each, so quick taps are not lost between frames. Positions, wheel movement and text are
 * kept beside the tracks. The left mouse button also drives finger 0 unless a touch holds it.
 */
#include "platform/input/frame_builder.h"

#include <utility>

namespace br::input {

bool FrameBuilder::Track::push(bool down, Point at) {
  // tail_down is the state after the last queued transition, so repeated downs or ups are dropped
  // and the queue alternates.
  if (down == tail_down) return false;
  queue.push_back({down, at});
  tail_down = down;
  return true;
}

// A down and an up arriving before the same frame come out as pressed and held in that frame, then
// released in the next.
bool FrameBuilder::Track::step(bool& pressed, bool& released, Point* applied_at) {
  pressed = released = false;
  if (queue.empty()) return false;
  const Transition t = queue.front();
  queue.pop_front();
  held = t.down;
  (t.down ? pressed : released) = true;
  if (applied_at) *applied_at = t.at;
  return true;
}

void FrameBuilder::finger_down(int finger, Point at) {
  if (finger < 0 || finger >= kFingerCount) return;
  fingers_[finger].track.push(true, at);
  fingers_[finger].latest = at;
  // Until this finger lifts, mouse events no longer move or press it.
  if (finger == 0) finger0_by_touch_ = true;
}

void FrameBuilder::finger_move(int finger, Point at) {
  if (finger < 0 || finger >= kFingerCount) return;
  fingers_[finger].latest = at;
}

void FrameBuilder::finger_up(int finger, Point at) {
  if (finger < 0 || finger >= kFingerCount) return;
  fingers_[finger].track.push(false, at);
  fingers_[finger].latest = at;
  if (finger == 0) finger0_by_touch_ = false;
}

// Code 0 is "no key": keys the game has no code for never count as pressed.
void FrameBuilder::key_down(int code) {
  if (code > 0 && code < kKeyCount) keys_[code].push(true, {});
}

void FrameBuilder::key_up(int code) {
  if (code > 0 && code < kKeyCount) keys_[code].push(false, {});
}

void FrameBuilder::mouse_down(MouseButton button, Point at) { mouse_button(button, true, at); }

void FrameBuilder::mouse_up(MouseButton button, Point at) { mouse_button(button, false, at); }

// The left button is also finger 0 while no touch holds that finger.
void FrameBuilder::mouse_button(MouseButton button, bool down, Point at) {
  const int b = static_cast<int>(button);
  if (b <= 0 || b >= static_cast<int>(buttons_.size())) return;
  mouse_ = at;
  buttons_[b].push(down, at);
  if (button == MouseButton::left && !finger0_by_touch_) {
    fingers_[0].track.push(down, at);
    fingers_[0].latest = at;
  }
}

void FrameBuilder::mouse_move(Point at) {
  mouse_ = at;
  if (!finger0_by_touch_) fingers_[0].latest = at;
}

void FrameBuilder::wheel(double dx, double dy) {
  wheel_x_ += dx;
  wheel_y_ += dy;
}

// Drops waiting transitions and queues a release for whatever the last frame reported as held. A
// press no frame has shown yet vanishes without a trace.
void FrameBuilder::release_all() {
  auto lift = [](Track& t, Point at) {
    t.queue.clear();
    // The cleared queue leaves tail_down stale; resetting it to the applied state makes the push
    // below a no-op for tracks that are already up.
    t.tail_down = t.held;
    t.push(false, at);
  };
  for (auto& f : fingers_) lift(f.track, f.latest);
  for (auto& k : keys_) lift(k, {});
  for (auto& b : buttons_) lift(b, mouse_);
  finger0_by_touch_ = false;
}

Frame FrameBuilder::take_frame() {
  Frame frame;
  // Typed text is handed over once, whereas the composition is copied and stays for later frames.
  frame.text_typed = std::exchange(typed_, {});
  frame.text_composition = composition_;
  for (int i = 0; i < kFingerCount; ++i) {
    FingerTrack& f = fingers_[i];
    Finger& out = frame.fingers[i];
    Point applied;
    const bool stepped = f.track.step(out.pressed, out.released, &applied);
    out.held = f.track.held;
    // While transitions wait, the finger stays where the applied one happened, so a press is
    // hit-tested where it went down even if the finger already moved on and lifted.
    out.screen = stepped && !f.track.queue.empty() ? applied : f.latest;
    out.scene = out.screen;
  }
  for (int k = 0; k < kKeyCount; ++k) {
    bool pressed, released;
    keys_[k].step(pressed, released, nullptr);
    frame.keys_pressed[k] = pressed;
    frame.keys_released[k] = released;
    frame.keys_held[k] = keys_[k].held;
  }
  // The generic Shift, Ctrl and Alt codes are down while either side (or the code itself) is.
  const int generic[3] = {16, 17, 18};
  // These edges replace the ones from the key loop, so this must run after it. They come from the
  // combined state: pressing 161 while 160 is held gives no second press of 16, and 16 is released
  // only when both are up.
  const int sides[3][2] = {{160, 161}, {162, 163}, {164, 165}};
  for (int m = 0; m < 3; ++m) {
    const int g = generic[m];
    const bool held = keys_[g].held || keys_[sides[m][0]].held || keys_[sides[m][1]].held;
    frame.keys_held[g] = held;
    frame.keys_pressed[g] = held && !modifier_held_[m];
    frame.keys_released[g] = !held && modifier_held_[m];
    modifier_held_[m] = held;
  }
  frame.modifiers = {frame.keys_held[16], frame.keys_held[17], frame.keys_held[18]};
  // Index 0 is skipped because mouse_button never queues anything for it.
  for (size_t b = 1; b < buttons_.size(); ++b) {
    bool pressed, released;
    buttons_[b].step(pressed, released, nullptr);
    frame.mouse_pressed[b] = pressed;
    frame.mouse_released[b] = released;
    frame.mouse_held[b] = buttons_[b].held;
  }
  frame.back_pressed = frame.pressed(Key::backspace) || frame.pressed(Key::escape);
  frame.mouse_screen = mouse_;
  // Wheel movement adds up between frames and restarts from zero here.
  frame.wheel_x = std::exchange(wheel_x_, 0.0);
  frame.wheel_y = std::exchange(wheel_y_, 0.0);
  return frame;
}

}  // namespace br::input
