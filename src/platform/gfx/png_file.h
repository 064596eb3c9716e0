#pragma once
// Decoding (libpng) and encoding (SDL_image) PNG files to RGBA8 pixel arrays (rows top to bottom),
// and the two fix-ups read-back pixels need before they are written.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace br::gfx {

/// RGBA8 pixels, rows top to bottom.
struct Pixels {
  int width = 0;                   ///< pixels per row
  int height = 0;                  ///< rows
  std::vector<std::uint8_t> rgba;  ///< width × height × 4 bytes
};

/// Decodes a PNG file; nothing when it cannot be read or is no PNG (no log line: callers log).
std::optional<Pixels> read_png(const std::string& path);

/// Receives decoded rows: the first row's index, the number of rows and their RGBA8 pixels
/// (rows × width × 4 bytes, top to bottom). The first call comes once the size is known.
using PngBand = std::function<void(int first_row, int rows, std::span<const std::uint8_t> rgba)>;

/// Decodes a non-interlaced PNG file `band_rows` rows at a time, so that a caller uploading
/// the rows never holds the whole picture; `width` and `height` are set before the first band.
/// False when the file is not such a PNG, is damaged (possibly after some bands) or claims a
/// size no texture has.
bool read_png_bands(const std::string& path, int band_rows, int& width, int& height, const PngBand& band);

/// Writes pixels as a PNG file; false on failure (no log line: callers log, SDL_GetError()
/// says why).
bool write_png(const std::string& path, const Pixels& pixels);

/// Turns the rows upside down (GL reads the framebuffer bottom row first).
void flip_rows(Pixels& pixels);

/// Sets every alpha to 255: the pixels as an opaque window shows them.
void make_opaque(Pixels& pixels);

}  // namespace br::gfx
