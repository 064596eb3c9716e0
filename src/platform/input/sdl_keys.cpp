/*
 * Maps SDL key symbols to the game's key codes: runs of consecutive symbols by arithmetic, the
 * rest through a switch. A symbol that neither covers yields 0, which FrameBuilder ignores.
 */
#include "platform/input/sdl_keys.h"

#include "platform/input/input.h"

namespace br::input {

int key_code_for(SDL_Keycode sym) {
  // SDL's letter symbols are lower-case characters while the game's codes are upper-case: SDLK_c
  // is 2 past SDLK_a, giving 65 + 2 = 67.
  if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + (sym - SDLK_a);
  if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + (sym - SDLK_0);
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<int>(Key::f1) + (sym - SDLK_F1);
  // Only 1-9 can be computed by offset, because SDL places keypad 0 after keypad 9; it has its own
  // case below.
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return static_cast<int>(Key::numpad1) + (sym - SDLK_KP_1);
  Key k = Key::none;
  switch (sym) {
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      k = Key::backspace;
      break;
    case SDLK_TAB:
      k = Key::tab;
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      k = Key::enter;
      break;
    // Each side keeps its own code, and the either-side codes 16-18 are never returned here. A
    // modifier therefore stays distinguishable when one side is lifted while the other is still
    // down.
    case SDLK_LSHIFT:
      k = Key::left_shift;
      break;
    case SDLK_RSHIFT:
      k = Key::right_shift;
      break;
    case SDLK_LCTRL:
      k = Key::left_ctrl;
      break;
    case SDLK_RCTRL:
      k = Key::right_ctrl;
      break;
    case SDLK_LALT:
      k = Key::left_alt;
      break;
    case SDLK_RALT:
      k = Key::right_alt;
      break;
    case SDLK_PAUSE:
      k = Key::pause;
      break;
    case SDLK_ESCAPE:
      k = Key::escape;
      break;
    case SDLK_SPACE:
      k = Key::space;
      break;
    case SDLK_PAGEUP:
      k = Key::page_up;
      break;
    case SDLK_PAGEDOWN:
      k = Key::page_down;
      break;
    case SDLK_END:
      k = Key::end;
      break;
    case SDLK_HOME:
      k = Key::home;
      break;
    case SDLK_LEFT:
      k = Key::left;
      break;
    case SDLK_UP:
      k = Key::up;
      break;
    case SDLK_RIGHT:
      k = Key::right;
      break;
    case SDLK_DOWN:
      k = Key::down;
      break;
    case SDLK_PRINTSCREEN:
      k = Key::print_screen;
      break;
    case SDLK_INSERT:
      k = Key::insert;
      break;
    case SDLK_DELETE:
      k = Key::del;
      break;
    case SDLK_KP_0:
      k = Key::numpad0;
      break;
    case SDLK_KP_MULTIPLY:
      k = Key::multiply;
      break;
    case SDLK_KP_PLUS:
      k = Key::add;
      break;
    case SDLK_KP_MINUS:
      k = Key::subtract;
      break;
    case SDLK_KP_PERIOD:
      k = Key::decimal;
      break;
    case SDLK_KP_DIVIDE:
      k = Key::divide;
      break;
    default:
      break;
  }
  // Still Key::none, that is 0, when no case matched.
  return static_cast<int>(k);
}

}  // namespace br::input
