/*
 * Checks the runtime's helper functions, mostly through small tables of inputs and expected
 * results. The text, search, random and colour helpers are called directly, with fixed seeds where
 * random numbers are drawn, so that runs repeat. The reference helpers are bound to a value first,
 * then the value is changed from outside and through the reference to show that both sides see one
 * storage. Named globals need a state store to exist, and the entity helpers need the runtime of
 * the headless fixture.
 */
#include "runtime/utilities.h"

#include <gtest/gtest.h>

#include "platform/core/state_store.h"
#include "support/headless.h"

namespace {

using br::runtime::safe_real;
using br::runtime::string_format_commas;
using nlohmann::json;

// Characters that do not belong are dropped and the rest is joined: "1,5" gives 15 and "-.5" gives
// -5. Only a small e is an exponent, so "1e3" is 1000 while "1E3" loses its letter and becomes 13.
// A second point after a fraction ends the number, as in "1.2.3". Texts without digits and values
// too large for a double give 0.
TEST(SafeReal, ReadsTextsLeniently) {
  const std::vector<std::pair<std::string, double>> cases = {
      {"10 000", 10000}, {"1,5", 15}, {"--3", -3}, {"3..5", 3.5}, {"1e3", 1000}, {"e5", 5},
      {"abc", 0},        {"", 0},     {"+5", 5},   {"1E3", 13},   {"-", 0},      {"1.2.3", 1.2},
      {"+", 0},          {".", 0},    {"1e", 1},   {"-.5", -5},   {"7", 7},      {"1e999", 0},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_DOUBLE_EQ(safe_real(text), expected) << "'" << text << "'";
  }
}

// Null and arrays count as 0, even an array holding a single number, while booleans become 1 or 0.
TEST(SafeReal, NonTextValues) {
  EXPECT_EQ(safe_real(json()), 0);
  EXPECT_EQ(safe_real(json(true)), 1);
  EXPECT_EQ(safe_real(json(false)), 0);
  EXPECT_EQ(safe_real(json(4.25)), 4.25);
  EXPECT_EQ(safe_real(json::array({1})), 0);
}

// Groups are counted from the right over characters, not digits. The minus sign is a character
// too, so "-100" has four and is split after the sign.
TEST(StringFormatCommas, GroupsCharactersInThrees) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"100", "100"}, {"1000", "1 000"}, {"100000", "100 000"}, {"1234567", "1 234 567"}, {"-100", "- 100"},
      {"", ""},       {"5", "5"},        {"12", "12"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(string_format_commas(text), expected) << text;
}

// The whole pad text is put in front until the length is reached: "5" becomes "ab5", still short
// of 4, then "abab5". Longer input is never cut.
TEST(StringPadLeft, PadsUntilLongEnough) {
  EXPECT_EQ(br::runtime::string_pad_left(7, 2, "0"), "07");
  EXPECT_EQ(br::runtime::string_pad_left(123, 2, "0"), "123");
  EXPECT_EQ(br::runtime::string_pad_left("5", 4, "ab"), "abab5");  // a long pad overshoots
  EXPECT_EQ(br::runtime::string_pad_left("5", 4, ""), "5");        // an empty pad never loops
}

// Tabs and line ends are kept, and they also shield the spaces inside them: in the last case the
// space before the line end stays.
TEST(TrimString, SpacesOnly) {
  EXPECT_EQ(br::runtime::trim_string("  ab c  "), "ab c");
  EXPECT_EQ(br::runtime::trim_string("   "), "");
  EXPECT_EQ(br::runtime::trim_string("\tx \n"), "\tx \n");
}

// The pairs are in ascending key order, as a binary search needs. A key between two entries gives
// one of its neighbours: 24, 25 and 16 all give the value of 20. Keys outside the range give the
// first or last entry.
TEST(BinarySearchClosest, FindsExactOrProbedNeighbour) {
  const std::vector<std::pair<double, std::string>> pairs = {{10, "a"}, {20, "b"}, {30, "c"}};
  const std::vector<std::pair<double, std::string>> cases = {{24, "b"}, {25, "b"}, {30, "c"}, {5, "a"},
                                                             {99, "c"}, {10, "a"}, {16, "b"}};
  for (const auto& [key, expected] : cases) {
    EXPECT_EQ(br::runtime::binary_search_closest(pairs, key), expected) << key;
  }
  // This variant gives the whole pair, so the caller can see which key was matched.
  EXPECT_EQ(br::runtime::binary_search_closest_1(pairs, 24)->first, 20);
  EXPECT_FALSE(br::runtime::binary_search_closest(std::vector<std::pair<double, int>>{}, 3).has_value());
}

// The argument order differs between helpers: array_find takes the array first, array_contains the
// value first. With duplicates the first index counts, so 7 is found at 1.
TEST(Searches, FirstIndexAndArgumentOrder) {
  const std::vector<int> a = {4, 7, 7, 1};
  EXPECT_EQ(br::runtime::array_find(a, 7), 1);
  EXPECT_EQ(br::runtime::array_find(a, 9), -1);
  EXPECT_TRUE(br::runtime::array_contains(1, a));
  EXPECT_FALSE(br::runtime::array_contains(2, a));
  EXPECT_FALSE(br::runtime::equals_to_oneof(5));
  EXPECT_TRUE(br::runtime::equals_to_oneof(5, 1, 5));
  EXPECT_EQ(br::runtime::array_to_list(a), a);
}

// The arguments are the excluded index and the size of the range, so 2 and 3 leave only 0 and 1.
TEST(RandomPicks, IrandomUniqueNeverGivesTheIndex) {
  br::engine::Random random(7);
  int zeros = 0;
  for (int i = 0; i < 2000; ++i) {
    const long long r = br::runtime::irandom_unique(random, 2, 3);
    ASSERT_TRUE(r == 0 || r == 1);
    zeros += r == 0;
  }
  // About half of 2000 draws should be 0. The standard deviation is about 22, so a margin of 120
  // only catches a real bias.
  EXPECT_NEAR(zeros, 1000, 120);
  // A range of one holds nothing but the excluded index, so 0 comes back all the same. An empty
  // range also gives 0, but is logged.
  EXPECT_EQ(br::runtime::irandom_unique(random, 0, 1), 0);
  br::test::LogCapture log;
  EXPECT_EQ(br::runtime::irandom_unique(random, 0, 0), 0);
  EXPECT_TRUE(log.contains("irandom_unique"));
}

// A zero weight leaves no share of the total, so "a" must not come up even once, although it
// stands first in the list.
TEST(RandomPicks, WeightedRandomHonoursZeroWeights) {
  br::engine::Random random(3);
  const std::vector<std::pair<std::string, double>> pairs = {{"a", 0}, {"b", 1}};
  for (int i = 0; i < 200; ++i) ASSERT_EQ(br::runtime::weighted_random(random, pairs), "b");
  br::test::LogCapture log;
  EXPECT_EQ(br::runtime::weighted_random(random, std::vector<std::pair<std::string, double>>{}), "");
}

TEST(ColorBlendExt, EndsMidpointAndClamp) {
  using br::gfx::Colour;
  EXPECT_EQ(br::runtime::color_blend_ext(0, 10, 20, 255, 110, 220, 0), (Colour{0, 10, 20, 255}));
  EXPECT_EQ(br::runtime::color_blend_ext(0, 10, 20, 255, 110, 220, 1), (Colour{255, 110, 220, 255}));
  EXPECT_EQ(br::runtime::color_blend_ext(0, 0, 0, 5, 3, 1, 0.5), (Colour{2, 2, 0, 255}));  // halves to even
  EXPECT_EQ(br::runtime::color_blend_ext(0, 0, 0, 255, 255, 255, 2), (Colour{255, 255, 255, 255}));
}

// Each reference looks its value up at the time of the call. A missing target is not an error: an
// absent map key reads as null, while an index out of range or an unknown global reads as no
// value.
TEST(References, SeeChangesMadeElsewhere) {
  br::core::StateStore states;  // named variables are registered per session
  json map = {{"k", 1}};
  br::runtime::var_ref_map ref(map, "k");
  map["k"] = 5;
  EXPECT_EQ(ref.get(), 5);
  ref.set("x");
  EXPECT_EQ(map["k"], "x");
  EXPECT_TRUE(br::runtime::var_ref_map(map, "none").get().is_null());

  std::vector<double> values = {1, 2};
  br::runtime::var_ref_array<double> element(values, 1);
  element.set(9);
  EXPECT_EQ(values[1], 9);
  EXPECT_FALSE(br::runtime::var_ref_array<double>(values, 5).get().has_value());

  double global = 3;
  // Registration keeps the address and not the value, which is why the assignment below is seen
  // through g. The variable must therefore outlive its use through the name.
  br::runtime::register_global_var("test_global", &global);
  br::runtime::var_ref_global g("test_global");
  global = 4;
  EXPECT_EQ(g.get(), 4);
  g.set(8);
  EXPECT_EQ(global, 8);
  EXPECT_FALSE(br::runtime::var_ref_global("unknown").get().has_value());
}

// An entity type of its own, so that a lookup by type finds just the entities a test has created.
class Ranked : public br::engine::Entity {
  BR_ENTITY_TYPE(Ranked, br::engine::Entity)
};

class EntityUtilities : public br::test::HeadlessTest {};

// The reference holds a handle and not a pointer, so after destroy() it reads as no value instead
// of reaching into a dead entity.
TEST_F(EntityUtilities, InstanceCreateAndVarRef) {
  auto e = br::runtime::instance_create<Ranked>(runtime(), 3, 4);
  ASSERT_TRUE(e.get());
  EXPECT_EQ(e->depth, -1);
  br::runtime::var_ref ref(e.get()->handle(), "x");
  e->x = 12;
  EXPECT_EQ(ref.get(), 12);
  ref.set(2);
  EXPECT_EQ(e->x, 2);
  e->destroy();
  EXPECT_FALSE(ref.get().has_value());
}

// The rank is x, the first argument of create. The type stands for three entities and a is named
// once more, so the queue holds four entries, with a in it twice. Of the two at 30, b was inserted
// before c and comes out first.
TEST_F(EntityUtilities, PriorityQueueRanksByVariableTiesInInsertionOrder) {
  auto a = runtime().create<Ranked>(10, 0, 0);
  auto b = runtime().create<Ranked>(30, 0, 0);
  auto c = runtime().create<Ranked>(30, 0, 0);
  // The type element stands for a, b and c; walked last to first, so the single entity comes first.
  auto queue = br::runtime::priority_create_objects_field_data(
      runtime(), "x", {br::runtime::EntityOrType(Ranked::static_type()), br::runtime::EntityOrType(a.get()->handle())});
  EXPECT_EQ(queue.size(), 4u);
  EXPECT_EQ(queue.delete_max().get(), b.get());
  EXPECT_EQ(queue.delete_max().get(), c.get());
  EXPECT_EQ(queue.delete_min().get(), a.get());
}

}  // namespace
