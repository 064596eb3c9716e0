/*
 * Loads real font files into glyph atlases and checks that the boxes, metrics and pixels agree
 * with each other. Most tests share one font at line height 53, loaded on first use; those about
 * size, fallbacks or bad input load their own. Letters of ten locales go through lay_out_text and
 * are then looked up again in the atlas, so a letter must be both placed and really drawn. Log
 * lines are captured to show when the font code reports something and when it stays silent.
 */
#include "platform/text/glyph_font.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "font_paths.h"
#include "platform/core/log.h"
#include "platform/text/text_layout.h"
#include "platform/text/utf8.h"

namespace br::text {
namespace {

using test_fonts::font_path;

const GlyphFont& text_font() {
  static const std::unique_ptr<GlyphFont> font = GlyphFont::load(font_path("Comfortaa-Bold.ttf"), 53);
  return *font;
}

TEST(GlyphFont, LoadsAnAtlasOfTheCoverage) {
  const GlyphFont& font = text_font();
  EXPECT_DOUBLE_EQ(font.line_height(), 53);
  EXPECT_EQ(font.atlas_width(), 1024);
  // A power of two shares no bit with the number below it: 1024 & 1023 is 0, while 1536 & 1535 is
  // 1024.
  EXPECT_EQ(font.atlas_height() & (font.atlas_height() - 1), 0) << "a power of two";
  EXPECT_EQ(font.atlas_rgba().size(), static_cast<std::size_t>(font.atlas_width()) * font.atlas_height() * 4);
  EXPECT_EQ(font.fallback_glyphs(), 0);
}

struct LocaleCase {
  const char* locale;
  std::string letters;
};

class GlyphFontLocale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(GlyphFontLocale, EveryLetterMeasuresAndDraws) {
  const GlyphFont& font = text_font();
  // The capture has to exist before the layout runs, or a report of a missing glyph would go
  // unseen. The reference below is a live view, so it shows lines logged after it was taken.
  br::test::LogCapture log;
  const std::vector<std::string>& lines = log.lines();
  const TextBlock block = lay_out_text(font, GetParam().letters, 0, 53);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(lines.empty()) << lines.front();
  const std::u32string letters = decode_utf8(GetParam().letters);
  // The locale strings hold no blanks, and a missing glyph is left out of the block, so equal
  // counts mean that every letter was placed.
  ASSERT_EQ(block.glyphs.size(), letters.size());
  for (const char32_t c : letters) {
    const GlyphBox* box = font.glyph(c);
    ASSERT_NE(box, nullptr) << static_cast<unsigned>(c);
    EXPECT_GT(box->advance, 0) << static_cast<unsigned>(c);
    ASSERT_GT(box->width, 0) << static_cast<unsigned>(c);
    ASSERT_GT(box->height, 0) << static_cast<unsigned>(c);
    int ink = 0;
    for (int y = box->atlas_y; y < box->atlas_y + box->height; ++y) {
      for (int x = box->atlas_x; x < box->atlas_x + box->width; ++x) {
        // Four bytes a pixel, with coverage in the fourth. The row is widened to size_t before the
        // multiplication, so the offset is not computed in int.
        ink = std::max<int>(ink, font.atlas_rgba()[(static_cast<std::size_t>(y) * font.atlas_width() + x) * 4 + 3]);
      }
    }
    // At least one fully covered pixel shows that the box points at a drawn letter and not at an
    // empty patch of the atlas.
    EXPECT_EQ(ink, 255) << static_cast<unsigned>(c);
  }
}

// Only the English case adds this alphabet. The others list just their own letters and signs, and
// the Ukrainian case only what the Russian one lacks.
const std::string latin = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

INSTANTIATE_TEST_SUITE_P(
    TenLocales, GlyphFontLocale,
    ::testing::Values(LocaleCase{"en", latin + ".,:;!?'\"-()%+/&"}, LocaleCase{"de", "ÄÖÜäöüßẞ„“"},
                      LocaleCase{"es", "ÁÉÍÑÓÚÜáéíñóúü¡¿«»"}, LocaleCase{"fr", "ÀÂÆÇÈÉÊËÎÏÔŒÙÛÜŸàâæçèéêëîïôœùûüÿ«»’"},
                      LocaleCase{"it", "ÀÈÉÌÍÎÒÓÙÚàèéìíîòóùú"}, LocaleCase{"pl", "ĄĆĘŁŃÓŚŹŻąćęłńóśźż"},
                      LocaleCase{"pt", "ÁÂÃÀÇÉÊÍÓÔÕÚáâãàçéêíóôõú"}, LocaleCase{"tr", "ÇĞİÖŞÜçğıöşü"},
                      LocaleCase{"ru", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя№"},
                      LocaleCase{"uk", "ҐЄІЇґєії’—…"}),
    [](const auto& info) { return std::string(info.param.locale); });

TEST(GlyphFont, GlyphsSitOnTheBaseline) {
  const GlyphFont& font = text_font();
  const GlyphBox* a = font.glyph(U'A');
  const GlyphBox* g = font.glyph(U'g');
  const GlyphBox* ring = font.glyph(U'Å');
  ASSERT_TRUE(a && g && ring);
  // offset_y counts down from the top of the line, so offset_y + height is the glyph's bottom
  // edge. For a letter that stands on the baseline this equals the ascent, give or take a pixel of
  // soft edge.
  EXPECT_NEAR(a->offset_y + a->height, font.ascent(), 1.0);
  EXPECT_NEAR(ring->offset_y + ring->height, font.ascent(), 1.0);
  EXPECT_LT(ring->offset_y, a->offset_y) << "the ring rises above the capital";
  EXPECT_GT(g->offset_y + g->height, font.ascent() + 5) << "the descender goes below";
}

TEST(GlyphFont, AtlasBoxesLieInsideAndApart) {
  const GlyphFont& font = text_font();
  std::vector<const GlyphBox*> boxes;
  for (const char32_t c : glyph_font_coverage()) {
    const GlyphBox* b = font.glyph(c);
    // Characters without a glyph and blanks without ink take no room in the atlas, so there is no
    // box to compare.
    if (b == nullptr || b->width == 0) continue;
    ASSERT_GE(b->atlas_x, 0);
    ASSERT_GE(b->atlas_y, 0);
    ASSERT_LE(b->atlas_x + b->width, font.atlas_width());
    ASSERT_LE(b->atlas_y + b->height, font.atlas_height());
    boxes.push_back(b);
  }
  // Guards the pair check below from passing merely because few boxes were gathered.
  ASSERT_GT(boxes.size(), 400u);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t k = i + 1; k < boxes.size(); ++k) {
      const GlyphBox& p = *boxes[i];
      const GlyphBox& q = *boxes[k];
      // The strict comparison demands a free pixel between boxes. A box at x 0 of width 10 covers
      // columns 0 to 9: a neighbour at 10 counts as touching, one at 11 does not. Being apart
      // along one axis is enough.
      const bool apart = p.atlas_x + p.width < q.atlas_x || q.atlas_x + q.width < p.atlas_x ||
                         p.atlas_y + p.height < q.atlas_y || q.atlas_y + q.height < p.atlas_y;
      ASSERT_TRUE(apart) << "boxes " << i << " and " << k << " touch";
    }
  }
}

TEST(GlyphFont, LineHeightScalesTheGlyphs) {
  const auto small = GlyphFont::load(font_path("Comfortaa-Bold.ttf"), 26.5);
  ASSERT_TRUE(small);
  // 26.5 is half of 53. Doubling the small advance doubles its rounding error too, hence the
  // tolerance of two pixels.
  EXPECT_NEAR(small->advance(U'W') * 2, text_font().advance(U'W'), 2.0);
}

TEST(GlyphFont, GlyphTheFileLacksComesFromAFallback) {
  const char32_t lacking = 0x0149;  // "ŉ": in the coverage, not in Comfortaa
  // The shared font has no fallbacks, so this shows the gap that the fallback has to fill below.
  EXPECT_FALSE(text_font().has_glyph(lacking));
  const auto font = GlyphFont::load(font_path("Comfortaa-Bold.ttf"), 53, {font_path("DejaVuSans-Bold.ttf")});
  ASSERT_TRUE(font);
  EXPECT_TRUE(font->has_glyph(lacking));
  EXPECT_GE(font->fallback_glyphs(), 1);
  // An exact comparison: a fallback may fill gaps but must not replace or rescale a glyph that the
  // main file holds.
  EXPECT_EQ(font->advance(U'A'), text_font().advance(U'A')) << "its own glyphs stay";
}

TEST(GlyphFont, LargestLineHeightKeepsEveryGlyphInsideTheAtlas) {
  // The limit itself must load; the bad input test shows that one more is refused.
  const auto font = GlyphFont::load(font_path("Comfortaa-Bold.ttf"), kMaxGlyphLineHeight);
  ASSERT_TRUE(font);
  for (const char32_t c : glyph_font_coverage()) {
    const GlyphBox* box = font->glyph(c);
    if (box == nullptr) continue;
    EXPECT_LE(box->atlas_x + box->width, font->atlas_width()) << static_cast<unsigned>(c);
    EXPECT_LE(box->atlas_y + box->height, font->atlas_height()) << static_cast<unsigned>(c);
  }
}

TEST(GlyphFont, BadInputGivesNoFontAndOneLogLine) {
  const std::filesystem::path corrupt = std::filesystem::temp_directory_path() / "br_text_corrupt.ttf";
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // load reads it.
  std::ofstream(corrupt) << "not a font at all";
  struct Case {
    std::string path;
    double line_height;
  };
  for (const Case& c : {Case{"/nonexistent/font.ttf", 53}, Case{corrupt.string(), 53},
                        Case{font_path("Comfortaa-Bold.ttf"), 0}, Case{font_path("Comfortaa-Bold.ttf"), -4},
                        // Glyphs of these would be wider than an atlas row.
                        Case{font_path("Comfortaa-Bold.ttf"), kMaxGlyphLineHeight + 1},
                        Case{font_path("Comfortaa-Bold.ttf"), std::numeric_limits<double>::infinity()}}) {
    // A new capture for each case, so that the count below covers this case's report alone.
    br::test::LogCapture log;
    const std::vector<std::string>& lines = log.lines();
    // The checks in this loop are EXPECT and not ASSERT: a failing case must not return before the
    // temporary file is removed.
    EXPECT_EQ(GlyphFont::load(c.path, c.line_height), nullptr) << c.path;
    EXPECT_EQ(lines.size(), 1u) << c.path;
  }
  std::filesystem::remove(corrupt);
}

}  // namespace
}  // namespace br::text
