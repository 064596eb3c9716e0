/*
 * Copies the framebuffer bound for reading into tightly packed memory owned by the caller, waiting
 * until the driver has drawn it.
 */
#include "platform/gfx/gl_read.h"

#include <epoxy/gl.h>

namespace br::gfx {

Pixels read_bound_framebuffer(int width, int height, bool flip) {
  Pixels out{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
  if (flip) flip_rows(out);
  return out;
}

}  // namespace br::gfx
