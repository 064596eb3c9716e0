// The rules the menu windows apply, apart from the windows: the typed nickname's cleaning, the
// racer title and the league of a score, the championship place of the award tile, and the
// prize chest's opening times on a clock of our own.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "menus/main_menu/chest_button.h"
#include "menus/results/results_rules.h"
#include "menus/windows/chest/chest_rules.h"
#include "menus/windows/profile/profile_rules.h"
#include "runtime/runtime_state.h"
#include "support/headless.h"

namespace br::menus {
namespace {

TEST(NicknameCleaning, KeepsOnlyValidTextWithoutControlsCutByCodePointsWithOneBlank) {
  struct Case {
    const char* typed;
    const char* locale;
    std::optional<std::string> kept;
  };
  const Case cases[] = {
      {"  Bob\n", "en", "Bob "},
      {"ABCDEFGHIJKLMNOPQRST", "en", "ABCDEFGHIJKLMNO "},
      {"ABCDEFGHIJKLMNOPQRST", "fa", "ABCDEFG "},
      {"ABCDEFGHIJKLMNOPQRST", "ar", "ABCDEFG "},
      // Cyrillic letters are two bytes each: the cut counts letters, never bytes.
      {"\xD0\x90\xD0\x91\xD0\x92\xD0\x93\xD0\x94\xD0\x95\xD0\x96\xD0\x97\xD0\x98\xD0\x99\xD0\x9A\xD0\x9B\xD0\x9C\xD0"
       "\x9D\xD0\x9E\xD0\x9F\xD0\xA0",
       "ru",
       "\xD0\x90\xD0\x91\xD0\x92\xD0\x93\xD0\x94\xD0\x95\xD0\x96\xD0\x97\xD0\x98\xD0\x99\xD0\x9A\xD0\x9B\xD0\x9C\xD0"
       "\x9D\xD0\x9E "},
      {"Ana\r\nMaria", "en", "AnaMaria "},
      {"Bo\tb\x01\x7F", "en", "Bob "},
      {"Bo\xC2\x85"
       "b",
       "en", "Bob "},  // a C1 control (next line)
      {"   ", "en", std::nullopt},
      {"\n\t", "en", std::nullopt},
      {"", "en", std::nullopt},
      {"Bob\xFF", "en", std::nullopt},         // not UTF-8 at all
      {"Bo\xC0\xAF", "en", std::nullopt},      // an overlong "/"
      {"Bo\xED\xA0\x80", "en", std::nullopt},  // a lone surrogate
      {"Bo\xE2\x82", "en", std::nullopt},      // cut in the middle of a letter
      {"\xF0\x9F\x9A\x97 car", "en", "\xF0\x9F\x9A\x97 car "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(clean_nickname(c.typed, c.locale), c.kept);
  }
}

TEST(RacerTitle, StartsAtEachThresholdOfTheBestDistance) {
  struct Case {
    double metres;
    const char* key;  // nullptr: no title
    int frame;
  };
  const Case cases[] = {{999, nullptr, 0},  {1000, "newbie", 0}, {1999.9, "newbie", 0}, {2000, "amateur", 1},
                        {5000, "racer", 2}, {9999, "racer", 2},  {10000, "pro", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.metres);
    const auto title = racer_title(c.metres);
    ASSERT_EQ(title.has_value(), c.key != nullptr);
    if (!title) continue;
    EXPECT_STREQ(title->key, c.key);
    EXPECT_EQ(title->frame, c.frame);
  }
  EXPECT_EQ(best_distance(nlohmann::json{300, 12000.5, "far", nullptr, 50}), 12000.5);
  EXPECT_EQ(best_distance(nlohmann::json("bad")), 0);
}

TEST(League, StartsAtEachThresholdOfTheCupScore) {
  const std::pair<double, league> cases[] = {
      {0, league::wood},     {239, league::wood},      {240, league::bronze},
      {839, league::bronze}, {840, league::silver},    {1200, league::gold},
      {1439, league::gold},  {1440, league::platinum}, {99999, league::platinum}};
  for (const auto& [score, expected] : cases) EXPECT_EQ(cup_league(score), expected) << score;
}

TEST(ChampionshipPlace, IsTheMeanOfTheFinishedTournamentsRoundedHalfToEven) {
  struct Case {
    nlohmann::json places;
    int finished;
    std::optional<int> index;
  };
  const Case cases[] = {
      {{2, 3}, 2, 1},             // 2.5 rounds to 2: silver
      {{1, 2}, 2, 1},             // 1.5 rounds to 2
      {{1, 1, 4}, 2, 0},          // only the first two count
      {{4, 4}, 2, 3},             //
      {{2, 3}, 0, std::nullopt},  // no tournament finished in this pass
      {{}, 3, std::nullopt},      // a level the list does not reach (a bad save)
      {{"x", 9, 3}, 3, 2},        // bad entries are skipped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.places.dump() + " of " + std::to_string(c.finished));
    EXPECT_EQ(championship_place_index(c.places, c.finished), c.index);
  }
  EXPECT_STREQ(place_text_key(1), "silver_CAPS");
}

class ChestTimes : public test::HeadlessTest {
 protected:
  ChestTimes() {
    runtime::runtime_state().hooks.now_days = [this] { return now; };
  }
  bool ready_at(double at) {
    now = at;
    return chest_ready(chest_open_in(now), now);
  }
  static constexpr double kMinute = 1.0 / (24 * 60);
  static constexpr double kStart = 20000;
  double now = kStart;
};

TEST_F(ChestTimes, TheFirstChestIsReadyJustAfterFiveMinutes) {
  runtime::runtime_state().gameProgress["chest_timer_set_in"] = kStart - 175 * kMinute;
  EXPECT_FALSE(ready_at(kStart + 4 * kMinute + 59.0 / 86400));
  EXPECT_TRUE(ready_at(kStart + 5 * kMinute + 1.0 / 86400));
}

TEST_F(ChestTimes, AChestSetAtTenIsReadyJustAfterOneOClock) {
  const double ten = kStart + 10.0 / 24;
  runtime::runtime_state().gameProgress["chest_timer_set_in"] = ten;
  EXPECT_FALSE(ready_at(ten + 2.99 / 24));
  EXPECT_FALSE(ready_at(ten + kChestWaitDays));  // exactly 13:00:00
  EXPECT_TRUE(ready_at(ten + kChestWaitDays + 1.0 / 86400));
}

TEST_F(ChestTimes, SixVideosReadyAFreshChestAtOnce) {
  runtime::runtime_state().gameProgress["chest_timer_set_in"] = kStart - 6 * kVideoShortcutDays;
  EXPECT_TRUE(ready_at(kStart + 1.0 / 86400));
}

TEST_F(ChestTimes, AChestSetInTheFutureWaitsFromNowAndIsKeptSo) {
  auto& progress = runtime::runtime_state().gameProgress;
  progress["chest_timer_set_in"] = kStart + 30;  // the clock was set back a month
  now = kStart;
  EXPECT_DOUBLE_EQ(chest_open_in(now), kStart + kChestWaitDays);
  EXPECT_DOUBLE_EQ(progress["chest_timer_set_in"].get<double>(), kStart);
  EXPECT_TRUE(ready_at(kStart + kChestWaitDays + 1.0 / 86400));
}

TEST(ChestContents, DrawsEveryAmountAndNothingElse) {
  engine::Random random(7);
  std::set<int> coins, diamonds;
  for (int i = 0; i < 400; ++i) {
    const chest_contents c = draw_chest_contents(random);
    coins.insert(c.coins);
    diamonds.insert(c.diamonds);
  }
  EXPECT_EQ(coins, (std::set<int>{500, 1000, 1500, 2000}));
  EXPECT_EQ(diamonds, (std::set<int>{3, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace br::menus
