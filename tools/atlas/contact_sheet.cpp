/*
 * Draws the first frame of each picture source onto one grid image and saves it as a PNG. Frames
 * come through the raster cache, and the sheet is sized from the number that loaded. One helper
 * then scales and blends each picture into its cell, and another writes the name below it. Both
 * draw straight into the shared sheet from a corner the caller works out.
 */
#include "atlas/contact_sheet.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>

#include "atlas/pixels.h"
#include "atlas/raster_cache.h"
#include "atlas/sources.h"

namespace atlas {
namespace {

constexpr int cell = 200;  // picture area of one grid cell, page pixels
constexpr int label = 28;  // text line under it
constexpr int columns = 8;
constexpr const char* font_file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Draws `src` scaled down to fit the cell (never up), centred, over a checkerboard.
void draw_cell(const Pixels& src, Pixels& sheet, int left, int top) {
  for (int y = 0; y < cell; ++y)
    for (int x = 0; x < cell; ++x) {
      const std::uint8_t shade = ((x / 10 + y / 10) % 2) ? 235 : 250;
      std::uint8_t* d = sheet.at(left + x, top + y);
      d[0] = d[1] = d[2] = shade;
      d[3] = 255;
    }
  // The leading 1.0 keeps small pictures at their own size. A 400 × 100 picture gets zoom 0.5, so
  // it becomes 200 × 50 and starts 75 pixels below the cell's top.
  const double zoom = std::min({1.0, double(cell) / src.width, double(cell) / src.height});
  const int w = std::max(1, int(src.width * zoom)), h = std::max(1, int(src.height * zoom));
  const int ox = left + (cell - w) / 2, oy = top + (cell - h) / 2;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* s = src.at(std::min(src.width - 1, int(x / zoom)), std::min(src.height - 1, int(y / zoom)));
      std::uint8_t* d = sheet.at(ox + x, oy + y);
      const int a = s[3];
      // Straight-alpha blend; the sheet's alpha stays at 255 because only the three colour
      // channels are written.
      for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((s[c] * a + d[c] * (255 - a)) / 255);
    }
}

void draw_label(TTF_Font* font, const std::string& text, Pixels& sheet, int left, int top) {
  if (!font) return;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{31, 36, 64, 255});
  if (!rendered) return;
  // RGBA32 fixes the byte order as R, G, B, A on any platform, which the blend below relies on
  // when it indexes the bytes.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return;
  // Text larger than the strip is cut at the right and bottom, so a long name can't run into the
  // next cell.
  const int w = std::min(rgba->w, cell), h = std::min(rgba->h, label);
  const int ox = left + (cell - w) / 2;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto* s = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
      std::uint8_t* d = sheet.at(ox + x, top + y);
      for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((s[c] * s[3] + d[c] * (255 - s[3])) / 255);
    }
  SDL_FreeSurface(rgba);
}

}  // namespace

bool write_contact_sheet(const BuildOptions& options, const std::filesystem::path& png) {
  RasterCache cache(options.rsvg, options.cache, options.scale);
  std::vector<std::pair<std::string, Pixels>> pictures;
  for (const auto& source : find_sources(options.source)) {
    auto file = cache.png_for(source.frames[0]);
    auto pixels = file ? load_png(*file) : std::nullopt;
    if (!pixels) continue;
    const std::string name =
        source.frames.size() > 1 ? source.name + " (" + std::to_string(source.frames.size()) + ")" : source.name;
    pictures.emplace_back(name, std::move(*pixels));
  }
  cache.save_manifest();
  if (pictures.empty()) {
    std::cerr << "atlas: no pictures under " << options.source << "\n";
    return false;
  }
  const int cols = std::min<int>(columns, static_cast<int>(pictures.size()));
  // The empty check above keeps this divisor from being zero. Ten pictures give 8 columns and (10
  // + 7) / 8 = 2 rows; three give a sheet only 3 columns wide.
  const int rows = (static_cast<int>(pictures.size()) + cols - 1) / cols;
  Pixels sheet(cols * (cell + 8) + 8, rows * (cell + label + 8) + 8);
  std::fill(sheet.rgba.begin(), sheet.rgba.end(), std::uint8_t{255});

  // Without SDL_ttf or the font file, the font stays null and the sheet is still drawn, just
  // without names.
  const bool ttf = TTF_Init() == 0;
  TTF_Font* font = ttf ? TTF_OpenFont(font_file, 13) : nullptr;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const int left = 8 + static_cast<int>(i % cols) * (cell + 8);
    const int top = 8 + static_cast<int>(i / cols) * (cell + label + 8);
    draw_cell(pictures[i].second, sheet, left, top);
    draw_label(font, pictures[i].first, sheet, left, top + cell + 4);
  }
  if (font) TTF_CloseFont(font);
  if (ttf) TTF_Quit();
  return save_png(sheet, png);
}

}  // namespace atlas
