/*
 * Loads the JSON texts from the source tree and tells which locale set and which case rule a key
 * falls under. The loader reads the folder again at each call, while the sets behind the rules are
 * built on first use and stay for the rest of the run, so references to them remain valid. The
 * rules look at a key's name alone, not at its text; the tests join the two by walking the loaded
 * files and asking about each key.
 */
#include "locale/text_files.h"

#include <fstream>

namespace br::locale::testing {

std::filesystem::path texts_dir() { return std::filesystem::path(BR_SOURCE_DIR) / "src/locale/texts"; }

// A file that can't be read or parsed still gets its entry: with exceptions switched off the
// parser returns a discarded value, for which is_object() is false, so callers check that before
// they use the keys. The map key is the file name without its extension: "tr.json" becomes "tr".
std::map<std::string, nlohmann::ordered_json> read_text_files() {
  std::map<std::string, nlohmann::ordered_json> files;
  for (const auto& entry : std::filesystem::directory_iterator(texts_dir())) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().stem().string()] = nlohmann::ordered_json::parse(in, nullptr, false);
  }
  return files;
}

const std::set<std::string>& set_a_locales() {
  static const std::set<std::string> locales = {"en", "de", "ar", "es", "fa", "fr", "it", "pl", "pt", "ru", "tr", "uk"};
  return locales;
}

// Built on set A, so a locale added there joins here too. These 17 codes include every locale of
// the other two sets, which lets the tests take them as the full list of files.
const std::set<std::string>& set_b_locales() {
  static const std::set<std::string> locales = [] {
    auto all = set_a_locales();
    all.insert({"hi", "id", "th", "vi", "zh"});
    return all;
  }();
  return locales;
}

// Set B without "vi" and "zh", 15 codes in all.
const std::set<std::string>& set_c_locales() {
  static const std::set<std::string> locales = [] {
    auto all = set_a_locales();
    all.insert({"hi", "id", "th"});
    return all;
  }();
  return locales;
}

// A key that is listed nowhere counts as 'A', so a new or misspelt name is not refused here; it
// shows up as a changed count per set in the tests.
char key_set(const std::string& key) {
  static const std::set<std::string> set_b = {"championship_CAPS",
                                              "distanceRace_CAPS",
                                              "winter_race",
                                              "openFor",
                                              "cloud",
                                              "cloud_update",
                                              "cloud_off",
                                              "cloud_old",
                                              "cloud_old_update",
                                              "download_CAPS",
                                              "extra_fuel_CAPS",
                                              "place_with_suffix",
                                              "tournament_coins_CAPS",
                                              "next_race_CAPS",
                                              "general_norm",
                                              "race_no_no_caps",
                                              "results_CAPS",
                                              "bronze_1_CAPS",
                                              "tree_profile_info_CAPS",
                                              "winter_race_CAPS",
                                              "coins_CAAPS",
                                              "sound",
                                              "lang",
                                              "cloud_storage",
                                              "desert_race",
                                              "urban_race",
                                              "empty"};
  if (key == "cloud_save_progress") return 'C';
  return set_b.count(key) ? 'B' : 'A';
}

// "coins_CAAPS" has to be listed because it does not end in "_CAPS". The suffix test is
// case-sensitive, so "race_no_no_caps" does not match it and falls under the sentence rule
// instead.
bool is_upper_key(const std::string& key) {
  static const std::set<std::string> upper = {"coins_CAAPS",
                                              "back",
                                              "terms_of_use",
                                              "privacy_policy",
                                              "exit_game",
                                              "cloud",
                                              "cloud_old",
                                              "open_for_video_view",
                                              "score_and_unlock",
                                              "championship_place",
                                              "tournament_points",
                                              "racer_title",
                                              "newbie",
                                              "amateur",
                                              "racer",
                                              "pro",
                                              "total_distance",
                                              "race_record",
                                              "races_won_in_championship",
                                              "trophies_earned_in_championship",
                                              "vehicles_unlocked",
                                              "crash"};
  return upper.count(key) || key.ends_with("_CAPS");
}

// No key is both here and among the capital keys. A key in neither group, such as "sound", has no
// case rule.
bool is_sentence_key(const std::string& key) {
  static const std::set<std::string> sentence = {
      "village_race", "aquapark_race",     "winter_race",  "openFor",         "cloud_update",
      "cloud_off",    "cloud_old_update",  "general_norm", "race_no_no_caps", "enterNickname",
      "langs_name",   "exit_game_warning", "cloud_storage"};
  return sentence.count(key) > 0;
}

}  // namespace br::locale::testing
