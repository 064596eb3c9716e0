/*
 * Moves RGBA pixels between PNG files, memory and atlas pages, using SDL surfaces as a bridge to
 * the files. On a page, blit has to come before extrude, since extrude copies its border from
 * pixels already on the page.
 */
#include "atlas/pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace atlas {

std::optional<Pixels> load_png(const std::filesystem::path& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Pixels out(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Rows are copied one by one because a surface's pitch may be larger than width * 4.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.at(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

bool save_png(const Pixels& pixels, const std::filesystem::path& path) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width, pixels.height, 32,
                                         pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

void blit(const Pixels& src, Pixels& dst, int x, int y) {
  for (int row = 0; row < src.height; ++row)
    std::memcpy(dst.at(x, y + row), src.at(0, row), static_cast<std::size_t>(src.width) * 4);
}

void extrude(Pixels& page, int x, int y, int w, int h, int pad) {
  for (int py = y - pad; py < y + h + pad; ++py) {
    for (int px = x - pad; px < x + w + pad; ++px) {
      if (px >= x && px < x + w && py >= y && py < y + h) continue;
      if (px < 0 || py < 0 || px >= page.width || py >= page.height) continue;
      // Clamping finds the nearest pixel of the rectangle: with x = 10, w = 4 and pad = 2, columns
      // 8 and 9 copy column 10, and 14 and 15 copy 13. It needs w and h of at least 1.
      const int sx = std::clamp(px, x, x + w - 1);
      const int sy = std::clamp(py, y, y + h - 1);
      std::memcpy(page.at(px, py), page.at(sx, sy), 4);
    }
  }
}

}  // namespace atlas
