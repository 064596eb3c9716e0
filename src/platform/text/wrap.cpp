/*
 * Splits text into index ranges without copying it: paragraphs cuts at "\n", then wrap_paragraph
 * fills lines word by word within each paragraph, asking the caller's measure for widths.
 */
#include "platform/text/wrap.h"

namespace br::text {

namespace {

// Small slack so a line that fits exactly is not broken by rounding in the measure.
constexpr double fit_slack = 1e-6;

void wrap_paragraph(std::u32string_view text, std::size_t begin, std::size_t end, double wrap_width,
                    const MeasureText& measure, std::vector<LineRange>& lines) {
  std::size_t line_begin = begin;
  std::size_t line_end = begin;
  bool has_word = false;
  std::size_t p = begin;
  while (p < end) {
    std::size_t word_begin = p;
    while (word_begin < end && is_blank(text[word_begin])) ++word_begin;
    if (word_begin == end) break;
    std::size_t word_end = word_begin;
    while (word_end < end && !is_blank(text[word_end])) ++word_end;
    // The first word is taken unmeasured, so it stays whole however wide. Blanks before it stay in
    // the line, since line_begin is still the paragraph's start.
    if (!has_word) {
      line_end = word_end;
      has_word = true;
    } else if (wrap_width <= 0 || measure(text.substr(line_begin, word_end - line_begin)) <= wrap_width + fit_slack) {
      line_end = word_end;
    } else {
      // With "aa bb cc", width 1 per code point and a wrap width of 5, "aa bb" fits; "cc" would
      // make 8, so [0, 5) is stored and the next line begins at 6.
      lines.push_back({line_begin, line_end});
      line_begin = word_begin;
      line_end = word_end;
    }
    p = word_end;
  }
  // A blank paragraph still gives one empty line.
  lines.push_back({line_begin, has_word ? line_end : line_begin});
}

}  // namespace

bool is_blank(char32_t c) { return c == U' ' || c == U'\t'; }

std::vector<LineRange> paragraphs(std::u32string_view text) {
  std::vector<LineRange> out;
  std::size_t begin = 0;
  while (true) {
    std::size_t end = text.find(U'\n', begin);
    const bool last = end == std::u32string_view::npos;
    if (last) end = text.size();
    std::size_t content_end = end;
    if (content_end > begin && text[content_end - 1] == U'\r') --content_end;
    out.push_back({begin, content_end});
    if (last) break;
    begin = end + 1;
  }
  return out;
}

std::vector<LineRange> wrap_at_blanks(std::u32string_view text, double wrap_width, const MeasureText& measure) {
  std::vector<LineRange> lines;
  // Needed because paragraphs returns one empty paragraph for an empty text.
  if (text.empty()) return lines;
  for (const LineRange& p : paragraphs(text)) wrap_paragraph(text, p.begin, p.end, wrap_width, measure, lines);
  return lines;
}

}  // namespace br::text
