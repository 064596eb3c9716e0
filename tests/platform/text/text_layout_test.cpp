/*
 * Checks measuring, wrapping, alignment and missing glyphs with a made-up font, so each expected
 * number can be worked out by hand. FakeFont gives every glyph it has the same advance, and
 * measure_text and lay_out_text see it only through FontMetrics. No font file is needed, and
 * positions follow from counting characters.
 */
#include "platform/text/text_layout.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"

namespace br::text {
namespace {

// Every glyph is 20 px wide and lines are 53 px apart; the font lacks "#".
class FakeFont final : public FontMetrics {
 public:
  bool has_glyph(char32_t c) const override { return c != U'#'; }
  // A missing glyph has no advance, in keeping with has_glyph, so it cannot widen a line.
  double advance(char32_t c) const override { return has_glyph(c) ? 20 : 0; }
  double line_height() const override { return 53; }
};

constexpr double separation = 53;

TEST(MeasureText, GivesWidestLineAndLinesTimesSeparation) {
  const FakeFont font;
  struct Case {
    const char* text;
    double wrap;
    double width, height;
  };
  // "AB CD" is five advances of 20, exactly 100, so it fits a wrap of 100 and "EF" makes a second
  // line: 2 × 53 = 106. At 99 each pair stands alone, 40 wide on three lines, as the blank at a
  // break is not counted. A single word of 160 stays whole at 50, and empty text has no lines and
  // thus no height.
  for (const Case& c : {Case{"ABCDE", 0, 100, 53}, Case{"AB CD EF", 100, 100, 106}, Case{"AB CD EF", 99, 40, 159},
                        Case{"ABCDEFGH", 50, 160, 53}, Case{"AB\nABCD", 0, 80, 106}, Case{"", 0, 0, 0}}) {
    const TextSize size = measure_text(font, c.text, c.wrap, separation);
    EXPECT_DOUBLE_EQ(size.width, c.width) << c.text << " @" << c.wrap;
    EXPECT_DOUBLE_EQ(size.height, c.height) << c.text << " @" << c.wrap;
  }
}

struct AlignCase {
  const char* name;
  Align align;
  double first_line_x;   // x of the first glyph of "AB"
  double second_line_x;  // x of the first glyph of "ABCD"
};

class LayOutText : public ::testing::TestWithParam<AlignCase> {};

TEST_P(LayOutText, PlacesLinesByAlignment) {
  const FakeFont font;
  const TextBlock block = lay_out_text(font, "AB\nABCD", 0, separation, GetParam().align);
  ASSERT_EQ(block.glyphs.size(), 6u);
  // x is measured from the anchor and not from the block's left edge. "AB" is 40 wide, so it
  // starts at 0, at -20 when centred and at -40 when right aligned.
  EXPECT_EQ(block.glyphs[0], (PlacedGlyph{U'A', GetParam().first_line_x, 0}));
  EXPECT_EQ(block.glyphs[1], (PlacedGlyph{U'B', GetParam().first_line_x + 20, 0}));
  EXPECT_EQ(block.glyphs[2], (PlacedGlyph{U'A', GetParam().second_line_x, 53}));
  EXPECT_EQ(block.line_widths, (std::vector<double>{40, 80}));
  EXPECT_DOUBLE_EQ(block.width, 80);
  EXPECT_DOUBLE_EQ(block.height, 106);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayOutText,
                         ::testing::Values(AlignCase{"left", Align::left, 0, 0},
                                           AlignCase{"centre", Align::centre, -20, -40},
                                           AlignCase{"right", Align::right, -40, -80}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LayOutTextGlyphs, BlanksMoveThePenButAreNotPlaced) {
  const FakeFont font;
  const TextBlock block = lay_out_text(font, "A B", 0, separation);
  ASSERT_EQ(block.glyphs.size(), 2u);
  // "A" takes 20 and the blank another 20, so "B" starts at 40 although the blank has no entry.
  EXPECT_DOUBLE_EQ(block.glyphs[1].x, 40);
}

TEST(LayOutTextGlyphs, WrappedLinesStartAtTheLeftAgain) {
  const FakeFont font;
  const TextBlock block = lay_out_text(font, "AB CD", 50, separation);
  ASSERT_EQ(block.glyphs.size(), 4u);
  // "AB CD" is 100 wide against a wrap of 50, so it breaks at the blank. "C" is the third glyph
  // placed and begins the second line at 0.
  EXPECT_EQ(block.glyphs[2], (PlacedGlyph{U'C', 0, 53}));
}

TEST(LayOutTextGlyphs, MissingGlyphIsLeftOutWithOneLogLine) {
  const FakeFont font;
  br::test::LogCapture log;
  const std::vector<std::string>& lines = log.lines();
  const TextBlock block = lay_out_text(font, "A#B", 0, separation);
  // Two more missing glyphs in a second call, and still the count below is one: a character is
  // reported once, not each time it is met.
  lay_out_text(font, "##", 0, separation);
  ASSERT_EQ(block.glyphs.size(), 2u);
  EXPECT_DOUBLE_EQ(block.glyphs[1].x, 20) << "no gap where the glyph is missing";
  EXPECT_DOUBLE_EQ(block.width, 40);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("U+0023"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace br::text
