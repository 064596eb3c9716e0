/*
 * Measures text and places its glyphs, in font pixels. Both lay_out_text and measure_text go
 * through wrap, which decodes the UTF-8, splits it into lines and measures each one, so a measured
 * size agrees with the layout. The layout then walks each line with a pen that skips and advances
 * just as line_width does.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "platform/core/log.h"
#include "platform/text/utf8.h"
#include "platform/text/wrap.h"

namespace br::text {

namespace {

// A "\r" in the middle of a line stays in its range, so it must count here or it would be drawn or
// logged as missing.
bool is_invisible(char32_t c) { return is_blank(c) || c == U'\r' || c == U'\n'; }

void log_missing(char32_t c) {
  // One set serves all fonts: a code point logged for one font is not logged again for another.
  static std::set<char32_t> logged;
  if (!logged.insert(c).second) return;
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  br::log::line(std::string("text: the glyph font has no ") + code + ", left out");
}

struct Wrapped {
  std::u32string text;
  std::vector<LineRange> lines;
  std::vector<double> widths;
};

Wrapped wrap(const FontMetrics& font, std::string_view utf8, double wrap_width) {
  Wrapped w;
  w.text = decode_utf8(utf8);
  const MeasureText measure = [&](std::u32string_view piece) { return line_width(font, piece); };
  w.lines = wrap_at_blanks(w.text, wrap_width, measure);
  for (const LineRange& r : w.lines) {
    w.widths.push_back(line_width(font, std::u32string_view(w.text).substr(r.begin, r.end - r.begin)));
  }
  return w;
}

}  // namespace

double line_width(const FontMetrics& font, std::u32string_view line) {
  double width = 0;
  for (const char32_t c : line) {
    if (font.has_glyph(c)) width += font.advance(c);
  }
  return width;
}

TextBlock lay_out_text(const FontMetrics& font, std::string_view text, double wrap_width, double separation,
                       Align align) {
  const Wrapped w = wrap(font, text, wrap_width);
  TextBlock block;
  block.line_widths = w.widths;
  for (std::size_t i = 0; i < w.lines.size(); ++i) {
    const double width = w.widths[i];
    block.width = std::max(block.width, width);
    double x = align == Align::left ? 0 : align == Align::centre ? -width / 2 : -width;
    const double y = static_cast<double>(i) * separation;
    for (std::size_t k = w.lines[i].begin; k < w.lines[i].end; ++k) {
      const char32_t c = w.text[k];
      if (!font.has_glyph(c)) {
        if (!is_invisible(c)) log_missing(c);
        continue;
      }
      // A blank places no glyph but still moves the pen below.
      if (!is_invisible(c)) block.glyphs.push_back({c, x, y});
      x += font.advance(c);
    }
  }
  // No lines give height 0, while "a\n" counts two lines.
  block.height = static_cast<double>(w.lines.size()) * separation;
  return block;
}

TextSize measure_text(const FontMetrics& font, std::string_view text, double wrap_width, double separation) {
  const Wrapped w = wrap(font, text, wrap_width);
  TextSize size;
  for (const double width : w.widths) size.width = std::max(size.width, width);
  size.height = static_cast<double>(w.lines.size()) * separation;
  return size;
}

}  // namespace br::text
