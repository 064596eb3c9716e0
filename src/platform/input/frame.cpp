/*
 * Answers queries on one frame's input and lets a consumer remove input so that later readers of
 * the same frame do not see it. Key queries are range-checked, while mouse queries mask the button
 * into an index.
 */
#include "platform/input/input.h"

namespace br::input {

Key key_for_char(char c) {
  // Letters and digits use their character code as the key code, so 'a' and 'A' both give 65.
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<Key>(c);
  return Key::none;
}

namespace {
bool in_range(int code) { return code >= 0 && code < kKeyCount; }
int bit(MouseButton b) { return static_cast<int>(b) & 7; }
}  // namespace

bool Frame::pressed(int code) const { return in_range(code) && keys_pressed[code]; }
bool Frame::held(int code) const { return in_range(code) && keys_held[code]; }
bool Frame::released(int code) const { return in_range(code) && keys_released[code]; }
bool Frame::pressed(Key k) const { return pressed(static_cast<int>(k)); }
bool Frame::held(Key k) const { return held(static_cast<int>(k)); }
bool Frame::released(Key k) const { return released(static_cast<int>(k)); }
bool Frame::pressed(MouseButton b) const { return mouse_pressed[bit(b)]; }
bool Frame::held(MouseButton b) const { return mouse_held[bit(b)]; }
bool Frame::released(MouseButton b) const { return mouse_released[bit(b)]; }

bool Frame::any_finger_pressed() const {
  for (const Finger& f : fingers)
    if (f.pressed) return true;
  return false;
}

// Clears both keys along with the flag, since a reader may test the keys directly; their held
// state stays.
void Frame::consume_back() {
  back_pressed = false;
  keys_pressed[static_cast<int>(Key::backspace)] = false;
  keys_pressed[static_cast<int>(Key::escape)] = false;
}

void Frame::take_keyboard() {
  back_pressed = false;
  keys_pressed.reset();
  keys_held.reset();
  keys_released.reset();
  modifiers = {};
  text_typed.clear();
  text_composition.clear();
}

// The held state is left alone, so only the edges of this frame disappear.
void Frame::clear_left_button() {
  mouse_pressed[bit(MouseButton::left)] = false;
  mouse_released[bit(MouseButton::left)] = false;
}

void set_scene_positions(Frame& frame, const CameraRect& camera, double layer_width, double layer_height) {
  // An empty layer would divide by zero, so the scene positions stay as they were.
  if (layer_width <= 0 || layer_height <= 0) return;
  for (Finger& f : frame.fingers) {
    // With a layer 1000 wide and a camera at left 100, width 400, screen x 250 becomes 100 + 0.25
    // * 400 = 200.
    f.scene.x = camera.left + f.screen.x / layer_width * camera.width;
    f.scene.y = camera.top + f.screen.y / layer_height * camera.height;
  }
}

}  // namespace br::input
