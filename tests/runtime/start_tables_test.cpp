/*
 * Checks the tables built at start-up: tournaments, track files, cars, locations, drivers, unlock
 * rules, nicknames and particles. A test puts small files or an image index under temporary roots,
 * or sets the car count and progress map in runtime_state(), then runs a builder and compares what
 * it returned or left in that state. Looking up a championship track needs two tables at once, so
 * the track lists and the tournaments have to be built before it.
 */
#include "runtime/start_tables.h"

#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "platform/app/platform.h"
#include "platform/gfx/null_renderer.h"
#include "runtime/boot.h"
#include "runtime/runtime_state.h"
#include "runtime/temp_roots.h"
#include "support/headless.h"

namespace {

using br::runtime::runtime_state;
using br::runtime::tournament_data_constructor;
using nlohmann::json;

class StartTables : public ::testing::Test {
 protected:
  // Makes the named images exist for sprite_exists: an atlas index under the data root.
  void with_images(const std::vector<std::string>& names) {
    json images = json::object();
    for (const auto& name : names) {
      // The frames entry is an array holding a single 8 by 8 frame object; the extra pair of
      // braces is what makes it an array.
      images[name] = {{"width", 8}, {"height", 8}, {"frames", {{{"page", 0}, {"x", 0}, {"y", 0}, {"w", 8}, {"h", 8}}}}};
    }
    // The index has to be on disk before the next line, because the renderer is given the data
    // root when it is constructed.
    roots.write_data("atlas/index.json", json{{"pages", {"page0.png"}}, {"images", images}}.dump());
    renderer = std::make_unique<br::gfx::NullRenderer>(roots.data().string());
    // The platform record gets a plain pointer while the fixture keeps ownership, so the renderer
    // must not be replaced while something still draws or looks up images through that record.
    br::app::platform().renderer = renderer.get();
  }
  std::unique_ptr<br::gfx::NullRenderer> renderer;  // before the roots' state: it outlives the platform record
  br::runtime::test::TempRoots roots;
};

// Each entry is a location and its three tracks, and each location counts its tracks separately.
// The fifth entry takes 6, 7, 8 of location 0, going on from the second entry although two
// tournaments of location 1 lie between. The order of the entries therefore decides which tracks a
// tournament gets.
TEST_F(StartTables, TournamentsTakeTheNextThreeTracksOfTheirLocation) {
  const std::vector<tournament_data_constructor> expected = {
      {0, {0, 1, 2}},    {0, {3, 4, 5}},    {1, {0, 1, 2}},    {1, {3, 4, 5}},    {0, {6, 7, 8}},
      {1, {6, 7, 8}},    {1, {9, 10, 11}},  {0, {9, 10, 11}},  {0, {12, 13, 14}}, {0, {15, 16, 17}},
      {1, {12, 13, 14}}, {1, {15, 16, 17}}, {1, {18, 19, 20}}, {0, {18, 19, 20}}, {0, {21, 22, 23}},
  };
  EXPECT_EQ(br::runtime::build_tournaments(), expected);
}

TEST_F(StartTables, TrackListsStopAtTheFirstGap) {
  // Number 3 is left out, so 4_buffer.txt exists but must not be listed. The files are written
  // with forward slashes and asked for with backslashes, which the returned names keep.
  for (int k : {0, 1, 2, 4}) roots.write_data("maps/village/championship/" + std::to_string(k) + "_buffer.txt", "x");
  EXPECT_EQ(br::runtime::list_track_files("maps\\village\\championship\\"),
            (std::vector<std::string>{"maps\\village\\championship\\0_buffer.txt",
                                      "maps\\village\\championship\\1_buffer.txt",
                                      "maps\\village\\championship\\2_buffer.txt"}));
  br::runtime::build_type_maps_map();
  const auto& maps = runtime_state().type_maps_map;
  ASSERT_EQ(maps.size(), 3u);
  EXPECT_EQ(maps.at(0).at(0).size(), 3u);
  // All three locations have both lists even when no file exists, so a reader can use at() without
  // checking for the key first.
  for (int loc = 0; loc < 3; ++loc) {
    EXPECT_EQ(maps.at(loc).size(), 2u);
    EXPECT_TRUE(maps.at(loc).at(1).empty());
    if (loc > 0) {
      EXPECT_TRUE(maps.at(loc).at(0).empty());
    }
  }
}

TEST_F(StartTables, ChampionshipTrackReadsAreBounded) {
  for (int k = 0; k < 3; ++k) roots.write_data("maps/aquapark/championship/" + std::to_string(k) + "_buffer.txt", "x");
  br::runtime::build_type_maps_map();
  // Tournament 2 is location 1 with tracks 0, 1, 2, so its race 1 is track 1 of aquapark, the one
  // location that has files here.
  runtime_state().levels_championship_num = br::runtime::build_tournaments();
  EXPECT_EQ(br::runtime::championship_track_file(2, 1), "maps\\aquapark\\championship\\1_buffer.txt");
  br::test::LogCapture log;
  // Tournament 3 wants track 3, but just 0 to 2 exist; tournament 0 belongs to a location without
  // files; 15 and -1 lie outside the fifteen tournaments, and races 3 and -1 outside the three of
  // a tournament. Each refusal gives an empty result and one log line.
  const std::vector<std::pair<int, int>> out_of_range = {{3, 0}, {0, 0}, {15, 0}, {-1, 0}, {2, 3}, {2, -1}};
  for (auto [tournament, race] : out_of_range) {
    EXPECT_FALSE(br::runtime::championship_track_file(tournament, race)) << tournament << "/" << race;
  }
  EXPECT_EQ(log.lines().size(), out_of_range.size());
}

TEST_F(StartTables, CarFilesReadTheirFirstLineUpToTheFirstMissingOrBadFile) {
  roots.write_data("cars/0.json", R"({"car_level_body":0})"
                                  "\n"
                                  "this line is not read");
  roots.write_data("cars/1.json", R"({"car_level_body":1})");
  roots.write_data("cars/3.json", R"({"car_level_body":3})");
  br::runtime::load_car_configs();
  // Files 0 and 1 count; number 2 is missing, so 3.json is not reached.
  EXPECT_EQ(runtime_state().cars_count, 2);
  EXPECT_EQ(runtime_state().cars_configs_map.at(1)["car_level_body"], 1);

  roots.write_data("cars/1.json", "{\"car_level_body\":\n1}");  // pretty-printed: the first line is no JSON
  br::test::LogCapture log;
  // Loading again starts the count afresh: car 0 is good, the first line of car 1 does not parse,
  // and the count falls from 2 to 1.
  br::runtime::load_car_configs();
  EXPECT_EQ(runtime_state().cars_count, 1);
  EXPECT_TRUE(log.contains("cars/1.json"));
}

TEST_F(StartTables, CarEntriesAreAddedNeverChanged) {
  with_images({"spr_car_race_0", "spr_car_race_1", "spr_car_race_2", "spr_car_race_4"});
  // With no configured cars the walk depends on the images alone.
  runtime_state().cars_count = 0;
  runtime_state().gameProgress = {{"car_upgrade_map", {{"0", {{"is_unlocked", true}, {"2", 7}}}}}};
  br::runtime::complete_car_entries();
  const json& cars = runtime_state().gameProgress["car_upgrade_map"];
  // The saved entry lacks most of the fields a new one gets and stays that way: what the player
  // already has is neither overwritten nor filled up.
  EXPECT_EQ(cars["0"], json({{"is_unlocked", true}, {"2", 7}}));
  EXPECT_EQ(cars["1"],
            json({{"is_unlocked", false}, {"viewed_rewards_num", 0}, {"0", 1}, {"1", 1}, {"2", 1}, {"3", 1}}));
  EXPECT_EQ(cars.size(), 3u);  // the walk stops at the missing spr_car_race_3
}

// The opposite case to the one before: three configured cars and one image still give three
// entries. Going by the images alone would leave cars 1 and 2 without progress data, so the
// missing picture is logged instead.
TEST_F(StartTables, EveryConfiguredCarGetsAnEntryEvenWithoutItsImage) {
  with_images({"spr_car_race_0"});
  runtime_state().cars_count = 3;
  runtime_state().gameProgress = json::object();
  br::test::LogCapture log;
  br::runtime::complete_car_entries();
  const json& cars = runtime_state().gameProgress["car_upgrade_map"];
  EXPECT_EQ(cars.size(), 3u);
  EXPECT_EQ(cars["0"]["is_unlocked"], true);
  EXPECT_TRUE(log.contains("spr_car_race_2"));
}

TEST_F(StartTables, LocationEntriesPadAndKeep) {
  // Short lists are padded with zeros to three places, full ones are kept, and a missing one
  // becomes three zeros. The 5 in the first case shows that padding goes to the end and leaves
  // saved progress in its place.
  const std::vector<std::pair<json, json>> cases = {
      {{{"endless_race_progress", {5}}}, {5, 0, 0}},
      {{{"endless_race_progress", {1, 2, 3}}}, {1, 2, 3}},
      {json::object(), {0, 0, 0}},
  };
  for (const auto& [start, endless] : cases) {
    runtime_state().gameProgress = start;
    br::runtime::complete_location_entries();
    EXPECT_EQ(runtime_state().gameProgress["endless_race_progress"], endless);
  }
  // Starting with the last key alone shows that gaps before a saved entry are filled too.
  runtime_state().gameProgress = {{"unlock_distance_race_maps", {{"2", true}}}};
  br::runtime::complete_location_entries();
  EXPECT_EQ(runtime_state().gameProgress["unlock_distance_race_maps"], json({{"0", true}, {"1", true}, {"2", true}}));
}

TEST_F(StartTables, DriversUnlockRulesAndNames) {
  br::runtime::build_drivers();
  ASSERT_EQ(runtime_state().drivers_arr.size(), 7u);
  EXPECT_EQ(runtime_state().drivers_arr[3], "spr_goth_girl_emotion_anim");
  EXPECT_EQ(runtime_state().drivers_profile_arr[6], "spr_rocker_profile_anim");

  br::runtime::build_car_unlock_rules();
  const auto& rules = runtime_state().car_unlock_rules_map;
  // Seven rules, for cars 1 to 7; car 0 has none. The size check together with the lookups below
  // makes the match exact, as an eighth rule would pass the lookups.
  const std::vector<std::tuple<std::string, int, double>> expected = {
      {"1", 0, 240}, {"2", 0, 600}, {"3", 0, 840}, {"4", 0, 1200}, {"5", 0, 1440}, {"6", 1, 5}, {"7", 1, 5}};
  EXPECT_EQ(rules.size(), expected.size());
  for (const auto& [id, type, value] : expected) {
    EXPECT_EQ(rules.at(id), (br::runtime::unlock_car_rule_struct{type, value})) << id;
  }

  const auto& names = br::runtime::nickname_list();
  EXPECT_EQ(names.size(), 155u);
  // A set drops duplicates, so the equal size proves that all 155 names differ.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 155u);
  for (const auto& n : names) {
    // Two to seven characters, a capital first and small letters after it; a name with a space,
    // digit or hyphen fails here.
    EXPECT_TRUE(n.size() >= 2 && n.size() <= 7 && std::isupper(n[0])) << n;
    for (char c : n.substr(1)) EXPECT_TRUE(std::islower(c)) << n;
  }
}

// Lives are divided by the factor and speeds multiplied by it, so a particle covers the same
// distance at either rate: 30 frames at 0.5 and 15 frames at 1 both come to 15.
TEST_F(StartTables, ParticleLivesAndSpeedsFollowTheFrameRate) {
  struct Case {
    double coef;
    int life_min, life_max;
    double speed_min, speed_max;
  };
  for (const Case& c : {Case{0.5, 30, 60, 0.5, 1.5}, Case{1, 15, 30, 1, 3}}) {
    // The second round rebuilds over the first, so the builder has to set the values outright and
    // not scale those it finds.
    br::runtime::build_particle_types(c.coef);
    const auto& st = runtime_state();
    EXPECT_EQ(st.pt_plus_upgrade_particles.life_min, c.life_min);
    EXPECT_EQ(st.pt_plus_upgrade_particles.life_max, c.life_max);
    EXPECT_EQ(st.pt_up_arrow_upgrade_particles.life_min, c.life_min);
    EXPECT_EQ(st.pt_up_arrow_upgrade_particles.life_max, c.life_max);
    EXPECT_DOUBLE_EQ(st.pt_up_arrow_upgrade_particles.speed.min, c.speed_min);
    EXPECT_DOUBLE_EQ(st.pt_up_arrow_upgrade_particles.speed.max, c.speed_max);
    // These two values are the same in both rounds: not every particle life follows the factor.
    EXPECT_EQ(st.pt_car_nitro.life_min, 15);
    EXPECT_EQ(st.pt_new_car_unlock.life_max, 80);
  }
}

}  // namespace
