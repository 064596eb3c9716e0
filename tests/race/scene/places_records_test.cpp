// Final places and tournament score records: points per place, the sum, replaying a race, and
// the places written for cars that have not crossed the finish.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/state_store.h"
#include "race/scene/race_places.h"
#include "race/scene/score_records.h"
#include "runtime/runtime_state.h"

namespace br::race {
namespace {

// Places outside 1 to 4 score nothing, and -1, a wreck, scores -1. The record takes all six
// places, and its sum is 60 + 40 + 20 = 120.
TEST(ScoreRecordTest, PointsPerPlaceAndTheirSum) {
  const struct {
    int place;
    int points;
  } table[] = {{1, 60}, {2, 40}, {3, 20}, {4, 0}, {-1, -1}, {7, 0}};
  info_tourament_constructor record;
  int expected_sum = 0;
  for (const auto& row : table) {
    EXPECT_EQ(info_tourament_constructor::place_get_score(row.place), row.points) << row.place;
    record.add_new_info(row.place);
    expected_sum += row.points > 0 ? row.points : 0;
  }
  EXPECT_EQ(record.get_sum_all_score(), expected_sum);  // a -1 counts 0 in the sum
}

// The argument is an index from 0: entries before it stay, the rest go. From {2, 1},
// remove_info(1) keeps {2}; 5 lies past the end and changes nothing; 0 empties the list.
TEST(ScoreRecordTest, RemoveInfoDropsTheReplayedRaceAndLater) {
  info_tourament_constructor record;
  record.add_new_info(2);
  record.add_new_info(1);
  record.remove_info(1);
  EXPECT_EQ(record.info_touraments_list, std::vector<int>{2});
  record.remove_info(5);
  EXPECT_EQ(record.info_touraments_list, std::vector<int>{2});
  record.remove_info(0);
  EXPECT_TRUE(record.info_touraments_list.empty());
}

TEST(ScoreRecordTest, MapEntriesByNicknameSurviveBadValues) {
  core::StateStore states;
  // A reference to the live map, so the broken entries written below are what score_record reads.
  auto& map = runtime::runtime_state().tourament_data_score_map;
  ensure_score_record("Ann");
  add_score_place("Ann", 3);
  ensure_score_record("Ann");    // an existing record is kept
  add_score_place("Nobody", 1);  // no record: nothing is made
  EXPECT_EQ(score_record("Ann").info_touraments_list, std::vector<int>{3});
  EXPECT_FALSE(has_score_record("Nobody"));
  // Entries that are not numbers are skipped one by one and the good ones keep their order, giving
  // {1, 2}. A record that is not an object at all, like 17, reads as empty.
  map["Bad"] = {{"info_touraments_list", {1, "x", nullptr, 2}}};
  map["Worse"] = 17;
  EXPECT_EQ(score_record("Bad").info_touraments_list, (std::vector<int>{1, 2}));
  EXPECT_TRUE(score_record("Worse").info_touraments_list.empty());
  // Works on every record in the map. Bad loses its second place, while Ann has only one, so index
  // 1 is past her end and her 3 stays.
  remove_score_places(1);
  EXPECT_EQ(score_record("Bad").info_touraments_list, std::vector<int>{1});
  EXPECT_EQ(score_record("Ann").info_touraments_list, std::vector<int>{3});
}

TEST(ScoreRecordTest, RivalRecordDrawsOneOfTheFiveEmblems) {
  engine::Random random(3);
  // The emblem is drawn at random, so one record could pass by luck; twenty draws from a fixed
  // seed test more and repeat exactly.
  for (int i = 0; i < 20; ++i) {
    const nlohmann::json enemy = data_enemy_constructor(4, {{"car_level_body", 2}}, -56, random);
    EXPECT_EQ(enemy["driver_n"], 4);
    EXPECT_EQ(enemy["_depth"], -56);
    EXPECT_EQ(enemy["total_score"], 0);
    EXPECT_EQ(enemy["car_info"]["car_level_body"], 2);
    bool known = false;
    for (const char* emblem : kLeagueEmblems) known = known || enemy["level_emblem"] == emblem;
    EXPECT_TRUE(known) << enemy["level_emblem"];
  }
}

// Four cars (x, finish_place, wrecked) and the places written for them.
struct PlacesCase {
  const char* name;
  // In finish_place, -1 is a car still to be placed, -2 one whose place is already written, and 0
  // or more a finisher's place counted from 0. The optional last field, false, means the car has
  // no score record.
  std::vector<place_standing> cars;
  int finishers;
  // Places count from 1 and -1 marks a wreck; an empty value means nothing is written for that
  // car.
  std::vector<std::optional<int>> places;
};

// Numbering goes on after the finishers: with two home, the best car still running gets 3. Wrecks
// use up no number, so in "empty tank and a wreck" the cars at 700 and 500 get 1 and 2.
TEST(WriteCarPlacesTest, FixtureTable) {
  const std::optional<int> none;
  const PlacesCase cases[] = {
      {"all running, by x", {{100, -1}, {400, -1}, {300, -1}, {200, -1}}, 0, {4, 1, 2, 3}},
      {"player wrecked in the lead", {{900, -1, true}, {400, -1}, {300, -1}, {200, -1}}, 0, {-1, 1, 2, 3}},
      {"a rival finished second keeps it", {{5000, 0}, {5100, 1}, {300, -1}, {200, -1}}, 2, {none, none, 3, 4}},
      // The player's car rolled back behind a car still running: places stay distinct.
      {"finisher behind a runner", {{4000, 0}, {4500, -1}, {3000, -1}, {100, -1}}, 1, {none, 2, 3, 4}},
      {"empty tank and a wreck", {{800, -1, true}, {700, -1}, {600, -1, true}, {500, -1}}, 0, {-1, 1, -1, 2}},
      {"already written", {{800, -2}, {700, -1}, {600, -2}, {500, -1}}, 0, {none, 1, none, 2}},
      {"no record: skipped", {{800, -1, false, false}, {700, -1}, {600, -1}, {500, -1}}, 0, {none, 1, 2, 3}},
      {"equal x: list order", {{300, -1}, {300, -1}, {300, -1}, {300, -1}}, 0, {1, 2, 3, 4}},
  };
  for (const PlacesCase& c : cases) {
    EXPECT_EQ(places_by_position(c.cars, c.finishers), c.places) << c.name;
    // Written places never repeat and never clash with the finishers' places.
    std::vector<int> taken;
    // Finishers hold the places 1 to finishers, though their finish_place counts from 0.
    for (int i = 1; i <= c.finishers; ++i) taken.push_back(i);
    for (const auto& p : places_by_position(c.cars, c.finishers)) {
      // Several cars may be wrecked in one race, so -1 is allowed to repeat and is left out of the
      // check.
      if (!p || *p == -1) continue;
      EXPECT_EQ(std::count(taken.begin(), taken.end(), *p), 0) << c.name;
      taken.push_back(*p);
    }
  }
}

TEST(WriteCarPlacesTest, SecondCallChangesNothing) {
  std::vector<place_standing> cars{{400, -1}, {300, -1, true}, {200, 0}, {100, -1}};
  const auto first = places_by_position(cars, 1);
  for (std::size_t i = 0; i < cars.size(); ++i) {
    // This tests whether a value is present, not what it is, so the wreck's -1 also marks its car
    // as written. The first call gives 2, -1, nothing and 3; after the marking, no car is left to
    // place.
    if (first[i]) cars[i].finish_place = -2;
  }
  for (const auto& p : places_by_position(cars, 1)) EXPECT_FALSE(p.has_value());
}

}  // namespace
}  // namespace br::race
