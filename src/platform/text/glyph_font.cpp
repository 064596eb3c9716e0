/*
 * Renders a fixed set of characters into one texture atlas and keeps a box of metrics for each.
 * GlyphFont::load calls build, which opens the fonts and has render_glyph crop each character that
 * some font provides into a Bitmap; pack then places the bitmaps, writes their pixels and fills
 * the glyph table. The fonts are closed again when build returns, and has_glyph, advance and glyph
 * only look things up in that table.
 */
#include "platform/text/glyph_font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/core/log.h"
#include "platform/text/ttf_session.h"

namespace br::text {

namespace {

constexpr int reference_point_size = 100;
constexpr int atlas_row_width = 1024;
constexpr int padding = 1;  // transparent pixels around each glyph, so scaled draws do not bleed

std::u32string make_coverage() {
  std::u32string cps;
  auto add_range = [&](char32_t first, char32_t last) {
    for (char32_t c = first; c <= last; ++c) cps.push_back(c);
  };
  add_range(0x20, 0x7E);    // printable ASCII
  add_range(0xA0, 0xFF);    // Latin-1: de, es, fr, it, pt letters, « » ¡ ¿
  add_range(0x100, 0x17F);  // Latin Extended-A: pl and tr letters, Œ œ
  add_range(0x400, 0x45F);  // Cyrillic: ru and uk letters
  add_range(0x490, 0x491);  // Ґ ґ; then capital sharp s and punctuation
  for (const char32_t c : {0x1E9E, 0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2022, 0x2026,
                           0x2039, 0x203A, 0x20AC, 0x2116, 0x2212}) {
    cps.push_back(c);
  }
  return cps;
}

// One rendered character on its way from render_glyph to pack. A width of 0 means no ink: such a
// character, a space for instance, gets no atlas place but still brings its advance into the glyph
// table.
struct Bitmap {
  char32_t c = 0;
  int width = 0, height = 0;
  std::vector<std::uint8_t> alpha;
  GlyphBox box;
  bool from_fallback = false;
};

// An open face at the size that gives the wanted line height.
struct SizedFont {
  TTF_Font* font = nullptr;
  ~SizedFont() {
    if (font != nullptr) TTF_CloseFont(font);
  }
};

// SDL_ttf takes a point size, not a line height, so the line skip is measured at a reference size
// and scaled. A skip of 120 at 100 points is 1.2 per point, so a line height of 30 opens the font
// at 25 points. Rounding to whole points can leave the real skip slightly off the request.
TTF_Font* open_for_line_height(const std::string& path, double line_height) {
  TTF_Font* probe = open_font(path, reference_point_size);
  if (probe == nullptr) return nullptr;
  const double skip_per_point = static_cast<double>(TTF_FontLineSkip(probe)) / reference_point_size;
  TTF_CloseFont(probe);
  if (skip_per_point <= 0) return nullptr;
  const int point_size = std::max(1, static_cast<int>(std::lround(line_height / skip_per_point)));
  TTF_Font* font = open_font(path, point_size);
  if (font != nullptr) TTF_SetFontHinting(font, TTF_HINTING_NONE);
  return font;
}

// Renders c and crops it to its ink. Offsets put the bitmap relative to the pen and to the top
// of a line whose baseline lies line_ascent below it.
Bitmap render_glyph(TTF_Font* font, char32_t c, double line_ascent) {
  Bitmap b;
  b.c = c;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  // This and the later early returns leave the width at 0, so pack treats the character as one
  // without ink.
  if (TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance) != 0) return b;
  b.box.advance = advance;
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return b;
  // One known 32-bit format lets the alpha be read as the top byte of each pixel value, whatever
  // the byte order of the machine.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (s == nullptr) return b;
  // The bounds start inverted so that the first inked pixel sets all four; without ink, right
  // stays -1 and the crop below is skipped.
  int left = s->w, top = s->h, right = -1, bottom = -1;
  if (SDL_LockSurface(s) == 0) {
    auto at = [&](int x, int y) {
      // The pitch counts bytes and may include padding at the row's end, so rows are stepped in
      // bytes before the cast.
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                        static_cast<std::ptrdiff_t>(y) * s->pitch);
      return static_cast<std::uint8_t>(row[x] >> 24);
    };
    for (int y = 0; y < s->h; ++y) {
      for (int x = 0; x < s->w; ++x) {
        if (at(x, y) == 0) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    if (right >= left) {
      b.width = right - left + 1;
      b.height = bottom - top + 1;
      b.alpha.resize(static_cast<std::size_t>(b.width) * b.height);
      for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
          b.alpha[static_cast<std::size_t>(y) * b.width + x] = at(left + x, top + y);
        }
      }
    }
    SDL_UnlockSurface(s);
  }
  // SDL_ttf widens the surface when a glyph reaches left of the pen or above the ascent; the
  // pen and the baseline move by as much.
  const int pen_x = std::max(0, -minx);
  const int ascent = TTF_FontAscent(font);
  const int extra_rows = std::max(0, s->h - TTF_FontHeight(font));
  // With an ascent of 20, a maxy of 23 and three extra rows the baseline lies at row 23; without
  // extra rows the clamp keeps it at 20.
  const int baseline = ascent + std::clamp(maxy - ascent, 0, extra_rows);
  SDL_FreeSurface(s);
  if (b.width > 0) {
    b.box.width = b.width;
    b.box.height = b.height;
    b.box.offset_x = left - pen_x;
    // Lines up fonts with different ascents: with line_ascent 20, ink starting 14 rows above its
    // own baseline gets offset 6, whichever font drew it.
    b.box.offset_y = line_ascent - (baseline - top);
  }
  return b;
}

}  // namespace

const std::u32string& glyph_font_coverage() {
  static const std::u32string coverage = make_coverage();
  return coverage;
}

class GlyphAtlasBuilder {
 public:
  static std::unique_ptr<GlyphFont> build(const std::string& path, double line_height,
                                          const std::vector<std::string>& fallbacks) {
    // Declared before the fonts, so it is destroyed only after they have been closed.
    TtfSession session;
    if (!session.ok()) return nullptr;
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(line_height >= 1 && line_height <= kMaxGlyphLineHeight)) {
      br::log::line("text: glyph font line height " + std::to_string(line_height) + " is not within 1.." +
                    std::to_string(static_cast<int>(kMaxGlyphLineHeight)) + ": " + path);
      return nullptr;
    }
    SizedFont primary{open_for_line_height(path, line_height)};
    if (primary.font == nullptr) {
      br::log::line("text: cannot open glyph font " + path);
      return nullptr;
    }
    std::vector<std::unique_ptr<SizedFont>> others;
    for (const std::string& f : fallbacks) {
      auto sized = std::make_unique<SizedFont>();
      sized->font = open_for_line_height(f, line_height);
      // A missing fallback is not fatal, unlike a missing primary: its empty holder stays in the
      // list and is passed over below.
      if (sized->font == nullptr) br::log::line("text: cannot open fallback font " + f);
      others.push_back(std::move(sized));
    }

    std::unique_ptr<GlyphFont> font(new GlyphFont());
    font->line_height_ = line_height;
    font->ascent_ = TTF_FontAscent(primary.font);
    std::vector<Bitmap> bitmaps;
    for (const char32_t c : glyph_font_coverage()) {
      TTF_Font* source = TTF_GlyphIsProvided32(primary.font, c) ? primary.font : nullptr;
      for (const auto& other : others) {
        // The null test on source lets the first font that has the character win, in the order
        // primary, then fallbacks as listed.
        if (source == nullptr && other->font != nullptr && TTF_GlyphIsProvided32(other->font, c)) {
          source = other->font;
        }
      }
      if (source == nullptr) continue;  // left out; layout logs it when a text uses it
      bitmaps.push_back(render_glyph(source, c, font->ascent_));
      bitmaps.back().from_fallback = source != primary.font;
    }
    pack(*font, bitmaps);
    return font;
  }

 private:
  // Next-fit shelves, tallest glyphs first, into rows of atlas_row_width.
  static void pack(GlyphFont& font, std::vector<Bitmap>& bitmaps) {
    std::vector<std::size_t> order(bitmaps.size());
    std::iota(order.begin(), order.end(), 0);
    // Glyphs of like height share a shelf, which wastes fewer rows; the stable sort keeps coverage
    // order among equals.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return bitmaps[a].height > bitmaps[b].height; });
    int x = 0, y = 0, shelf = 0;
    for (const std::size_t i : order) {
      Bitmap& b = bitmaps[i];
      if (b.width == 0) continue;
      const int w = b.width + 2 * padding, h = b.height + 2 * padding;
      // With x at 1000 a glyph 30 wide would pass 1024, so it opens a new shelf; y must take the
      // old shelf's height before that is reset.
      if (x + w > atlas_row_width) x = 0, y += shelf, shelf = 0;
      b.box.atlas_x = x + padding;
      b.box.atlas_y = y + padding;
      x += w;
      shelf = std::max(shelf, h);
    }
    // Rounds the used rows, last shelf included, up to a power of two: 300 becomes 512, and an
    // atlas without ink still gets one row.
    int height = 1;
    while (height < y + shelf) height *= 2;
    font.atlas_width_ = atlas_row_width;
    font.atlas_height_ = height;
    // White everywhere with only the alpha varying: the vertex colour can then tint the glyph, and
    // filtering at its edge mixes in no dark pixels.
    font.atlas_rgba_.assign(static_cast<std::size_t>(atlas_row_width) * height * 4, 255);
    for (std::size_t p = 3; p < font.atlas_rgba_.size(); p += 4) font.atlas_rgba_[p] = 0;
    for (const Bitmap& b : bitmaps) {
      for (int row = 0; row < b.height; ++row) {
        for (int col = 0; col < b.width; ++col) {
          // Four bytes per pixel, with alpha at offset 3: column 5 of row 2 lands at (2 * 1024 +
          // 5) * 4 + 3 = 8215.
          const auto dst =
              (static_cast<std::size_t>(b.box.atlas_y + row) * atlas_row_width + b.box.atlas_x + col) * 4 + 3;
          font.atlas_rgba_[dst] = b.alpha[static_cast<std::size_t>(row) * b.width + col];
        }
      }
      // Also reached by characters without ink, whose copy loops run zero times, so has_glyph is
      // true for them.
      font.glyphs_[b.c] = b.box;
      if (b.from_fallback) ++font.fallback_glyphs_;
    }
  }
};

std::unique_ptr<GlyphFont> GlyphFont::load(const std::string& path, double line_height,
                                           const std::vector<std::string>& fallbacks) {
  return GlyphAtlasBuilder::build(path, line_height, fallbacks);
}

bool GlyphFont::has_glyph(char32_t c) const { return glyphs_.count(c) != 0; }

double GlyphFont::advance(char32_t c) const {
  const auto it = glyphs_.find(c);
  return it == glyphs_.end() ? 0 : it->second.advance;
}

const GlyphBox* GlyphFont::glyph(char32_t c) const {
  const auto it = glyphs_.find(c);
  // Points into the font's own table, so it must not be used after the font is gone.
  return it == glyphs_.end() ? nullptr : &it->second;
}

}  // namespace br::text
