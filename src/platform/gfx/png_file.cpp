#include "platform/gfx/png_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace br::gfx {

namespace {

// No texture is larger; a header claiming more is not a picture the game can use.
constexpr png_uint_32 kMaxPictureSide = 16384;

// Whether a file starts with the PNG signature.
bool is_png(const std::string& path) {
  std::array<png_byte, 8> head{};
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  const std::size_t got = std::fread(head.data(), 1, head.size(), file);
  std::fclose(file);
  return got == head.size() && png_sig_cmp(head.data(), 0, head.size()) == 0;
}

// Decodes a PNG file straight into the returned pixels, with no copy in between: a page of
// the atlas is megabytes, and every extra copy adds to the peak of a scene's loading.
// Nothing when the file is damaged or claims a size no texture has.
std::optional<Pixels> read_with_libpng(const std::string& path) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  if (image.width == 0 || image.height == 0 || image.width > kMaxPictureSide || image.height > kMaxPictureSide) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  Pixels out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return out;
}

}  // namespace

std::optional<Pixels> read_png(const std::string& path) {
  if (is_png(path)) return read_with_libpng(path);
  // Any other picture format SDL_image knows.
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Pixels out;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  SDL_LockSurface(rgba);
  for (int row = 0; row < out.height; ++row) {
    std::memcpy(out.rgba.data() + static_cast<std::size_t>(row) * out.width * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch,
                static_cast<std::size_t>(out.width) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

bool write_png(const std::string& path, const Pixels& pixels) {
  if (pixels.width <= 0 || pixels.height <= 0) return false;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width, pixels.height, 32,
                                         pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

void flip_rows(Pixels& pixels) {
  const auto row = static_cast<std::ptrdiff_t>(pixels.width) * 4;
  for (int y = 0; y < pixels.height / 2; ++y) {
    std::swap_ranges(pixels.rgba.begin() + y * row, pixels.rgba.begin() + (y + 1) * row,
                     pixels.rgba.begin() + (pixels.height - 1 - y) * row);
  }
}

void make_opaque(Pixels& pixels) {
  for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
}

}  // namespace br::gfx
