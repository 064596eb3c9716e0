#include "platform/app/screenshot.h"

#include <cstring>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include "platform/core/log.h"

namespace br::app {

bool save_framebuffer_png(const std::string& file, int width, int height) {
  if (width <= 0 || height <= 0) {
    br::log::line("screenshot: nothing to capture");
    return false;
  }
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<unsigned char> pixels(row * height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The screen is opaque whatever alpha the drawing left behind.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  // GL's first row is the bottom one.
  std::vector<unsigned char> row_buf(row);
  for (int y = 0; y < height / 2; ++y) {
    unsigned char* a = pixels.data() + y * row;
    unsigned char* b = pixels.data() + (height - 1 - y) * row;
    std::memcpy(row_buf.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, row_buf.data(), row);
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32,
                                                            static_cast<int>(row), SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    br::log::line(std::string("screenshot: ") + SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
  if (!ok) br::log::line("screenshot: cannot write " + file + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace br::app
