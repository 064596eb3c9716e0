/*
 * Checks how a paragraph is analysed into levels and scripts, cut into runs, and put into visual
 * order. Odd levels run right to left and even ones left to right. The order tests build runs by
 * hand from levels alone; the others start from real text.
 */
#include "platform/text/bidi_runs.h"

#include <gtest/gtest.h>

#include <vector>

namespace br::text {
namespace {

std::vector<Run> runs_of_levels(const std::vector<int>& levels) {
  std::vector<Run> runs;
  // Run i covers only position i, so its begin still identifies it after reordering. Script and
  // face are the same throughout, leaving the level as the only difference.
  for (std::size_t i = 0; i < levels.size(); ++i) runs.push_back(Run{i, i + 1, levels[i], "Zyyy", 0});
  return runs;
}

std::vector<std::size_t> visual_order(const std::vector<int>& levels) {
  std::vector<Run> runs = runs_of_levels(levels);
  order_visually(runs);
  std::vector<std::size_t> order;
  for (const Run& r : runs) order.push_back(r.begin);
  return order;
}

struct OrderCase {
  // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* name;
  std::vector<int> levels;
  std::vector<std::size_t> order;
};

class OrderVisually : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OrderVisually, PutsRunsLeftToRight) { EXPECT_EQ(visual_order(GetParam().levels), GetParam().order); }

// Order comes from reversing stretches, from the highest level down to 1. For 0, 1, 2, 1, 0 the
// lone level 2 stays put, then positions 1 to 3 turn round, giving 0, 3, 2, 1, 4.
INSTANTIATE_TEST_SUITE_P(Cases, OrderVisually,
                         ::testing::Values(OrderCase{"all_left_to_right", {0, 0, 0}, {0, 1, 2}},
                                           OrderCase{"all_right_to_left", {1, 1, 1}, {2, 1, 0}},
                                           OrderCase{"digits_in_arabic_keep_their_place", {1, 2, 1}, {2, 1, 0}},
                                           OrderCase{"two_number_runs_in_arabic", {1, 2, 1, 2}, {3, 2, 1, 0}},
                                           OrderCase{"arabic_inside_latin", {0, 1, 1, 0}, {0, 2, 1, 3}},
                                           OrderCase{
                                               "number_inside_arabic_inside_latin", {0, 1, 2, 1, 0}, {0, 3, 2, 1, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnalyseParagraph, DigitsInsideArabicGetAnEvenLevel) {
  const Paragraph p = analyse_paragraph(U"\u0639\u062F\u062F 123");  // "عدد 123"
  EXPECT_TRUE(p.right_to_left);
  EXPECT_EQ(p.levels[0], 1);
  // Positions 4 to 6 are the digits, after three letters and a space. Level 2 keeps 123 readable
  // from left to right inside the level 1 text.
  for (std::size_t i = 4; i < 7; ++i) EXPECT_EQ(p.levels[i], 2) << i;
  EXPECT_EQ(p.scripts[0], "Arab");
  EXPECT_EQ(p.scripts[5], "Arab") << "digits join the script around them";
}

TEST(AnalyseParagraph, LatinTextIsLeftToRight) {
  // Digits do not set the direction of a paragraph; the first letter does, here the a.
  const Paragraph p = analyse_paragraph(U"12 abc");
  EXPECT_FALSE(p.right_to_left);
  EXPECT_EQ(p.levels, (std::vector<int>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(p.scripts[0], "Latn") << "leading neutrals take the first real script";
}

TEST(LogicalRuns, CutWhereLevelOrFaceChangesAndSkipUndrawable) {
  const Paragraph p = analyse_paragraph(U"\u0639\u062F 12 x");
  //                      faces:       1      1   1 0 0 -1 0
  const std::vector<int> faces{1, 1, 1, 0, 0, -1, 0};
  const std::vector<br::text::Run> runs = logical_runs(p, faces, 0, p.text.size());
  // The runs cover 0 to 3, 3 to 5 and 6 to 7, with the end excluded. The digits and x share face 0
  // but stay apart because position 5 is skipped.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].begin, 0u);
  EXPECT_EQ(runs[0].end, 3u);
  EXPECT_TRUE(runs[0].right_to_left());
  EXPECT_EQ(runs[1].begin, 3u);
  EXPECT_EQ(runs[1].end, 5u);
  EXPECT_FALSE(runs[1].right_to_left());
  EXPECT_EQ(runs[2].begin, 6u) << "the undrawable blank is left out";
}

}  // namespace
}  // namespace br::text
