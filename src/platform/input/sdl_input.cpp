/*
 * Turns SDL events into FrameBuilder calls, which next_frame() later reports as snapshots. Mouse
 * positions are scaled from window size and touch positions from fractions, both into the screen
 * layer. The touch slots and the left-button flag together decide who may use finger 0, so the
 * event cases and release_all() must keep them in step.
 */
#include "platform/input/sdl_input.h"

#include "platform/input/sdl_keys.h"

namespace br::input {

namespace {
std::optional<MouseButton> button_for(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::middle;
    case SDL_BUTTON_X1:
      return MouseButton::side1;
    case SDL_BUTTON_X2:
      return MouseButton::side2;
    default:
      return std::nullopt;
  }
}
}  // namespace

// Zero or negative sizes are ignored and the previous size stays, so from_window() never divides
// by zero.
void SdlInput::set_window_size(int width, int height) {
  if (width > 0 && height > 0) {
    window_w_ = width;
    window_h_ = height;
  }
}

void SdlInput::set_screen_layer_size(double width, double height) {
  if (width > 0 && height > 0) {
    layer_w_ = width;
    layer_h_ = height;
  }
}

// With a window 2048 wide and a layer 1024 wide, x = 512 becomes 512 / 2048 * 1024 = 256.
Point SdlInput::from_window(double x, double y) const { return {x / window_w_ * layer_w_, y / window_h_ * layer_h_}; }

// SDL gives touch positions as fractions of the window, so its size is not needed: 0.5 on a
// 1024-wide layer is 512.
Point SdlInput::from_touch(float x, float y) const { return {x * layer_w_, y * layer_h_}; }

int SdlInput::slot_of(SDL_FingerID id) const {
  for (int i = 0; i < kFingerCount; ++i)
    if (touch_slots_[i] == id) return i;
  return -1;
}

int SdlInput::slot_for_new_touch(SDL_FingerID id) {
  for (int i = 0; i < kFingerCount; ++i) {
    // Slot 0 is passed over while the left button holds finger 0; the first touch then gets slot
    // 1.
    if (touch_slots_[i] || (i == 0 && mouse_left_down_)) continue;
    touch_slots_[i] = id;
    return i;
  }
  return -1;  // a fifth finger is not tracked
}

void SdlInput::release_all() {
  builder_.release_all();
  // With the ids forgotten, a later move or lift of such a finger finds no slot and is dropped
  // until it touches down anew.
  touch_slots_ = {};
  mouse_left_down_ = false;
}

void SdlInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        set_window_size(e.window.data1, e.window.data2);
      else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        release_all();
      break;
    case SDL_KEYDOWN:
      if (!e.key.repeat) builder_.key_down(key_code_for(e.key.keysym.sym));
      break;
    case SDL_KEYUP:
      builder_.key_up(key_code_for(e.key.keysym.sym));
      break;
    case SDL_TEXTINPUT:
      builder_.text(e.text.text);
      // Committed text ends the composition, so the same characters are not shown both as typed
      // and as composing.
      builder_.composition({});
      break;
    case SDL_TEXTEDITING:
      builder_.composition(e.edit.text);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) builder_.mouse_move(from_window(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // a touch we already see as a finger
      const auto b = button_for(e.button.button);
      if (!b) break;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // The mouse is finger 0 only while no touch holds that slot.
      if (*b == MouseButton::left) {
        // With a touch in slot 0 the left press only moves the pointer, and the flag stays false.
        if (down && touch_slots_[0]) {
          builder_.mouse_move(from_window(e.button.x, e.button.y));
          break;
        }
        mouse_left_down_ = down;
      }
      const Point at = from_window(e.button.x, e.button.y);
      down ? builder_.mouse_down(*b, at) : builder_.mouse_up(*b, at);
      break;
    }
    case SDL_MOUSEWHEEL: {
      // SDL reverses the values of a flipped wheel; -1 turns them back, so positive y stays up.
      const double sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0 : 1.0;
      builder_.wheel(sign * e.wheel.preciseX, sign * e.wheel.preciseY);
      break;
    }
    case SDL_FINGERDOWN: {
      const int slot = slot_for_new_touch(e.tfinger.fingerId);
      if (slot >= 0) builder_.finger_down(slot, from_touch(e.tfinger.x, e.tfinger.y));
      break;
    }
    case SDL_FINGERMOTION: {
      const int slot = slot_of(e.tfinger.fingerId);
      if (slot >= 0) builder_.finger_move(slot, from_touch(e.tfinger.x, e.tfinger.y));
      break;
    }
    case SDL_FINGERUP: {
      const int slot = slot_of(e.tfinger.fingerId);
      if (slot < 0) break;
      touch_slots_[slot].reset();
      builder_.finger_up(slot, from_touch(e.tfinger.x, e.tfinger.y));
      break;
    }
    default:
      break;
  }
}

}  // namespace br::input
