#include "platform/gfx/png_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/storage/files.h"

namespace br::gfx {

namespace {

// The largest side of a picture, as of a page file: no picture of the game is larger, and a
// header claiming more is not one the game can use.
constexpr png_uint_32 kMaxPictureSide = 4096;

// Whether a file starts with the PNG signature.
bool is_png(const std::string& path) {
  std::array<png_byte, 8> head{};
  std::FILE* file = storage::open_for_reading(path);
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
  std::FILE* file = storage::open_for_reading(path);
  if (!file) return std::nullopt;
  const bool begun = png_image_begin_read_from_stdio(&image, file) != 0;
  // Closed once the read is over, however it ends (libpng does not close a stdio file).
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(file, std::fclose);
  if (!begun) return std::nullopt;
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

// libpng reports errors by longjmp to its jump buffer; the file and structures are closed on
// every way out.
struct PngReader {
  std::FILE* file = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<png_byte> rows;
  ~PngReader() {
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (file) std::fclose(file);
  }
};

void quiet_warning(png_structp, png_const_charp) {}

}  // namespace

bool read_png_bands(const std::string& path, int band_rows, int& width, int& height, const PngBand& band) {
  width = height = 0;
  if (band_rows < 1 || !is_png(path)) return false;
  PngReader r;
  r.file = storage::open_for_reading(path);
  if (!r.file) return false;
  r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, quiet_warning);
  if (!r.png) return false;
  r.info = png_create_info_struct(r.png);
  if (!r.info) return false;
  if (setjmp(png_jmpbuf(r.png))) return false;
  png_init_io(r.png, r.file);
  png_read_info(r.png, r.info);
  const png_uint_32 w = png_get_image_width(r.png, r.info), h = png_get_image_height(r.png, r.info);
  if (w == 0 || h == 0 || w > kMaxPictureSide || h > kMaxPictureSide) return false;
  if (png_get_interlace_type(r.png, r.info) != PNG_INTERLACE_NONE) return false;
  // Whatever the file holds (palette, grey, 16 bits, no alpha), the rows come as RGBA8.
  png_set_expand(r.png);
  png_set_strip_16(r.png);
  png_set_gray_to_rgb(r.png);
  png_set_filler(r.png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(r.png, r.info);
  const std::size_t row_bytes = static_cast<std::size_t>(w) * 4;
  if (png_get_rowbytes(r.png, r.info) != row_bytes) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  r.rows.resize(row_bytes * static_cast<std::size_t>(std::min(band_rows, height)));
  for (int y = 0; y < height; y += band_rows) {
    const int n = std::min(band_rows, height - y);
    for (int i = 0; i < n; ++i) png_read_row(r.png, r.rows.data() + row_bytes * static_cast<std::size_t>(i), nullptr);
    band(y, n, std::span<const std::uint8_t>(r.rows.data(), row_bytes * static_cast<std::size_t>(n)));
  }
  png_read_end(r.png, nullptr);
  return true;
}

std::optional<Pixels> read_png(const std::string& path) {
  // PNG only: SDL_image's loaders of other formats trust the sizes their headers claim (a
  // damaged 50-byte XCF file asked for 11 GB) or leak, and every picture of the game is a PNG.
  if (!is_png(path)) return std::nullopt;
  return read_with_libpng(path);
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
