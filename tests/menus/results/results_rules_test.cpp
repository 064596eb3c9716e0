// The progression rules of a race's end: leagues, standings, labels, distance records and the
// tournament ladder, on a fresh session's progress map.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "menus/results/results_rules.h"
#include "menus/widgets/money_counter.h"
#include "platform/core/state_store.h"
#include "race/scene/score_records.h"
#include "runtime/runtime_state.h"

namespace br::menus {
namespace {

// One cup score with the league it falls in and the small emblem sprite expected for it.
struct LeagueCase {
  double cup_score;
  league expected;
  const char* mini;
};

// The cases come in pairs around each threshold: 239 is the last wood score and 240 the first
// bronze one, and likewise at 840, 1200 and 1440. The final case shows that platinum has no upper
// end.
TEST(CupLeague, AScoreExactlyAtAThresholdBelongsToTheHigherLeague) {
  const LeagueCase cases[] = {
      {0, league::wood, "spr_order_wood_mini"},
      {239, league::wood, "spr_order_wood_mini"},
      {240, league::bronze, "spr_order_bronze_mini"},
      {839, league::bronze, "spr_order_bronze_mini"},
      {840, league::silver, "spr_order_silver_mini"},
      {1199, league::silver, "spr_order_silver_mini"},
      {1200, league::gold, "spr_order_gold_mini"},
      {1439, league::gold, "spr_order_gold_mini"},
      {1440, league::platinum, "spr_order_platinum_mini"},
      {1e6, league::platinum, "spr_order_platinum_mini"},
  };
  core::StateStore store;
  for (const LeagueCase& c : cases) {
    EXPECT_EQ(cup_league(c.cup_score), c.expected) << c.cup_score;
    // The emblem lookup takes no argument and reads the score from the progress map, so the score
    // has to be stored before the call.
    runtime::runtime_state().gameProgress["cup_score"] = c.cup_score;
    EXPECT_EQ(get_player_tournament_emblem(), c.mini) << c.cup_score;
  }
}

// Sets the place list directly instead of adding races one by one; -1 stands for a wreck.
nlohmann::json record(std::vector<int> places) {
  race::info_tourament_constructor r;
  r.info_touraments_list = std::move(places);
  return r.to_json();
}

TEST(Standings, ATiedPlayerStandsAboveTheRivalAndAWreckCountsNothing) {
  // "Ann" and the player "Sam" both have 60 + 40; "Bob" wrecked in race 2; "Cid" came 4th twice.
  const nlohmann::json scores = {
      {"Ann", record({1, 2})}, {"Bob", record({3, -1})}, {"Cid", record({4, 4})}, {"Sam", record({2, 1})}};
  // A JSON object iterates its keys in name order, so "Ann" is met before "Sam". With 100 points
  // each, Sam can only come first through the rule that favours the player in a tie.
  const auto rows = standings_order(scores, "Sam");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].nickname, "Sam");
  EXPECT_TRUE(rows[0].player);
  EXPECT_EQ(rows[0].points, 100);  // shown without the tie bonus
  EXPECT_EQ(rows[1].nickname, "Ann");
  EXPECT_EQ(rows[1].points, 100);
  EXPECT_EQ(rows[2].nickname, "Bob");
  EXPECT_EQ(rows[2].points, 20);
  EXPECT_EQ(rows[3].nickname, "Cid");
  EXPECT_EQ(rows[3].points, 0);

  // A wreck and a fourth place are both worth 0 points but read differently: "--" against "+0".
  EXPECT_EQ(score_label(rows[2].places[1]), "--");
  EXPECT_EQ(score_label(rows[3].places[0]), "+0");
  EXPECT_EQ(score_label(1), "+60");
  EXPECT_EQ(score_label(2), "+40");
  EXPECT_EQ(score_label(3), "+20");
}

TEST(Standings, AScoreMapThatIsNoMapGivesNoRows) {
  EXPECT_TRUE(standings_order(nlohmann::json::array(), "Sam").empty());
  EXPECT_TRUE(standings_order(nullptr, "Sam").empty());
}

TEST(MoneyX, TheAmountGrowsLeftTenPixelsPerDigitBeyondTheFirst) {
  // From a right edge of 1000 a single digit starts at 920, and each further digit moves it 10 to
  // the left: 12345 has five digits, so 920 - 40 = 880. The fraction of 9.7 adds no digit.
  const struct {
    double coins, expected;
  } cases[] = {{0, 920}, {9, 920}, {10, 910}, {12345, 880}, {1234567, 860}, {9.7, 920}};
  for (const auto& c : cases) EXPECT_EQ(money_x(1000, c.coins), c.expected) << c.coins;
}

// One metre is 50 units. 1099 - 100 = 999 units is 19.98 metres and is cut to 19, while 1000 units
// is exactly 20. A car behind the arch gets 0 instead of a negative distance.
TEST(ChampionshipDistance, CountsWholeMetresFromTheStartArchAndNeverBelowZero) {
  EXPECT_EQ(championship_distance(1099, 100), 19);
  EXPECT_EQ(championship_distance(1100, 100), 20);
  EXPECT_EQ(championship_distance(50, 100), 0);
}

// The second argument is the index of the record in the list, and the return value is the record
// that holds after the run.
TEST(DistanceRecord, ChangesOnlyWhenTheNewDistanceIsStrictlyGreater) {
  core::StateStore store;
  auto& progress = runtime::runtime_state().gameProgress;
  progress["endless_race_progress"] = {100, 200, 300};
  progress["total_distance"] = 1000;
  EXPECT_EQ(apply_distance_result(200, 1), 200);  // equal: the record stays
  EXPECT_EQ(apply_distance_result(150, 1), 200);
  EXPECT_EQ(apply_distance_result(201, 1), 201);
  EXPECT_EQ(progress["endless_race_progress"], (nlohmann::json{100, 201, 300}));
  // Every run counts towards the total, including the two that set no record: 1000 + 551 = 1551.
  // The championship distance then adds its 42.
  EXPECT_EQ(progress["total_distance"].get<double>(), 1000 + 200 + 150 + 201);
  apply_championship_distance(42);
  EXPECT_EQ(progress["total_distance"].get<double>(), 1593);
}

TEST(DistanceRecord, ABrokenRecordListIsRebuiltNotTrusted) {
  core::StateStore store;
  // A string stands where a list of three numbers is expected. The rebuilt list has zeros except
  // at index 2, where the new run of 30 lands.
  runtime::runtime_state().gameProgress["endless_race_progress"] = "broken";
  EXPECT_EQ(apply_distance_result(30, 2), 30);
  EXPECT_EQ(runtime::runtime_state().gameProgress["endless_race_progress"], (nlohmann::json{0, 0, 30}));
}

TEST(TournamentLadder, EachTournamentStoresItsPlaceAndTheFifteenthStartsTheLadderAgain) {
  core::StateStore store;
  auto& progress = runtime::runtime_state().gameProgress;
  progress["current_tournament_level"] = 0;
  progress["cup_score"] = 0;
  double cup = 0;
  for (int level = 0; level < 15; ++level) {
    // Places cycle through 1, 2, 3, 4, so neighbouring levels store different values and a place
    // written to the wrong index would show up.
    const int place = level % 4 + 1;
    advance_tournament_ladder(place, 100);
    cup += 100;
    EXPECT_EQ(progress["championship_levels_progress"][level], place);
    EXPECT_EQ(progress["cup_score"].get<double>(), cup);
    // Levels run from 0 to 14; finishing level 14 wraps to 0 instead of reaching 15.
    EXPECT_EQ(progress["current_tournament_level"], level == 14 ? 0 : level + 1) << level;
  }
  // The ladder again from the first tournament; the cup score keeps growing.
  advance_tournament_ladder(0, 60);  // no place: the stored one stays
  EXPECT_EQ(progress["championship_levels_progress"][0], 1);
  EXPECT_EQ(progress["current_tournament_level"], 1);
  EXPECT_EQ(progress["cup_score"].get<double>(), cup + 60);
}

// Place 0 means no place was set and must not count either, so the five calls add up to one win.
TEST(TournamentLadder, OnlyAFirstPlaceCountsATournamentWon) {
  core::StateStore store;
  auto& progress = runtime::runtime_state().gameProgress;
  for (int place : {2, 3, 4, 0, 1}) count_tournament_won(place);
  EXPECT_EQ(progress["championship_races_won"].get<double>(), 1);
}

}  // namespace
}  // namespace br::menus
