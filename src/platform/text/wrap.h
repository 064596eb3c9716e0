#pragma once
// Line breaking shared by the glyph fonts and the rasteriser: lines break at "\n" and, to keep
// within a wrap width, at blanks. A word wider than the wrap width stays whole on its own line.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace br::text {

/// One line of a wrapped text: the code points [begin, end) of the text, without the "\n" or the
/// blanks it broke at.
struct LineRange {
  std::size_t begin = 0;  ///< index of the line's first code point
  std::size_t end = 0;    ///< index one past its last code point
  bool operator==(const LineRange&) const = default;
};

/// Width of a piece of text, in the caller's units (font pixels).
using MeasureText = std::function<double(std::u32string_view)>;

/// True for the blanks a line may break at (space and tab).
bool is_blank(char32_t c);

/// The paragraphs of a text: the ranges between its "\n"s, a "\r" just before a "\n" left out.
/// An empty text is one empty paragraph.
std::vector<LineRange> paragraphs(std::u32string_view text);

/// Splits text into lines: at every "\n", and before a word that would make its line wider than
/// wrap_width. A wrap width of 0 or less breaks only at "\n". An empty text has no lines; a
/// text ending in "\n" ends with an empty line. Blanks at a break and at a line's end are left out.
std::vector<LineRange> wrap_at_blanks(std::u32string_view text, double wrap_width, const MeasureText& measure);

}  // namespace br::text
