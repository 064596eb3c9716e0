/*
 * Runs the line wrapper and the paragraph splitter over tables of short texts. The wrap cases go
 * from UTF-8 to code points, through the wrapper with a fake measure, and back to UTF-8, so the
 * expected lines read as plain text. The paragraph cases skip that round trip and compare the
 * index ranges themselves.
 */
#include "platform/text/wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/utf8.h"

namespace br::text {
namespace {

// A fake measure: every code point is 10 units wide.
double ten_per_letter(std::u32string_view piece) { return 10.0 * static_cast<double>(piece.size()); }

std::vector<std::string> wrapped(const std::string& text, double wrap_width) {
  const std::u32string cps = decode_utf8(text);
  std::vector<std::string> out;
  for (const LineRange& r : wrap_at_blanks(cps, wrap_width, ten_per_letter)) {
    // `end` is one past the last code point, so an empty range gives an empty string. The indexes
    // count code points, not bytes, so the cut has to be made on `cps` and not on `text`.
    out.push_back(encode_utf8(std::u32string_view(cps).substr(r.begin, r.end - r.begin)));
  }
  return out;
}

struct WrapCase {
  const char* name;
  std::string text;
  // In units of the fake measure: 50 holds five code points, so "aa bb cc" breaks after "aa bb".
  // Zero or less turns wrapping off, but newlines still break.
  double wrap_width;
  std::vector<std::string> lines;
};

class WrapAtBlanks : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapAtBlanks, BreaksAsExpected) { EXPECT_EQ(wrapped(GetParam().text, GetParam().wrap_width), GetParam().lines); }

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapAtBlanks,
    ::testing::Values(WrapCase{"empty_text_has_no_lines", "", 100, {}},
                      WrapCase{"no_wrap_keeps_one_line", "aa bb cc", 0, {"aa bb cc"}},
                      WrapCase{"negative_wrap_is_no_wrap", "aa bb cc", -5, {"aa bb cc"}},
                      WrapCase{"fits_exactly", "aa bb", 50, {"aa bb"}},
                      WrapCase{"breaks_before_the_word_that_overflows", "aa bb cc", 50, {"aa bb", "cc"}},
                      WrapCase{"over_wide_word_stays_whole", "a abcdefgh b", 30, {"a", "abcdefgh", "b"}},
                      WrapCase{"newline_breaks", "aa\nbb", 0, {"aa", "bb"}},
                      WrapCase{"crlf_breaks_without_the_cr", "aa\r\nbb", 0, {"aa", "bb"}},
                      WrapCase{"trailing_newline_gives_empty_line", "aa\n", 0, {"aa", ""}},
                      WrapCase{"empty_line_between", "aa\n\nbb", 0, {"aa", "", "bb"}},
                      WrapCase{"blanks_at_a_break_are_dropped", "aa   bb", 40, {"aa", "bb"}},
                      WrapCase{"blanks_inside_a_line_stay", "a  b", 100, {"a  b"}},
                      WrapCase{"trailing_blanks_are_dropped", "ab  ", 100, {"ab"}},
                      WrapCase{"leading_blanks_stay", "  ab", 100, {"  ab"}},
                      WrapCase{"tab_is_a_blank", "aa\tbb", 30, {"aa", "bb"}},
                      WrapCase{"no_break_space_holds", "aa\u00A0bb", 30, {"aa\u00A0bb"}},
                      WrapCase{"wrap_applies_per_paragraph", "aa bb\ncc dd", 30, {"aa", "bb", "cc", "dd"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Paragraphs, SplitAtNewlinesWithoutTheCarriageReturnBeforeThem) {
  const struct {
    std::u32string text;
    // Half-open ranges of code point indexes. In "ab\r\ncd\r\n" the first ends at 2, before the
    // CR; the next starts at 4, after the LF; the text's last newline leaves an empty range at 8,
    // the text's length.
    std::vector<LineRange> paragraphs;
  } cases[] = {
      {U"", {{0, 0}}},
      {U"ab", {{0, 2}}},
      {U"ab\ncd", {{0, 2}, {3, 5}}},
      {U"ab\r\ncd\r\n", {{0, 2}, {4, 6}, {8, 8}}},
      {U"\n\n", {{0, 0}, {1, 1}, {2, 2}}},
      {U"a\rb", {{0, 3}}},  // a lone carriage return stays in its paragraph
  };
  for (const auto& c : cases) {
    EXPECT_EQ(paragraphs(c.text), c.paragraphs) << encode_utf8(c.text);
  }
}

}  // namespace
}  // namespace br::text
