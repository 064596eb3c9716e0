#pragma once
// A glyph font: a TTF rendered once at a line height into a glyph atlas (CPU pixels, white with
// alpha = coverage), with the metrics layout needs. Covers the letters of the ten font locales
// (Latin for en, de, es, fr, it, pl, pt, tr; Cyrillic for ru, uk), digits and punctuation.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/font_metrics.h"

namespace br::text {

/// Where one glyph lies in the atlas and how it sits on its line.
struct GlyphBox {
  int atlas_x = 0;      ///< left column in the atlas
  int atlas_y = 0;      ///< top row in the atlas
  int width = 0;        ///< pixels; 0 for a glyph without ink (a space)
  int height = 0;       ///< pixels
  double offset_x = 0;  ///< bitmap's left edge right of the pen, font pixels
  double offset_y = 0;  ///< bitmap's top edge below the line top, font pixels
  double advance = 0;   ///< pen movement, font pixels
};

/// The code points every glyph font holds: printable ASCII, Latin-1, Latin Extended-A,
/// Cyrillic with Ukrainian letters, and common punctuation (dashes, quotes, ellipsis, euro).
const std::u32string& glyph_font_coverage();

/// Largest line height of a glyph font, pixels: larger glyphs would outgrow the atlas rows.
inline constexpr double kMaxGlyphLineHeight = 256;

class GlyphFont final : public FontMetrics {
 public:
  /// Renders the coverage of the TTF at path so that its lines are line_height pixels apart.
  /// A glyph the file lacks comes from the first fallback file that has it; one that none has
  /// is left out. nullptr (one log line) when the file cannot be read or line_height is not
  /// within 1..kMaxGlyphLineHeight.
  static std::unique_ptr<GlyphFont> load(const std::string& path, double line_height,
                                         const std::vector<std::string>& fallbacks = {});

  bool has_glyph(char32_t c) const override;
  double advance(char32_t c) const override;
  double line_height() const override { return line_height_; }

  /// The atlas place of c, or nullptr when the font lacks it.
  const GlyphBox* glyph(char32_t c) const;
  /// Atlas size in pixels.
  int atlas_width() const { return atlas_width_; }
  int atlas_height() const { return atlas_height_; }
  /// Atlas pixels, rows from the top, R G B A bytes: white with alpha = coverage.
  const std::vector<std::uint8_t>& atlas_rgba() const { return atlas_rgba_; }
  /// Baseline below the line top, font pixels.
  double ascent() const { return ascent_; }
  /// Number of glyphs that came from fallback files.
  int fallback_glyphs() const { return fallback_glyphs_; }

 private:
  GlyphFont() = default;
  friend class GlyphAtlasBuilder;

  std::unordered_map<char32_t, GlyphBox> glyphs_;
  int atlas_width_ = 1;
  int atlas_height_ = 1;
  std::vector<std::uint8_t> atlas_rgba_{255, 255, 255, 0};
  double line_height_ = 0;
  double ascent_ = 0;
  int fallback_glyphs_ = 0;
};

}  // namespace br::text
