#pragma once
// Decoding and encoding PNG files to RGBA8 pixel arrays (rows top to bottom), through SDL_image.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace br::gfx {

/// RGBA8 pixels, rows top to bottom.
struct Pixels {
    int width = 0;                    ///< pixels per row
    int height = 0;                   ///< rows
    std::vector<std::uint8_t> rgba;   ///< width × height × 4 bytes
};

/// Decodes a picture file; nothing when it cannot be read (no log line: callers log).
std::optional<Pixels> read_png(const std::string& path);

/// Writes pixels as a PNG file; false on failure.
bool write_png(const std::string& path, const Pixels& pixels);

}  // namespace br::gfx
