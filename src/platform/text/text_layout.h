#pragma once
// Layout for the glyph fonts: measuring, wrapping at blanks and "\n", and placing glyphs by
// alignment. Units are font pixels; the caller scales.
#include <string_view>
#include <vector>

#include "platform/text/font_metrics.h"
#include "platform/text/style.h"

namespace br::text {

/// One glyph of a laid-out text.
struct PlacedGlyph {
  char32_t c = 0;  ///< the code point
  double x = 0;    ///< pen position, font pixels right of the origin
  double y = 0;    ///< top of its line, font pixels below the origin
  bool operator==(const PlacedGlyph&) const = default;
};

/// A laid-out text.
struct TextBlock {
  std::vector<PlacedGlyph> glyphs;  ///< every drawn glyph (blanks left out)
  std::vector<double> line_widths;  ///< width of each line
  double width = 0;                 ///< the widest line
  double height = 0;                ///< lines × separation
};

/// Width of one line of text: the sum of the advances (glyphs the font lacks count 0).
double line_width(const FontMetrics& font, std::u32string_view line);

/// Lays out UTF-8 text: lines break at "\n" and at blanks to keep within wrap_width (0 or
/// less: no wrap); a word wider than wrap_width stays whole. Line i has its top at
/// i × separation. Horizontally the origin is the left end of each line (left), its middle
/// (centre) or its right end (right). A code point the font lacks is left out, with one log
/// line per code point.
TextBlock lay_out_text(const FontMetrics& font, std::string_view text, double wrap_width, double separation,
                       Align align = Align::left);

/// Width and height of text wrapped as lay_out_text does.
struct TextSize {
  double width = 0;   ///< the widest line
  double height = 0;  ///< lines × separation
};
TextSize measure_text(const FontMetrics& font, std::string_view text, double wrap_width, double separation);

}  // namespace br::text
