#pragma once
// The game's key code for an SDL key: letters and digits by the key's character on the current
// layout, the rest by key. Only platform code includes this header.
#include <SDL.h>

namespace br::input {

/// Key code 0-255 for the SDL key, or 0 when the game has no code for it. The phone's back key
/// (AC Back) is code 8, as Backspace.
int key_code_for(SDL_Keycode sym);

}  // namespace br::input
