#pragma once
// RGBA pictures in memory and their PNG files.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace atlas {

/// An RGBA picture, 4 bytes per pixel, rows top to bottom.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Pixels() = default;
  Pixels(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
  std::uint8_t* at(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

/// The PNG file as RGBA; nothing when it cannot be read.
std::optional<Pixels> load_png(const std::filesystem::path& path);

/// Writes the picture as a PNG file; false on failure.
bool save_png(const Pixels& pixels, const std::filesystem::path& path);

/// Copies `src` into `dst` with its top-left corner at (x, y); `src` must fit.
void blit(const Pixels& src, Pixels& dst, int x, int y);

/// Fills the `pad`-pixel ring around the rectangle (x, y, w, h) of `page` with copies of the
/// rectangle's edge pixels, so filtering at the edges never samples a neighbour.
void extrude(Pixels& page, int x, int y, int w, int h, int pad);

}  // namespace atlas
