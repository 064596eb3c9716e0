// The font set: the game's font indices and the one font they share.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "text_fakes.h"

namespace br::ui::test {
namespace {

using FontSetTest = br::test::HeadlessTest;

TEST_F(FontSetTest, BothIndicesShareTheOneLoadedFontUntilOneIsReplaced) {
  FontSet set;
  GameFont& text = set.font(font_text);
  EXPECT_EQ(&set.font(font_numbers), &text) << "one face at one size: one glyph atlas, loaded once";
  EXPECT_EQ(&set.font(7), &text) << "any other index is the text font";

  std::vector<FontDraw> draws;
  set.set_font(font_numbers, std::make_unique<FakeFont>(&draws));
  EXPECT_NE(&set.font(font_numbers), &text);
  EXPECT_EQ(&set.font(font_text), &text) << "replacing one index leaves the other's font";
}

}  // namespace
}  // namespace br::ui::test
