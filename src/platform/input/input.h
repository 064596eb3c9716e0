#pragma once
// Per-frame input snapshots: fingers 0-3 (the mouse is finger 0), the back key, the keyboard,
// the mouse buttons and the wheel. Game code reads a `Frame`; a source (SDL, or the scripted
// one of tests) produces one per frame. This header includes no SDL header.
#include <array>
#include <bitset>
#include <string>

namespace br::input {

/// Key codes of the game: the platform's virtual key codes (letters are their upper-case
/// character, digits their character). Any code 0-255 may be used; these are the named ones.
enum class Key : int {
  none = 0,
  backspace = 8,  ///< also the phone's back key
  tab = 9,
  enter = 13,
  shift = 16,  ///< either Shift key (derived from the two sides)
  ctrl = 17,   ///< either Ctrl key
  alt = 18,    ///< either Alt key
  pause = 19,
  escape = 27,
  space = 32,
  page_up = 33,
  page_down = 34,
  end = 35,
  home = 36,
  left = 37,
  up = 38,
  right = 39,
  down = 40,
  print_screen = 44,
  insert = 45,
  del = 46,
  digit0 = 48,  ///< digits 0-9 are 48-57
  digit1,
  digit2,
  digit3,
  digit4,
  digit5,
  digit6,
  digit7,
  digit8,
  digit9,
  a = 65,  ///< letters A-Z are 65-90
  b,
  c,
  d,
  e,
  f,
  g,
  h,
  i,
  j,
  k,
  l,
  m,
  n,
  o,
  p,
  q,
  r,
  s,
  t,
  u,
  v,
  w,
  x,
  y,
  z,
  numpad0 = 96,  ///< numpad digits 0-9 are 96-105
  numpad1,
  numpad2,
  numpad3,
  numpad4,
  numpad5,
  numpad6,
  numpad7,
  numpad8,
  numpad9,
  multiply = 106,
  add = 107,
  subtract = 109,
  decimal = 110,
  divide = 111,
  f1 = 112,  ///< F1-F12 are 112-123
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  f11,
  f12,
  left_shift = 160,
  right_shift = 161,
  left_ctrl = 162,
  right_ctrl = 163,
  left_alt = 164,
  right_alt = 165,
};

/// Number of key codes a frame tracks (0-255).
inline constexpr int kKeyCount = 256;

/// Letter key for 'A'-'Z' (or 'a'-'z'); digit key for '0'-'9'; Key::none otherwise.
Key key_for_char(char c);

/// Mouse buttons, numbered as the game's bindings number them.
enum class MouseButton : int { left = 1, right = 2, middle = 3, side1 = 4, side2 = 5 };

/// Number of fingers tracked: 0-3.
inline constexpr int kFingerCount = 4;

/// A point in some layer's coordinates.
struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

/// One finger in one frame. A press and a lift within one frame are spread over two frames
/// (pressed in the first, released in the next), so no click is lost and no finger sticks.
struct Finger {
  bool pressed = false;   ///< went down this frame
  bool held = false;      ///< is down now (true in the frame of its press)
  bool released = false;  ///< was lifted this frame (held is then false)
  Point screen;           ///< position in screen-layer coordinates (the design view, 1024 x 575 by default)
  Point scene;            ///< position in scene coordinates; set by whoever knows the camera
};

/// The part of the scene a camera shows, in scene coordinates.
struct CameraRect {
  double left = 0;
  double top = 0;
  double width = 1024;
  double height = 575;
};

/// Modifier keys held this frame.
struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

/// Everything the player did since the previous frame.
struct Frame {
  std::array<Finger, kFingerCount> fingers{};  ///< fingers 0-3; the mouse is finger 0
  bool back_pressed = false;                   ///< the back key (phone back, Escape or Backspace) went down
  std::bitset<kKeyCount> keys_pressed;         ///< key codes that went down this frame
  std::bitset<kKeyCount> keys_held;            ///< key codes down now
  std::bitset<kKeyCount> keys_released;        ///< key codes that went up this frame
  Modifiers modifiers;                         ///< Shift, Ctrl, Alt held now
  std::bitset<8> mouse_pressed;                ///< by MouseButton number: went down this frame
  std::bitset<8> mouse_held;                   ///< by MouseButton number: down now
  std::bitset<8> mouse_released;               ///< by MouseButton number: went up this frame
  Point mouse_screen;                          ///< the pointer in screen-layer coordinates (where finger 0 is or was)
  double wheel_x = 0;                          ///< wheel turned this frame, in notches: positive is right
  double wheel_y = 0;            ///< wheel turned this frame, in notches: positive is up (away from the user)
  std::string text_typed;        ///< text typed or committed by the input method this frame (UTF-8)
  std::string text_composition;  ///< text the input method is composing now, not yet committed (UTF-8)

  /// Key state by code; codes outside 0-255 are never pressed, held or released.
  bool pressed(Key k) const;
  bool held(Key k) const;
  bool released(Key k) const;
  bool pressed(int code) const;
  bool held(int code) const;
  bool released(int code) const;
  /// Mouse button state.
  bool pressed(MouseButton b) const;
  bool held(MouseButton b) const;
  bool released(MouseButton b) const;
  /// True when any finger went down this frame.
  bool any_finger_pressed() const;
  /// Takes the back key out of this frame (it was handled; nobody else should see it).
  void consume_back();
  /// Takes the whole keyboard out of this frame (a text field owns it): no later reader sees
  /// a key go down, be held or go up, a modifier, the back key or typed text.
  void take_keyboard();
  /// Forgets the left mouse button's press and release of this frame, so later readers of
  /// the buttons see no click (fingers and held states stay as they are).
  void clear_left_button();
};

/// Fills every finger's scene position from its screen-layer position: the screen layer of
/// size layer_width x layer_height shows the camera rectangle.
void set_scene_positions(Frame& frame, const CameraRect& camera, double layer_width, double layer_height);

/// A producer of frames: the SDL event stream, or a script in tests.
class InputSource {
 public:
  virtual ~InputSource() = default;
  /// The snapshot of the next frame: everything that happened since the previous call, with
  /// presses and lifts carried over as described at Finger. Call once per frame.
  virtual Frame next_frame() = 0;
  /// Size of the screen layer the positions are given in (the SDL source scales window pixels
  /// to it; the scripted source takes positions in it already).
  virtual void set_screen_layer_size(double width, double height) = 0;
};

}  // namespace br::input
