/*
 * Checks a set of small helpers for numbers, text, dates, colours, JSON arrays, grid places,
 * random draws and depths. Most tests run a table of inputs with their expected results through
 * one function and print the failing input. The tests that need prompts or entities create a
 * Headless run of their own, which must exist before anything is created or asked. The random test
 * uses a fixed seed, so its draws repeat from run to run.
 */
#include "runtime/further_utilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/core/state_store.h"
#include "platform/engine/random.h"
#include "support/headless.h"

namespace {

using namespace br::runtime;
using nlohmann::json;

class utility_thing : public br::engine::Entity {
  BR_ENTITY_TYPE(utility_thing, br::engine::Entity)
};

TEST(FurtherUtilities, NumberPromptAnswersReadAsTheirDigitsAndDecimals) {
  struct Case {
    const char* answer;
    double value;
  };
  // A comma alone acts as the decimal mark, so "3,14" is 3.14, but in "1,000.5" the dot is the
  // mark and the comma is dropped. A minus counts only at the front, so "7-" is 7. Text without
  // digits reads as 0.
  const Case cases[] = {{"-12.5", -12.5}, {"3,14", 3.14},      {"1.2.3", 0.123}, {"abc", 0},      {"", 0},
                        {"42", 42},       {"1,000.5", 1000.5}, {"7-", 7},        {"-0.25", -0.25}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(parse_input_float(c.answer), c.value) << c.answer;
  // Four hundred digits would overflow to infinity: it reads as 0.
  EXPECT_EQ(parse_input_float(std::string(400, '9')), 0);
}

TEST(FurtherUtilities, NumberPromptReadsTheTypedAnswerOrTheDefaultWhenCancelled) {
  br::test::Headless h;
  auto& prompts = h.session().stand_ins().prompts;
  prompts.answer_next({true, "2,5"});
  EXPECT_DOUBLE_EQ(get_input_float("Speed?", "1"), 2.5);
  prompts.answer_next({false, ""});
  // After a cancel the default text is read as a number in place of the answer.
  EXPECT_DOUBLE_EQ(get_input_float("Speed?", "1.75"), 1.75);
  ASSERT_EQ(prompts.asked().size(), 2u);
  EXPECT_EQ(prompts.asked()[0].caption, "Speed?");
}

TEST(FurtherUtilities, DatesFormatWithPaddedAndUnpaddedTokens) {
  const DateTime when{2001, 3, 5, 7, 4, 9};
  struct Case {
    const char* format;
    const char* text;
  };
  // A doubled letter pads to two digits and a single one does not: month 3 is 03 for %MM and 3 for
  // %M. The longer token has to be matched first, or %MM would leave a stray M. Letters without a
  // percent sign stay as they are.
  const Case cases[] = {{"%YYYY-%MM-%DD %HH:%NN:%SS", "2001-03-05 07:04:09"},
                        {"%D.%M.%YYYY %H h", "5.3.2001 7 h"},
                        {"%MM/%M %DD/%D", "03/3 05/5"},
                        {"no tokens", "no tokens"}};
  for (const Case& c : cases) EXPECT_EQ(time_formatting(when, c.format), c.text) << c.format;
  EXPECT_EQ(time_formatting(DateTime{1999, 12, 31, 23, 59, 58}), "1999-12-31 23:59:58");
}

TEST(FurtherUtilities, ColoursBecomeBlueFirstHexTexts) {
  struct Case {
    double r, g, b;
    const char* text;
  };
  // Blue comes first: 255, 128, 0 becomes 00 for blue, 80 for green and FF for red. A channel
  // below 0 or above 255, even by a half, gives "-1" for the whole colour.
  const Case cases[] = {{255, 128, 0, "$0080FF"}, {0, 0, 0, "$000000"}, {1, 2, 3, "$030201"},
                        {256, 0, 0, "-1"},        {0, -1, 0, "-1"},     {0, 0, 255.5, "-1"}};
  for (const Case& c : cases) EXPECT_EQ(convertRGBtoHex(c.r, c.g, c.b), c.text);
  EXPECT_EQ(decToHexa(0), "00");
  EXPECT_EQ(decToHexa(171), "AB");
}

TEST(FurtherUtilities, RemovingValuesKeepsTheRestOrGivesNothing) {
  const json array = {1, 2, 1};
  EXPECT_EQ(array_remVals(array, {}), array);
  EXPECT_EQ(array_remVals(array, {1}), json({2}));
  EXPECT_EQ(array_remVals(array, {2}), json({1, 1}));
  // When no value is left the result is nullopt and not an empty array, so callers must check
  // before they use it. An array that was empty from the start gives the same.
  EXPECT_EQ(array_remVals(array, {1, 2}), std::nullopt);
  EXPECT_EQ(array_remVals(json::array(), {1}), std::nullopt);
  EXPECT_EQ(array_remVals(json{"a", 3, "b"}, {"a", 7}), json({3, "b"}));
}

TEST(FurtherUtilities, WrapFollowsItsRemainderRule) {
  struct Case {
    double v, max, result;
  };
  // The remainder is taken by max + 1, so max itself is kept: 5 with max 2 leaves 2, and 7.5 with
  // max 4 leaves 2.5. A negative remainder is added to max, so -1 gives 2 - 1 = 1 and -3, with no
  // remainder, gives 2.
  const Case cases[] = {{5, 2, 2}, {3, 2, 0}, {2, 2, 2}, {0, 2, 0}, {-1, 2, 1}, {-3, 2, 2}, {-4, 2, 1}, {7.5, 4, 2.5}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(wrap(c.v, c.max), c.result) << c.v << " " << c.max;
}

TEST(FurtherUtilities, TextHelpers) {
  EXPECT_EQ(text_write_lines(json{"a", 2, "c"}), "a\r\n2\r\nc\r\n");
  EXPECT_EQ(text_write_lines(json::array()), "");
  EXPECT_EQ(string_escape("say \"hi\"\n\t'x'\\\r"), "say \\\"hi\\\"\\n\\t\\'x\\'\\\\\\r");
  EXPECT_EQ(string_pad_right(7, 3, "0"), "700");
  // The pad is added whole until the length is reached: "ab" grows to 4 and then to 6 characters,
  // one more than asked for.
  EXPECT_EQ(string_pad_right("ab", 5, "xy"), "abxyxy");  // a long pad overshoots
  EXPECT_EQ(string_pad_right("abc", 5, ""), "abc");      // an empty pad cannot loop forever
  // Characters, not bytes.
  EXPECT_EQ(string_pad_right("\u00e9t\u00e9", 5, "."), "\u00e9t\u00e9..");
  // The dot takes two bytes but counts as one character, so two of them are needed to reach four.
  EXPECT_EQ(string_pad_right("ab", 4, "\u00b7"), "ab\u00b7\u00b7");
  EXPECT_EQ(string_pad_right("ab", 3, "\x80"), "ab\x80") << "a stray byte pads once per count";
  EXPECT_EQ(create_array_from_args(1, "two", 3.5), json({1, "two", 3.5}));
  EXPECT_EQ(create_array_from_args(), json::array());
}

TEST(FurtherUtilities, SmallMaths) {
  EXPECT_EQ(lecf(2, 4, 1), 0);
  EXPECT_EQ(lecf(2, 4, 5), 1);
  // Inside the range the result is the share of the way along it: (3 - 2) / (4 - 2) = 0.5. Values
  // outside are held at 0 or 1.
  EXPECT_DOUBLE_EQ(lecf(2, 4, 3), 0.5);
  EXPECT_EQ(lecf(3, 3, 3), 0);  // an empty range divides by nothing
  // The corners may come in either order, and a point on the edge, as in the next check, is
  // inside.
  EXPECT_TRUE(_point_in_rectangle(5, 5, 10, 10, 0, 0));
  EXPECT_TRUE(_point_in_rectangle(10, 0, 10, 10, 0, 0));
  EXPECT_FALSE(_point_in_rectangle(10.5, 5, 0, 0, 10, 10));
}

// Covers the square of side 10 around its position, as a button's image would.
class grid_tile : public br::engine::Entity {
  BR_ENTITY_TYPE(grid_tile, br::engine::Entity)
  bool covers(double px, double py) const override { return std::abs(px - x) <= 5 && std::abs(py - y) <= 5; }
};
class other_tile : public grid_tile {
  BR_ENTITY_TYPE(other_tile, grid_tile)
};

TEST(FurtherUtilities, GridPlaceIsTheFirstPointNoEntityOfTheTypeCovers) {
  br::test::Headless h;
  // Columns 0 and 1 full, column 2 taken down to row 2 by a subtype.
  for (int column = 0; column < 2; ++column)
    for (int row = 0; row < 4; ++row) h.runtime().create<grid_tile>(column * 10, row * 10, 0);
  for (int row = 0; row < 3; ++row) h.runtime().create<other_tile>(20, row * 10, 0);
  const br::engine::TypeId tile = grid_tile::static_type();
  // The search goes down each column before it moves to the next. Columns 0 and 1 are full and
  // column 2 is taken at 0, 10 and 20, so the first free point is 20, 30.
  EXPECT_EQ(place_btn_grid(0, 0, 10, 10, 3, 4, tile), (GridPlace{true, 20, 30})) << "subtypes count";
  EXPECT_EQ(place_btn_grid(0, 0, 10, 10, 2, 4, tile), GridPlace{});
  // Asking for the subtype ignores the plain tiles, and since other_tile stands only in column 2,
  // the very first point is free.
  EXPECT_EQ(place_btn_grid(0, 0, 10, 10, 3, 4, other_tile::static_type()), (GridPlace{true, 0, 0}));
  EXPECT_TRUE(h.runtime().covered_by(tile, 3, 4));
  EXPECT_FALSE(h.runtime().covered_by(tile, 3, 45));
}

TEST(FurtherUtilities, RandomDrawsWithExclusionsNeverLoopForever) {
  br::engine::Random random(7);
  // Many draws are made because a single one could miss an excluded value by luck.
  for (int i = 0; i < 200; ++i) {
    const long long v = irandom_ex(random, 4, {0, 2, 4});
    EXPECT_TRUE(v == 1 || v == 3) << v;
  }
  // With every value from 0 to 2 excluded there is nothing to draw, and -1 says so.
  EXPECT_EQ(irandom_ex(random, 2, {0, 1, 2}), -1);
  EXPECT_EQ(irandom_ex_(random, 1, {0, 1}, 1), 1);
  const auto drawn = irandom_arr(random, 3, 7, 5);
  // Five draws from the five numbers 3 to 7 fill the set only if no number is repeated.
  EXPECT_EQ(std::set<long long>(drawn.begin(), drawn.end()), (std::set<long long>{3, 4, 5, 6, 7}));
  EXPECT_EQ(irandom_arr(random, 0, 1, 5).size(), 2u);  // more than the range holds is cut to it
  EXPECT_TRUE(irandom_arr(random, 0, 9, 0).empty());
}

TEST(FurtherUtilities, MinimumDepthIsInFrontOfEveryVisibleEntity) {
  br::test::Headless h;
  EXPECT_EQ(get_min_depth(h.runtime()), -1);
  h.runtime().create<utility_thing>(0, 0, 5);
  // An entity at depth 5 does not raise the result above -1. One at -40 lowers it to -41, one step
  // in front.
  EXPECT_EQ(get_min_depth(h.runtime()), -1);
  h.runtime().create<utility_thing>(0, 0, -40);
  auto hidden = h.runtime().create<utility_thing>(0, 0, -900);
  // Hidden entities are left out, otherwise the result would be -901.
  hidden.get()->visible = false;
  EXPECT_EQ(get_min_depth(h.runtime()), -41);
}

}  // namespace
