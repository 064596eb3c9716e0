/*
 * Draws strings with real font files and checks both the layout (lines, runs, faces) and the
 * pixels that come out of it. Most tests ask one shared rasteriser for lay_out and render with the
 * same arguments, then use the positions from the first to find the ink in the second. Tests that
 * close faces, or need other fonts, build their own instance, so the shared one keeps its state.
 * Scripts that read right to left, wrapping, alignment, underlines and missing glyphs are each
 * covered, and unusable input must end in a blank picture.
 */
#include "platform/text/rasteriser.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "font_paths.h"
#include "platform/core/log.h"
#include "platform/text/style.h"

namespace br::text {
namespace {

using test_fonts::font_dir;
using test_fonts::font_path;

// A style is one number: the flags plus an alignment code of 0 for left, 1 for right or 2 for
// centre. Bold alone is thus already bold and left, and tests add a code or style_underline to it.
constexpr int bold_left = style_bold;

// Built on first use and then kept, so what it has opened or already reported carries over from
// one test to the next.
Rasteriser& shipped() {
  static Rasteriser r(default_faces(font_dir()));
  return r;
}

// A chain of DejaVu Sans alone: Arabic letters and digits then come from one face, so a digit
// run draws the same pixels wherever it stands.
Rasteriser& dejavu_only() {
  static Rasteriser r(std::vector<FaceFiles>{{font_path("DejaVuSans.ttf"), font_path("DejaVuSans-Bold.ttf"), {}}});
  return r;
}

// Ink columns [first, last] of the rows [top, bottom); first > last when there is none.
std::pair<int, int> ink_columns(const Picture& p, int top, int bottom) {
  // These start values make an empty search return first > last, with last at -1, which the
  // callers rely on.
  int first = p.width, last = -1;
  // The rows are cut to the picture, so a caller may ask for a band that runs past its edge.
  for (int y = std::max(top, 0); y < std::min(bottom, p.height); ++y) {
    for (int x = 0; x < p.width; ++x) {
      if (p.alpha(x, y) > 0) first = std::min(first, x), last = std::max(last, x);
    }
  }
  return {first, last};
}

bool same_columns(const Picture& big, const Picture& small, int x0) {
  // Rows are compared at the same height, so the heights must agree. The width check keeps the
  // reads below inside the big picture.
  if (big.height != small.height || x0 + small.width > big.width) return false;
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      if (big.alpha(x0 + x, y) != small.alpha(x, y)) return false;
    }
  }
  return true;
}

void expect_blank(const Picture& p) {
  EXPECT_EQ(p.width, 1);
  EXPECT_EQ(p.height, 1);
  // A failed ASSERT leaves only this helper and the calling test goes on. Here it keeps alpha from
  // reading a pixel that is not there.
  ASSERT_EQ(p.rgba.size(), 4u);
  EXPECT_EQ(p.alpha(0, 0), 0);
  EXPECT_TRUE(p.ink.empty);
  // The right edge is otherwise the last inked column itself, so a zero difference alone could
  // also mean one column of ink. The empty flag tells the two apart.
  EXPECT_EQ(p.ink.right - p.ink.left, 0);
}

TEST(Rasteriser, OpensTheShippedFonts) { ASSERT_TRUE(shipped().ready()); }

struct BlankCase {
  const char* name;
  std::string text;
  double letter_size;
};

class RasteriserBlank : public ::testing::TestWithParam<BlankCase> {};

// Text with nothing to draw and sizes that are not positive numbers end alike: in a 1 × 1 picture,
// not one without pixels.
TEST_P(RasteriserBlank, GivesOneTransparentPixel) {
  expect_blank(shipped().render(GetParam().text, GetParam().letter_size, bold_left, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RasteriserBlank,
    ::testing::Values(BlankCase{"empty", "", 45}, BlankCase{"blanks", "   ", 45},
                      BlankCase{"newlines_and_tabs", " \n\t\r\n", 45}, BlankCase{"bidi_marks_only", "\u200F\u200E", 45},
                      BlankCase{"malformed_bytes", "\xFF\xFE", 45}, BlankCase{"letter_size_zero", "abc", 0},
                      BlankCase{"letter_size_negative", "abc", -3},
                      BlankCase{"letter_size_nan", "abc", std::numeric_limits<double>::quiet_NaN()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Rasteriser, PixelsAreWhiteWithCoverageInAlpha) {
  const Picture p = shipped().render("Ab", 45, bold_left, 0);
  ASSERT_EQ(p.rgba.size(), static_cast<std::size_t>(p.width) * p.height * 4);
  ASSERT_FALSE(p.ink.empty);
  bool opaque = false;
  for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
    // The colour is white even where alpha is 0, so only the alpha byte tells where the ink is.
    ASSERT_EQ(p.rgba[i], 255);
    ASSERT_EQ(p.rgba[i + 1], 255);
    ASSERT_EQ(p.rgba[i + 2], 255);
    opaque = opaque || p.rgba[i + 3] == 255;
  }
  EXPECT_TRUE(opaque);
  // The ink box is tight: every edge row and column holds ink.
  EXPECT_GT(ink_columns(p, p.ink.top, p.ink.top + 1).second, -1);
  EXPECT_GT(ink_columns(p, p.ink.bottom, p.ink.bottom + 1).second, -1);
  // Both ends are inclusive: ink.left and ink.right are the outermost columns that hold ink.
  EXPECT_EQ(ink_columns(p, 0, p.height), std::make_pair(p.ink.left, p.ink.right));
}

TEST(Rasteriser, LetterSizeIsTheLinePitch) {
  const TextLayout one = shipped().lay_out("Ab", 45, bold_left, 0);
  const TextLayout two = shipped().lay_out("Ab\nCd", 45, bold_left, 0);
  EXPECT_EQ(one.line_pitch, 45);
  // The size asked for is the distance between lines, not the point size. At 45 points the face
  // would advance 53 pixels, so the point size is scaled down: 45 × 45 / 53 is 38.2, taken as 38.
  EXPECT_EQ(one.point_size, 38) << "DejaVu Sans skips 53 px a line at 45 pt";
  ASSERT_EQ(two.lines.size(), 2u);
  EXPECT_EQ(two.lines[1].baseline - two.lines[0].baseline, 45);
  EXPECT_EQ(two.height - one.height, 45);
  // 44.6 becomes 45 before anything is laid out, so line distances stay whole pixels.
  EXPECT_EQ(shipped().lay_out("Ab", 44.6, bold_left, 0).line_pitch, 45) << "the size is rounded";
}

TEST(Rasteriser, ArabicWithDigitsKeepsTheDigitsInReadingOrder) {
  // "النتيجة 123": the number stands left of the words and reads 1, 2, 3.
  const TextLayout layout = shipped().lay_out("\u0627\u0644\u0646\u062A\u064A\u062C\u0629 123", 45, bold_left, 0);
  ASSERT_EQ(layout.lines.size(), 1u);
  const auto& runs = layout.lines[0].runs;
  ASSERT_GE(runs.size(), 2u);
  // Runs are stored from left to right as they appear, while the text inside a run stays in
  // reading order. The number comes last in the string but first on the line.
  EXPECT_EQ(runs.front().text, "123");
  EXPECT_FALSE(runs.front().right_to_left);
  EXPECT_TRUE(runs.back().right_to_left);
  // The face is an index into the chain of fonts, where 0 is the first choice.
  EXPECT_EQ(runs.back().face, 1) << "Arabic script draws with Noto Sans Arabic";
  EXPECT_LT(runs.front().x, runs.back().x);
}

TEST(Rasteriser, PersianWithPersianDigitsKeepsTheDigitsInReadingOrder) {
  // "امتیاز ۴۵": Persian digits also read left to right.
  const TextLayout layout = shipped().lay_out("\u0627\u0645\u062A\u06CC\u0627\u0632 \u06F4\u06F5", 45, bold_left, 0);
  ASSERT_EQ(layout.lines.size(), 1u);
  const auto& runs = layout.lines[0].runs;
  ASSERT_GE(runs.size(), 2u);
  EXPECT_EQ(runs.front().text, "\u06F4\u06F5");
  EXPECT_FALSE(runs.front().right_to_left);
}

TEST(Rasteriser, ArabicDigitPixelsMatchTheNumberDrawnAlone) {
  Rasteriser& r = dejavu_only();
  ASSERT_TRUE(r.ready());
  const Picture mixed = r.render("\u0628\u0627\u0628 123", 45, bold_left, 0);  // "باب 123"
  const Picture number = r.render("123", 45, bold_left, 0);
  const Picture reversed = r.render("321", 45, bold_left, 0);
  // Column 0 is the right place to compare because the number stands at the left end of the line.
  // The reversed number below must differ, which shows that the comparison can tell the two orders
  // apart.
  EXPECT_TRUE(same_columns(mixed, number, 0)) << "the number leads the line, unreversed";
  EXPECT_FALSE(same_columns(mixed, reversed, 0));
}

// Lines have to be broken in reading order and only then reordered for display. Reordering the
// whole text first would put its last words on the first line.
TEST(Rasteriser, WrappedArabicKeepsItsFirstWordsOnTheFirstLine) {
  // "واحد اثنان ثلاثة أربعة" wrapped narrow: lines follow the reading order.
  const std::string first = "\u0648\u0627\u062D\u062F";
  const TextLayout layout = shipped().lay_out(
      first + " \u0627\u062B\u0646\u0627\u0646 \u062B\u0644\u0627\u062B\u0629 \u0623\u0631\u0628\u0639\u0629", 45,
      bold_left + 1, 150);
  ASSERT_GE(layout.lines.size(), 2u);
  std::string line0;
  // Runs may split the line anywhere, so their texts are joined before the search.
  for (const LaidRun& run : layout.lines[0].runs) line0 += run.text;
  EXPECT_NE(line0.find(first), std::string::npos) << line0;
}

struct AlignCase {
  const char* name;
  int code;
  Align align;
};

class RasteriserAlign : public ::testing::TestWithParam<AlignCase> {};

TEST_P(RasteriserAlign, PlacesTheShortLine) {
  const int style = bold_left + GetParam().code;
  const std::string text = "II\nWWWWWWWW";
  const TextLayout layout = shipped().lay_out(text, 45, style, 0);
  const Picture p = shipped().render(text, 45, style, 0);
  ASSERT_EQ(layout.lines.size(), 2u);
  const LaidLine& shorter = layout.lines[0];
  const int spare = layout.width - shorter.width;
  // Enough spare room that left, centre and right cannot be mistaken for one another in the ink
  // checks below.
  ASSERT_GT(spare, 100);
  // Centring halves the spare width in whole pixels, so an odd spare pixel goes to the right of
  // the line.
  const int expected_x = GetParam().align == Align::left ? 0 : GetParam().align == Align::right ? spare : spare / 2;
  EXPECT_EQ(shorter.x, expected_x);
  EXPECT_EQ(layout.lines[1].x, 0) << "the widest line fills the picture";

  // The rows down to the first baseline hold only the short line, so the wide one cannot affect
  // the result.
  const auto [first, last] = ink_columns(p, 0, shorter.baseline + 1);
  ASSERT_LE(first, last);
  const double ink_centre = (first + last) / 2.0;
  switch (GetParam().align) {
    case Align::left:
      EXPECT_LT(last, p.width / 4);
      break;
    case Align::right:
      EXPECT_GT(first, p.width * 3 / 4);
      break;
    case Align::centre:
      // Three pixels allow for the blank margins inside the glyphs and for rounding.
      EXPECT_NEAR(ink_centre, p.width / 2.0, 3.0);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RasteriserAlign,
                         ::testing::Values(AlignCase{"left", 0, Align::left}, AlignCase{"right", 1, Align::right},
                                           AlignCase{"centre", 2, Align::centre}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rasteriser, WrapWidthHolds) {
  const std::string text = "one two three four five six seven eight nine ten";
  const TextLayout unwrapped = shipped().lay_out(text, 45, bold_left, 0);
  ASSERT_EQ(unwrapped.lines.size(), 1u);
  ASSERT_GT(unwrapped.width, 600);
  for (const double wrap : {200.0, 350.0}) {
    const TextLayout layout = shipped().lay_out(text, 45, bold_left, wrap);
    const Picture p = shipped().render(text, 45, bold_left, wrap);
    EXPECT_GT(layout.lines.size(), 1u) << wrap;
    for (const LaidLine& line : layout.lines) EXPECT_LE(line.width, wrap);
    EXPECT_LE(p.width, wrap);
    EXPECT_EQ(p.height, layout.height);
    // From the top of the first line to the bottom of the last there is at least one pitch for
    // each line after the first. Three lines must ink more than 90 rows, so lines that were laid
    // out but not drawn would show.
    EXPECT_GT(p.ink.bottom - p.ink.top, 45 * static_cast<int>(layout.lines.size() - 1));
  }
  EXPECT_EQ(shipped().lay_out(text, 45, bold_left, -10).lines.size(), 1u) << "negative is no wrap";
}

TEST(Rasteriser, OverWideWordStaysWhole) {
  const TextLayout layout = shipped().lay_out("a Extraordinarily b", 45, bold_left, 60);
  // The long word gets a line of its own between "a" and "b". Text breaks only at blanks, so that
  // line may exceed the wrap width.
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_GT(layout.lines[1].width, 60);
  EXPECT_EQ(layout.lines[1].runs.front().text, "Extraordinarily");
}

TEST(Rasteriser, UnderlineDrawsAFullRowBelowEachLine) {
  const std::string text = "ace\nace";
  const Picture plain = shipped().render(text, 45, bold_left, 0);
  const Picture underlined = shipped().render(text, 45, bold_left + style_underline, 0);
  const TextLayout layout = shipped().lay_out(text, 45, bold_left + style_underline, 0);
  for (const LaidLine& line : layout.lines) {
    int best = 0;
    for (int y = line.baseline; y < line.baseline + 8; ++y) {
      int inked = 0;
      // Counts fully opaque pixels, since each true comparison adds one. A row as wide as the line
      // can only be the underline, because letters leave gaps.
      for (int x = 0; x < underlined.width; ++x) inked += underlined.alpha(x, y) == 255;
      best = std::max(best, inked);
    }
    EXPECT_EQ(best, line.width);
  }
  // The control without an underline. It starts two rows below the baseline because round letters
  // dip slightly under it.
  const auto [first, last] = ink_columns(plain, layout.lines[0].baseline + 2, layout.lines[0].baseline + 8);
  EXPECT_GT(first, last) << "no ink under \"ace\" without the underline";
}

TEST(Rasteriser, LatinAndCyrillicDrawWithTheFirstFace) {
  for (const char* text : {"Zażółć gęślą", "Привіт, ґанок!", "Straße ğış"}) {
    const TextLayout layout = shipped().lay_out(text, 45, bold_left, 0);
    ASSERT_EQ(layout.lines.size(), 1u);
    for (const LaidRun& run : layout.lines[0].runs) EXPECT_EQ(run.face, 0) << text;
  }
}

TEST(Rasteriser, GlyphNoFontHoldsIsLeftOutWithOneLogLine) {
  const Picture without = shipped().render("ab", 45, bold_left, 0);  // opens the faces first
  br::test::LogCapture log;
  const std::vector<std::string>& lines = log.lines();
  const Picture with = shipped().render("a\U0010FFFDb", 45, bold_left, 0);
  // The same character a second time must add no line. The report is made once and remembered, so
  // no earlier test may draw this character with the shared rasteriser.
  shipped().render("\U0010FFFD", 45, bold_left, 0);
  EXPECT_EQ(with.width, without.width);
  // Equal pixels show that the missing glyph leaves neither a gap nor a placeholder box.
  EXPECT_EQ(with.rgba, without.rgba);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("U+10FFFD"), std::string::npos) << lines[0];
}

TEST(Rasteriser, KeepsTheFacesOfTheEightSizesUsedLastAndOpensThemAgainOnceClosed) {
  // An instance of its own, so that closing faces does not disturb the shared one.
  Rasteriser r(std::vector<FaceFiles>{{font_path("DejaVuSans.ttf"), font_path("DejaVuSans-Bold.ttf"), {}}});
  const Picture before = r.render("Ab", 45, bold_left, 0);
  // Sizes 10 to 28 in steps of two are ten sizes, eleven with the 45 before them, so the limit of
  // eight is really passed.
  for (double size = 10; size < 30; size += 2) r.render("Ab", size, 0, 0);
  EXPECT_EQ(r.open_sizes(), 8u) << "a few sizes' faces stay open, never every size drawn";
  r.close_faces();
  EXPECT_EQ(r.open_sizes(), 0u);
  const Picture after = r.render("Ab", 45, bold_left, 0);
  EXPECT_EQ(r.open_sizes(), 1u);
  // Closing frees the faces but not the knowledge of which files to open, so the next render
  // starts again by itself.
  EXPECT_EQ(after.rgba, before.rgba) << "faces opened again draw the same";
}

TEST(Rasteriser, MissingFirstFaceGivesBlankPictures) {
  // The capture starts before the rasteriser exists, so it sees the report whether the files are
  // opened in the constructor or later. ready and render together may log only one line.
  br::test::LogCapture log;
  const std::vector<std::string>& lines = log.lines();
  Rasteriser r(std::vector<FaceFiles>{{"/nonexistent/font.ttf", "", {}}});
  EXPECT_FALSE(r.ready());
  expect_blank(r.render("abc", 45, bold_left, 0));
  EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace br::text
