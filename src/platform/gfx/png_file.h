#pragma once
// Decoding and encoding PNG files to RGBA8 pixel arrays (rows top to bottom), through SDL_image,
// and the two fix-ups read-back pixels need before they are written.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace br::gfx {

/// RGBA8 pixels, rows top to bottom.
struct Pixels {
  int width = 0;                   ///< pixels per row
  int height = 0;                  ///< rows
  std::vector<std::uint8_t> rgba;  ///< width × height × 4 bytes
};

/// Decodes a picture file; nothing when it cannot be read (no log line: callers log).
std::optional<Pixels> read_png(const std::string& path);

/// Writes pixels as a PNG file; false on failure (no log line: callers log, SDL_GetError()
/// says why).
bool write_png(const std::string& path, const Pixels& pixels);

/// Turns the rows upside down (GL reads the framebuffer bottom row first).
void flip_rows(Pixels& pixels);

/// Sets every alpha to 255: the pixels as an opaque window shows them.
void make_opaque(Pixels& pixels);

}  // namespace br::gfx
