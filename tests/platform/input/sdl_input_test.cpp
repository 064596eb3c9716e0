// The SDL source fed with synthetic events (no window needed).
#include <gtest/gtest.h>

#include "platform/input/sdl_input.h"
#include "platform/input/sdl_keys.h"

namespace br::input {
namespace {

// SDL gives touch positions as fractions of the window, 0 to 1, so the tests pass 0.25 or 1.0 here
// and expect layer pixels back.
SDL_Event touch(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Positions are window pixels, unlike the fractions of a touch. The zeroed event leaves `which` at
// 0, so it passes for a real mouse until a test sets it otherwise.
SDL_Event mouse_button(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

// Slots go by order of arrival, not by SDL's finger id: 77 gets slot 0 and 12 gets slot 1. With
// the default layer, x = 0.25 comes out as 0.25 × 1024 = 256.
TEST(SdlInput, TouchFingersTakeTheLowestFreeSlot) {
  SdlInput in;
  in.handle(touch(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
  in.handle(touch(SDL_FINGERDOWN, 12, 0.25f, 0.0f));
  Frame f = in.next_frame();
  EXPECT_TRUE(f.fingers[0].pressed);
  EXPECT_TRUE(f.fingers[1].pressed);
  EXPECT_DOUBLE_EQ(f.fingers[1].screen.x, 256);
  // Slot 0 is lifted and taken again before the next frame is read. The two changes must not
  // cancel out: the first frame shows the release, the one after it the new press.
  in.handle(touch(SDL_FINGERUP, 77, 0.5f, 0.5f));
  in.handle(touch(SDL_FINGERDOWN, 99, 1.0f, 1.0f));  // takes slot 0 again
  f = in.next_frame();
  EXPECT_TRUE(f.fingers[0].released);
  f = in.next_frame();
  EXPECT_TRUE(f.fingers[0].pressed);
  EXPECT_DOUBLE_EQ(f.fingers[0].screen.y, 575);
  EXPECT_TRUE(f.fingers[1].held);
}

// Ids 1 to 4 fill slots 0 to 3, so id 5 finds none free. Its lift, and that of the unknown id 42,
// must not let go of a slot that another finger holds.
TEST(SdlInput, FifthFingerAndUnknownLiftsAreIgnored) {
  SdlInput in;
  for (SDL_FingerID id = 1; id <= 5; ++id) in.handle(touch(SDL_FINGERDOWN, id, 0, 0));
  in.handle(touch(SDL_FINGERUP, 5, 0, 0));
  in.handle(touch(SDL_FINGERUP, 42, 0, 0));
  const Frame f = in.next_frame();
  for (int i = 0; i < kFingerCount; ++i) EXPECT_TRUE(f.fingers[i].pressed) << i;
  EXPECT_FALSE(in.next_frame().fingers[3].released);
}

// The position is window pixel / window size × layer size: 1024 / 2048 × 1280 = 640 for the wider
// layer. The window size may come from the setter or from a resize event, with the same result.
// The left button also acts as finger 0.
TEST(SdlInput, MousePixelsScaleToTheScreenLayer) {
  struct Case {
    const char* name;
    bool by_resize_event;  // else set_window_size
    double layer_w, layer_h;
    Point expected;  // of window pixel (1024, 575) in a 2048 x 1150 window
  };
  const Case cases[] = {
      {"set size", false, 1024, 575, {512, 287.5}},
      {"resize event", true, 1024, 575, {512, 287.5}},
      {"wider screen layer", false, 1280, 575, {640, 287.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SdlInput in;
    in.set_screen_layer_size(c.layer_w, c.layer_h);
    if (c.by_resize_event) {
      SDL_Event resized{};
      resized.type = SDL_WINDOWEVENT;
      resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
      resized.window.data1 = 2048;
      resized.window.data2 = 1150;
      in.handle(resized);
    } else {
      in.set_window_size(2048, 1150);
    }
    in.handle(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1024, 575));
    const Frame f = in.next_frame();
    EXPECT_TRUE(f.fingers[0].pressed);
    EXPECT_TRUE(f.pressed(MouseButton::left));
    EXPECT_EQ(f.fingers[0].screen, c.expected);
  }
}

// Caps Lock maps to code 0, which means no code and must not be recorded as a key of its own.
TEST(SdlInput, KeysWithoutACodeAreNotPresses) {
  SdlInput in;
  in.handle(key(SDL_KEYDOWN, SDLK_CAPSLOCK));
  EXPECT_TRUE(in.next_frame().keys_pressed.none());
}

TEST(SdlInput, MouseEventsSynthesisedFromTouchAreDropped) {
  SdlInput in;
  SDL_Event e = mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1);
  // SDL marks the mouse events it makes out of touches with this id. Taking them would count one
  // touch twice, once as a finger and once as the mouse.
  e.button.which = SDL_TOUCH_MOUSEID;
  in.handle(e);
  EXPECT_FALSE(in.next_frame().fingers[0].pressed);
}

TEST(SdlInput, KeyRepeatsAreNotNewPressesAndFocusLossLetsGo) {
  SdlInput in;
  in.handle(key(SDL_KEYDOWN, SDLK_AC_BACK));
  EXPECT_TRUE(in.next_frame().back_pressed);
  in.handle(key(SDL_KEYDOWN, SDLK_AC_BACK, 1));
  EXPECT_FALSE(in.next_frame().back_pressed);
  // No key-up event has been sent, so the release seen below comes from the focus loss alone. It
  // shows up as backspace because the back key shares code 8 with it.
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  in.handle(lost);
  EXPECT_TRUE(in.next_frame().released(Key::backspace));
}

// Letters give their upper-case code: SDLK_a is 97 and becomes 65. Left and right modifiers have
// codes of their own, and 0 stands for a key without one.
TEST(SdlKeys, CodesForSdlKeys) {
  struct Case {
    SDL_Keycode sym;
    int code;
  };
  const Case cases[] = {
      {SDLK_a, 65},      {SDLK_z, 90},        {SDLK_0, 48},      {SDLK_9, 57},      {SDLK_F1, 112},
      {SDLK_F12, 123},   {SDLK_BACKSPACE, 8}, {SDLK_AC_BACK, 8}, {SDLK_ESCAPE, 27}, {SDLK_RETURN, 13},
      {SDLK_SPACE, 32},  {SDLK_UP, 38},       {SDLK_DOWN, 40},   {SDLK_PAGEUP, 33}, {SDLK_HOME, 36},
      {SDLK_DELETE, 46}, {SDLK_LSHIFT, 160},  {SDLK_RCTRL, 163}, {SDLK_LALT, 164},  {SDLK_KP_0, 96},
      {SDLK_KP_9, 105},  {SDLK_CAPSLOCK, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(key_code_for(c.sym), c.code) << SDL_GetKeyName(c.sym);
}

}  // namespace
}  // namespace br::input
