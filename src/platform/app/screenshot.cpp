/*
 * Reads the default framebuffer into memory, makes it opaque and writes it to disk as a PNG.
 */
#include "platform/app/screenshot.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/core/log.h"
#include "platform/gfx/gl_read.h"

namespace br::app {

bool save_framebuffer_png(const std::string& file, int width, int height) {
  if (width <= 0 || height <= 0) {
    br::log::line("screenshot: nothing to capture");
    return false;
  }
  // The read takes whatever framebuffer is bound, so an offscreen target left bound would be
  // captured instead.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  gfx::Pixels shot = gfx::read_bound_framebuffer(width, height, true);
  // The screen is opaque whatever alpha the drawing left behind.
  gfx::make_opaque(shot);
  if (!gfx::write_png(file, shot)) {
    br::log::line("screenshot: cannot write " + file + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace br::app
