/*
 * Loads, repairs, completes and saves the player's progress and compares the map in memory with
 * the protected file behind it. The fixture uses temporary roots and replaces the clock, the
 * device language and the event hook, so that defaults can be predicted. load_setting() comes
 * before save_setting(), which otherwise refuses to write. A save turns the previous file into the
 * backup, and the damage tests rely on this: they spoil the main file, start again with a new
 * state store over the same folders and expect the backup's values. The remaining tests cover the
 * older progress record and the coin and diamond balances.
 */
#include "runtime/progress_map.h"

#include <cstring>
#include <limits>
#include <optional>
#include <regex>

#include <gtest/gtest.h>

#include "platform/storage/protected_file.h"
#include "platform/storage/sealed_box.h"
#include "runtime/money.h"
#include "runtime/runtime_state.h"
#include "runtime/temp_roots.h"
#include "support/headless.h"
#include "support/log_capture.h"

namespace {

using br::runtime::runtime_state;
using nlohmann::json;

constexpr double kNow = 20000.25;  // days since 1970

class ProgressMap : public ::testing::Test {
 protected:
  ProgressMap() {
    runtime_state().hooks.now_days = [] { return kNow; };
    // Reads the member at the time of the call, so a test can still change device_language before
    // it calls load_setting().
    runtime_state().hooks.device_language = [this] { return device_language; };
    // The event name and its values go into one flat list, which lets a test compare a whole event
    // at once.
    runtime_state().hooks.send_event = [this](const std::string& name, const std::vector<std::string>& values) {
      events.push_back(name);
      for (const auto& v : values) events.push_back(v);
    };
  }
  // A missing or unreadable file gives a null json, so a comparison simply fails and no empty
  // optional is dereferenced.
  json saved() { return br::storage::load_protected("game.data").map.value_or(json()); }

  br::runtime::test::TempRoots roots;
  std::string device_language = "de";
  std::vector<std::string> events;
};

TEST_F(ProgressMap, FirstStartFillsTheDefaultsAndSaves) {
  br::runtime::load_setting();
  const json& p = runtime_state().gameProgress;
  const std::vector<std::pair<std::string, json>> expected = {
      {"run_count", 0},
      {"effect_gain", 1},
      {"music_gain", 1},
      {"effect_on", true},
      {"music_on", true},
      {"coins", 0},
      {"diamonds", 0},
      {"locale", "de"},
      {"car_upgrade_map", json::object()},
      {"cup_score", 0},
      {"current_tournament_level", 0},
      {"user_skin", 0},
      {"championship_levels_progress", json::array()},
      {"endless_race_progress", json::array()},
      {"select_player_car", "0"},
      {"show_char_change_help_circle", 1},
      {"unlock_distance_race_maps", json::object()},
      {"last_distance_race_map_selected", 0},
      {"cloud_last_save_date", kNow},
      {"total_distance", 0},
      {"championship_races_won", 0},
      {"new_distance_race_track", -1},
      {"new_chars", -1},
  };
  // value() turns a missing key into null, which fails with the key's name; operator[] on a const
  // json must not be used with an absent key.
  for (const auto& [key, value] : expected) EXPECT_EQ(p.value(key, json()), value) << key;
  // The 23 keys listed above plus the nickname, the chest timer and the cloud id, which are
  // checked separately below. A new default key changes this number.
  EXPECT_EQ(p.size(), 26u);
  EXPECT_TRUE(std::regex_match(p["user_nickname"].get<std::string>(), std::regex("^user_[1-9]\\d{5}$")));
  // 175 minutes before now, in days: 175 / 1440 is about 0.1215, so the timer stands near
  // 20000.1285. The tolerance absorbs floating-point rounding.
  EXPECT_NEAR(p["chest_timer_set_in"].get<double>(), kNow - 175.0 / 1440, 1e-9);
  // The id differs from run to run, so only its form is checked: a whole number from 1 to
  // 99999999999, which a double holds exactly.
  const double id = p["cloud_save_id"].get<double>();
  EXPECT_TRUE(id >= 1 && id <= 99999999999.0 && id == std::floor(id));
  EXPECT_EQ(runtime_state().locale, "de");
  EXPECT_EQ(saved(), p);
  EXPECT_TRUE(events.empty());
}

TEST_F(ProgressMap, UnsupportedDeviceLanguageGivesEnglishAndAnEvent) {
  device_language = "ja";
  br::runtime::load_setting();
  EXPECT_EQ(runtime_state().gameProgress["locale"], "en");
  EXPECT_EQ(events, (std::vector<std::string>{"other", "local_not_support", "ja"}));
}

// A locale string that is already stored does not go through the check that turned "ja" into "en"
// above, so "zh" and "hi" survive and no event is sent.
TEST_F(ProgressMap, StoredLocaleOutsideTheSelectableOnesIsKeptAtStartAndAfterACloudCopy) {
  br::storage::save_protected("game.data", json{{"locale", "zh"}});
  br::runtime::load_setting();
  EXPECT_EQ(runtime_state().gameProgress["locale"], "zh");
  EXPECT_EQ(runtime_state().locale, "zh");
  EXPECT_EQ(saved()["locale"], "zh");

  // Replaces the whole map, as a cloud copy does. complete_progress() then has to bring the locale
  // global and the file into line with it.
  runtime_state().gameProgress = json{{"locale", "hi"}, {"coins", 5}};
  br::runtime::complete_progress();
  EXPECT_EQ(runtime_state().gameProgress["locale"], "hi");
  EXPECT_EQ(runtime_state().locale, "hi");
  EXPECT_EQ(saved()["locale"], "hi");
  EXPECT_TRUE(events.empty());
}

TEST_F(ProgressMap, OlderMapGainsTheNewKeysAndKeepsTheRest) {
  const json older = {{"run_count", 4}, {"coins", 0},       {"effect_on", false}, {"user_nickname", ""},
                      {"locale", "fr"}, {"cup_score", 600}, {"user_skin", 3},     {"endless_race_progress", {5}}};
  br::storage::save_protected("game.data", older);
  br::runtime::load_setting();
  const json& p = runtime_state().gameProgress;
  // A map that exists but lacks these keys gets the new drivers and the new location marked, where
  // a first start gets -1 for both.
  EXPECT_EQ(p["new_chars"], json::array({3, 4, 5, 6}));
  EXPECT_EQ(p["new_distance_race_track"], 2);
  EXPECT_EQ(p["total_distance"], 0);
  for (const auto& [key, value] : older.items()) EXPECT_EQ(p[key], value) << key;  // 0, false and "" stay
  EXPECT_EQ(saved(), p);
}

TEST_F(ProgressMap, WrongTypesAndRangesGetTheirDefaults) {
  const json tampered = {
      {"run_count", "many"},
      {"effect_gain", 3},
      {"music_gain", -0.5},
      {"effect_on", "yes"},
      {"coins", json::array()},
      {"locale", 7},
      {"car_upgrade_map", 5},
      {"user_skin", 9},
      {"current_tournament_level", 15},
      {"user_nickname", 12},
      {"select_player_car", "a"},
      {"endless_race_progress", {1, "x"}},
      {"last_distance_race_map_selected", 1.5},
      {"cloud_save_id", 0},
      {"new_chars", {3, 12}},
      {"new_distance_race_track", 7},
      {"unlock_distance_race_maps", {{"0", true}, {"1", "no"}}},
  };
  br::storage::save_protected("game.data", tampered);
  br::runtime::load_setting();
  const json& p = runtime_state().gameProgress;
  // Lists are repaired in different ways: one bad element empties endless_race_progress and turns
  // new_chars into -1, while unlock_distance_race_maps loses only the bad entry "1" and keeps "0".
  // An invalid new_chars gets the first-start value -1, not the 3 to 6 that a missing key gets in
  // an older map.
  const std::vector<std::pair<std::string, json>> expected = {
      {"run_count", 0},
      {"effect_gain", 1},
      {"music_gain", 1},
      {"effect_on", true},
      {"coins", 0},
      {"locale", "de"},
      {"car_upgrade_map", json::object()},
      {"user_skin", 0},
      {"current_tournament_level", 0},
      {"select_player_car", "0"},
      {"endless_race_progress", json::array()},
      {"last_distance_race_map_selected", 0},
      {"new_chars", -1},
      {"new_distance_race_track", -1},
      {"unlock_distance_race_maps", {{"0", true}}},
  };
  for (const auto& [key, value] : expected) EXPECT_EQ(p[key], value) << key;
  // The replacement nickname and id are not fixed values, so only the type and the lower bound can
  // be tested.
  EXPECT_TRUE(p["user_nickname"].is_string());
  EXPECT_GE(p["cloud_save_id"].get<double>(), 1);
}

TEST_F(ProgressMap, StoredIndicesAreCheckedOnceAtLoadSoNoScreenIndexesWithARawValue) {
  // Each stored index the screens use to pick a picture, a list entry or a car, with a value
  // out of its range: the load gives it a usable value and says so in one log line.
  const json unlocked_car = {{"is_unlocked", true}, {"viewed_rewards_num", 0}, {"0", 1}, {"1", 1}, {"2", 1}, {"3", 1}};
  json locked_car = unlocked_car;
  locked_car["is_unlocked"] = false;
  struct Case {
    const char* what;
    json stored;  // merged into a good save
    const char* key;
    json loaded;
    const char* logged;
  };
  // Out-of-range single values fall back to one default, but places are repaired one by one: 0, 5,
  // -1 and 2.5 each become 3 while 1 and 4 stay, so the list keeps its length and order. A chosen
  // car must have an entry and be unlocked; otherwise the choice returns to "0".
  const Case cases[] = {
      {"tournament past the ladder",
       {{"current_tournament_level", 15}},
       "current_tournament_level",
       0,
       "current_tournament_level"},
      {"tournament below it",
       {{"current_tournament_level", -1}},
       "current_tournament_level",
       0,
       "current_tournament_level"},
      {"places outside 1..4",
       {{"championship_levels_progress", {1, 0, 5, -1, 2.5, 4}}},
       "championship_levels_progress",
       {1, 3, 3, 3, 3, 4},
       "tournament places"},
      {"location past the last",
       {{"last_distance_race_map_selected", 3}},
       "last_distance_race_map_selected",
       0,
       "last_distance_race_map_selected"},
      {"new-location badge on no location",
       {{"new_distance_race_track", 5}},
       "new_distance_race_track",
       -1,
       "new_distance_race_track"},
      {"new-driver badge on no driver", {{"new_chars", {2, 7}}}, "new_chars", -1, "new_chars"},
      {"driver past the seventh", {{"user_skin", 7}}, "user_skin", 0, "user_skin"},
      {"car never unlocked",
       {{"select_player_car", "3"}, {"car_upgrade_map", {{"0", unlocked_car}, {"3", locked_car}}}},
       "select_player_car",
       "0",
       "chosen car"},
      {"car without an entry", {{"select_player_car", "42"}}, "select_player_car", "0", "chosen car"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json save = {{"run_count", 0}, {"championship_levels_progress", {2, 1}}, {"select_player_car", "0"}};
    // merge_patch() replaces arrays as a whole and adds absent keys, so a case differs from the
    // good save only in the keys it names.
    save.merge_patch(c.stored);
    br::storage::save_protected("game.data", save);
    // The capture starts after the file is written, so the expected line has to come from the
    // load.
    br::test::LogCapture log;
    br::runtime::load_setting();
    EXPECT_EQ(runtime_state().gameProgress[c.key], c.loaded);
    EXPECT_EQ(saved()[c.key], c.loaded);
    EXPECT_TRUE(log.contains(c.logged));
  }
}

TEST_F(ProgressMap, GoodStoredIndicesAreKept) {
  // These values sit on the upper edges: level 14, location 2, driver 6 and part level 20 are
  // kept, while 15, 3, 7 and 25 are refused in the neighbouring tests. is_unlocked stored as the
  // number 1 is accepted and is not rewritten as true.
  const json car = {{"is_unlocked", 1}, {"viewed_rewards_num", 5}, {"0", 3}, {"1", 1}, {"2", 1}, {"3", 20}};
  const json good = {{"current_tournament_level", 14},
                     {"championship_levels_progress", {1, 2, 3, 4}},
                     {"last_distance_race_map_selected", 2},
                     {"new_distance_race_track", 2},
                     {"new_chars", {3, 6}},
                     {"user_skin", 6},
                     {"select_player_car", "6"},
                     {"car_upgrade_map", {{"6", car}}}};
  br::storage::save_protected("game.data", good);
  br::runtime::load_setting();
  for (const auto& [key, value] : good.items()) EXPECT_EQ(runtime_state().gameProgress[key], value) << key;
}

TEST_F(ProgressMap, BadCarEntriesAreRepairedFieldByField) {
  json map = {{"car_upgrade_map",
               {{"0", {{"is_unlocked", true}, {"viewed_rewards_num", 2}, {"0", 7}, {"1", 25}, {"2", "x"}, {"3", 1}}},
                {"3", "broken"}}}};
  // A result above zero tells the caller that something was changed. Here 25 and "x" each become
  // 1, the valid 7 stays, and the entry that is not an object is removed.
  EXPECT_GT(br::runtime::repair_progress(map), 0);
  EXPECT_EQ(map["car_upgrade_map"]["0"],
            json({{"is_unlocked", true}, {"viewed_rewards_num", 2}, {"0", 7}, {"1", 1}, {"2", 1}, {"3", 1}}));
  EXPECT_FALSE(map["car_upgrade_map"].contains("3"));
}

TEST_F(ProgressMap, CorruptSaveUsesTheBackupAndIsMovedAside) {
  br::runtime::load_setting();  // first start: writes game.data
  runtime_state().gameProgress["coins"] = 120;
  br::runtime::save_setting();  // the file of the first start becomes the backup
  runtime_state().gameProgress["coins"] = 250;
  // Three writes so far: the first start with 0 coins, then 120, then 250. The backup is one save
  // behind, so it now holds 120, and that is what the next start must find.
  br::runtime::save_setting();
  roots.write_save("game.data", "garbage, not a sealed file");

  // The newest store supplies runtime_state(), so the hooks are empty again and the language has
  // to be set anew; roots.use() points storage back at the same folders.
  br::core::StateStore next_start;  // the game starts again over the same files
  roots.use();
  runtime_state().hooks.device_language = [] { return "en"; };
  br::runtime::load_setting();
  EXPECT_EQ(runtime_state().gameProgress["coins"], 120);
  bool moved_aside = false;
  for (const auto& entry : std::filesystem::directory_iterator(roots.save())) {
    moved_aside = moved_aside || entry.path().filename().string().starts_with("game.data.unreadable");
  }
  EXPECT_TRUE(moved_aside);
}

TEST_F(ProgressMap, UnreadableSaveWithoutBackupIsKeptAsideNotOverwritten) {
  roots.write_save("game.data", "garbage");
  br::runtime::load_setting();
  EXPECT_EQ(runtime_state().gameProgress["run_count"], 0);
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(roots.save())) {
    if (entry.path().filename().string().starts_with("game.data.unreadable")) {
      ++aside;
      // The moved file keeps its exact bytes, so whatever the player had is not destroyed by the
      // fresh start.
      EXPECT_EQ(br::storage::read_text(entry.path()), "garbage");
    }
  }
  EXPECT_EQ(aside, 1);
}

// Seals `plain` as this install's own file would be: authentic, whatever it holds.
void put_authentic(const br::runtime::test::TempRoots& roots, std::string_view name, std::string_view plain) {
  // Needs install.key, which a first load creates, so callers run load_setting() beforehand.
  // Without it the size check fails, and ASSERT_EQ leaves only this helper, before anything is
  // written.
  const auto key_bytes = br::storage::read_text(roots.save() / "install.key").value_or("");
  br::storage::SealKey key{};
  ASSERT_EQ(key_bytes.size(), key.size());
  std::memcpy(key.data(), key_bytes.data(), key.size());
  roots.write_save(name, br::storage::seal(plain, key));
}

bool has_aside(const br::runtime::test::TempRoots& roots, std::string_view prefix) {
  for (const auto& entry : std::filesystem::directory_iterator(roots.save())) {
    if (entry.path().filename().string().starts_with(prefix)) return true;
  }
  return false;
}

// Two saves, so the backup holds 120 coins and the main file 250; then the main file is replaced.
class DamagedProgress : public ProgressMap {
 protected:
  void save_twice_then_replace_the_main_file(std::string_view plain) {
    br::runtime::load_setting();
    runtime_state().gameProgress["coins"] = 120;
    br::runtime::save_setting();
    runtime_state().gameProgress["coins"] = 250;
    br::runtime::save_setting();
    put_authentic(roots, "game.data", plain);
  }
  void start_again() {
    // emplace() ends the previous extra store before it builds the next, so a test can start the
    // game again several times.
    next_start.emplace();
    roots.use();
    runtime_state().hooks.device_language = [] { return "en"; };
    br::runtime::load_setting();
  }
  std::optional<br::core::StateStore> next_start;
};

TEST_F(DamagedProgress, AuthenticSaveNestedTooDeepStartsFromTheBackup) {
  // The seal and the JSON syntax are both correct, so the nesting depth alone must make the load
  // refuse this file and turn to the backup.
  save_twice_then_replace_the_main_file("{\"coins\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
  start_again();
  EXPECT_EQ(runtime_state().gameProgress["coins"], 120);
  EXPECT_TRUE(has_aside(roots, "game.data.unreadable"));
}

TEST_F(DamagedProgress, AuthenticButEmptySaveIsSuspectWhileTheBackupHoldsProgress) {
  save_twice_then_replace_the_main_file("{}");
  br::test::LogCapture log;
  start_again();
  EXPECT_EQ(runtime_state().gameProgress["coins"], 120);
  EXPECT_TRUE(log.contains("holds none of its content while its backup does")) << testing::PrintToString(log.lines());
  EXPECT_TRUE(has_aside(roots, "game.data.unreadable"));
  // The next save must not turn the empty copy into the backup.
  br::runtime::save_setting();
  // With the main file gone only the backup can supply the 120 coins, which proves that the save
  // did not copy the empty map over it.
  std::filesystem::remove(roots.save() / "game.data");
  start_again();
  EXPECT_EQ(runtime_state().gameProgress["coins"], 120);
}

TEST_F(DamagedProgress, EmptySaveWithAnEmptyBackupIsUsedWithoutComplaint) {
  br::runtime::load_setting();  // makes the install key
  put_authentic(roots, "game.data", "{}");
  // An empty backup has nothing better to offer, so the empty main file counts as a normal one and
  // stays in place.
  put_authentic(roots, "game.data.bak", "{}");
  br::test::LogCapture log;
  start_again();
  EXPECT_FALSE(log.contains("holds none of its content")) << testing::PrintToString(log.lines());
  EXPECT_FALSE(has_aside(roots, "game.data.unreadable"));
}

TEST_F(ProgressMap, StaleTemporaryFolderDoesNotStopSaving) {
  br::runtime::load_setting();
  // A folder with content blocks the temporary file's name. std::filesystem::remove() fails on a
  // folder that is not empty, so the save has to clear the whole tree.
  std::filesystem::create_directories(roots.save() / "game.data.tmp/left/behind");
  runtime_state().gameProgress["coins"] = 33;
  br::runtime::save_setting();
  EXPECT_EQ(saved()["coins"], 33);
  EXPECT_FALSE(std::filesystem::exists(roots.save() / "game.data.tmp"));
}

TEST_F(ProgressMap, SavingThatCannotWorkWarnsOnceUntilItWorksAgain) {
  br::runtime::load_setting();
  roots.write_save("a file", "x");
  br::test::LogCapture log;
  // The new root lies below a regular file, so its folder cannot be created and each save fails.
  // The file must therefore be written first, while the root is still usable.
  br::storage::set_root(br::storage::Root::save, roots.save() / "a file" / "no folder can be made here");
  const auto warnings = [&] {
    int n = 0;
    for (const auto& line : log.lines()) n += line.find("WARNING: \"game.data\" cannot be saved") != std::string::npos;
    return n;
  };
  br::runtime::save_setting();
  br::runtime::save_setting();
  EXPECT_EQ(warnings(), 1);
  roots.use();
  // A save that works arms the warning again: two failures gave one line, this success adds none,
  // and the failure after it gives the second.
  br::runtime::save_setting();
  EXPECT_EQ(warnings(), 1);
  br::storage::set_root(br::storage::Root::save, roots.save() / "a file" / "no folder can be made here");
  br::runtime::save_setting();
  EXPECT_EQ(warnings(), 2);
}

TEST_F(ProgressMap, SaveBeforeLoadWritesNothing) {
  br::test::LogCapture log;
  runtime_state().gameProgress = {{"coins", 5}};
  // Nothing was loaded in this store, so writing now could replace a player's file with a map that
  // holds a single key.
  br::runtime::save_setting();
  EXPECT_FALSE(br::storage::save_file_exists("game.data"));
  EXPECT_TRUE(log.contains("not loaded"));
}

TEST_F(ProgressMap, CompletionAfterReplacementFillsEntries) {
  // Set before the completion, which creates one car_upgrade_map entry per counted car. [5] is
  // padded to [5, 0, 0] in the same pass, and the result is written even though load_setting() has
  // not run.
  runtime_state().cars_count = 2;
  runtime_state().gameProgress = {{"run_count", 3}, {"user_skin", 9}, {"endless_race_progress", {5}}};
  br::runtime::complete_progress();
  const json& p = runtime_state().gameProgress;
  EXPECT_EQ(p["user_skin"], 0);
  EXPECT_EQ(p["endless_race_progress"], json::array({5, 0, 0}));
  EXPECT_EQ(p["unlock_distance_race_maps"], json({{"0", true}, {"1", true}, {"2", false}}));
  EXPECT_EQ(p["car_upgrade_map"].size(), 2u);
  EXPECT_EQ(saved(), p);
}

TEST_F(ProgressMap, OlderRecordIsCreatedOnceWithTheCarCount) {
  runtime_state().cars_count = 14;
  br::runtime::load_progress();
  // The first two cars start as false and the other twelve as true.
  json cars = json::array({false, false});
  for (int i = 2; i < 14; ++i) cars.push_back(true);
  const json expected = {{"cars_progress", cars}, {"money", 0},
                         {"cur_car_ind", 0},      {"cur_map_ind", 0},
                         {"cur_season_ind", 0},   {"maps_progress", {{"season", 0}, {"map", 0}}}};
  EXPECT_EQ(runtime_state().progress_map, expected);
  EXPECT_EQ(br::storage::load_protected("progress.map").map, expected);
  // An existing record is taken as it is: the second load adds none of the defaults, so only money
  // remains.
  br::storage::save_protected("progress.map", json{{"money", 9}});
  br::runtime::load_progress();
  EXPECT_EQ(runtime_state().progress_map, json({{"money", 9}}));
}

TEST_F(ProgressMap, MoneyChangesBalancesRefreshesAndWritesNothing) {
  br::runtime::load_setting();
  const auto before = std::filesystem::last_write_time(roots.save() / "game.data");
  int refreshes = 0;
  runtime_state().hooks.refresh_gold_and_diamond_fields = [&] { ++refreshes; };
  br::runtime::add_coins(5);
  EXPECT_EQ(runtime_state().gameProgress["coins"], 5);
  br::runtime::spend_coins(5);
  br::runtime::add_diamonds(3);
  br::runtime::spend_diamonds(1);
  EXPECT_EQ(runtime_state().gameProgress["coins"], 0);
  EXPECT_EQ(runtime_state().gameProgress["diamonds"], 2);
  EXPECT_EQ(refreshes, 4);
  EXPECT_EQ(saved()["coins"], 0);
  // Memory holds 2 diamonds while the file still holds 0: a change of balance refreshes the
  // display once but stays unsaved until someone calls save_setting().
  EXPECT_EQ(saved()["diamonds"], 0);
  EXPECT_EQ(std::filesystem::last_write_time(roots.save() / "game.data"), before);
}

TEST_F(DamagedProgress, BalancesStayBetweenZeroAndTheHighestBalanceAtLoadAndAtEveryChange) {
  const struct {
    json stored;
    // Values above the limit come down to kMaxBalance and negative ones go up to 0; 120 and the
    // limit itself pass unchanged.
    double loaded;
  } cases[] = {{999999999, br::runtime::kMaxBalance},
               {1.7e308, br::runtime::kMaxBalance},
               {-1e9, 0},
               {-0.5, 0},
               {120, 120},
               {br::runtime::kMaxBalance, br::runtime::kMaxBalance}};
  for (const auto& c : cases) {
    for (const char* balance : {"coins", "diamonds"}) {
      SCOPED_TRACE(std::string(balance) + " " + c.stored.dump());
      br::runtime::load_setting();  // makes the install key
      put_authentic(roots, "game.data", json{{balance, c.stored}, {"run_count", 3}}.dump());
      start_again();
      EXPECT_EQ(runtime_state().gameProgress[balance], c.loaded);
    }
  }
  br::runtime::add_coins(br::runtime::kMaxBalance);
  br::runtime::add_diamonds(1e308);
  EXPECT_EQ(runtime_state().gameProgress["coins"], br::runtime::kMaxBalance);
  EXPECT_EQ(runtime_state().gameProgress["diamonds"], br::runtime::kMaxBalance);
  // Spending more than the balance stops at 0 and does not go negative.
  br::runtime::spend_coins(1e12);
  // An infinite amount is not capped like 1e308 above: the balance drops from the highest value to
  // 0.
  br::runtime::add_diamonds(std::numeric_limits<double>::infinity());
  EXPECT_EQ(runtime_state().gameProgress["coins"], 0);
  EXPECT_EQ(runtime_state().gameProgress["diamonds"], 0);
}

}  // namespace
