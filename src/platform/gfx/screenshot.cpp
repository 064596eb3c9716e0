/*
 * Turns the renderer's read-back into a PNG: the pixels are made opaque before encoding, and an
 * empty read-back returns early, before the PNG writer is called.
 */
#include "platform/gfx/screenshot.h"

#include "platform/core/log.h"
#include "platform/gfx/png_file.h"

namespace br::gfx {

bool write_screenshot(Renderer& renderer, const std::string& path) {
  Pixels shot;
  shot.rgba = renderer.read_pixels(shot.width, shot.height);
  if (shot.rgba.empty()) {
    br::log::line("gfx: no screen to write to " + path);
    return false;
  }
  make_opaque(shot);
  if (!write_png(path, shot)) {
    br::log::line("gfx: cannot write screenshot " + path);
    return false;
  }
  return true;
}

}  // namespace br::gfx
