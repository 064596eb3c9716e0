/*
 * Builds a hidden GL context in stages, recording SDL's message and stopping at the first stage
 * that fails. The destructor undoes the stages that were reached, in reverse order.
 */
#include "platform/app/offscreen_gl.h"

#include <SDL.h>
#include <stdlib.h>

namespace br::app {

OffscreenGl::OffscreenGl(int width, int height, const char* title) {
  // The final 0 keeps a driver already set in the environment. This must precede the video start,
  // which is when SDL picks its driver.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = SDL_GetError();
    return;
  }
  video_ = true;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);  // pixel tests read the screen's alpha too
  window_ = SDL_CreateWindow(title, 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window_) {
    error_ = SDL_GetError();
    return;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error_ = SDL_GetError();
    return;
  }
  SDL_GL_MakeCurrent(window_, context_);
}

OffscreenGl::~OffscreenGl() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace br::app
