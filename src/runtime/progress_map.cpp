/*
 * Loads, checks, completes and saves the progress map, and offers the lookups other code reads it
 * through. One table, kProgressKeys, drives both halves of the completion: repair_progress erases
 * values that fail their check, then default_setting fills the keys that are absent, so repair has
 * to run first. Saving is held back until `progress_loaded` is set, which load_setting and
 * complete_progress do before they fill defaults. The older record `progress_map` has its own
 * load, create and save functions and shares none of these checks.
 */
#include "runtime/progress_map.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include <nlohmann/json.hpp>

#include "locale/locale_lists.h"
#include "platform/app/platform.h"
#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/storage/protected_file.h"
#include "platform/storage/sealed_box.h"
#include "runtime/boot.h"
#include "runtime/debug_log.h"
#include "runtime/money.h"
#include "runtime/runtime_state.h"
#include "runtime/start_tables.h"

namespace br::runtime {

namespace {

using nlohmann::json;

constexpr double kMinutesPerDay = 24 * 60;
// A new map's chest timer is dated this far back: 175 / 1440 is about 0.12 days before now.
constexpr double kChestHeadStartMinutes = 175;
constexpr double kLargestCloudSaveId = 99999999999.0;

// Keys that take a fresh empty nested map or list whatever default is given.
bool takes_empty_map(std::string_view key) { return key == "car_upgrade_map" || key == "unlock_distance_race_maps"; }
bool takes_empty_list(std::string_view key) {
  return key == "endless_race_progress" || key == "championship_levels_progress";
}

std::string device_language() {
  const auto& hook = runtime_state().hooks.device_language;
  // The code is lowercased and cut to two characters, so "EN-us" becomes "en". Without a hook the
  // device counts as English.
  std::string code = hook ? hook() : "en";
  for (auto& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (code.size() > 2) code.resize(2);
  return code;
}

bool is_selectable_locale(std::string_view code) {
  const auto& list = runtime_state().locals_list_support;
  // An empty configured list hands the question to the locale module; otherwise only an exact
  // match with an entry counts.
  if (list.empty()) return br::locale::is_selectable(code);
  for (const auto& l : list) {
    if (l == code) return true;
  }
  return false;
}

// The locale of a new map: the device language when selectable, else "en" (and the event).
std::string first_start_locale() {
  const std::string code = device_language();
  if (is_selectable_locale(code)) return code;
  send_event("other", {"local_not_support", code});
  return "en";
}

// A random whole number from libsodium's generator, so two installs started in the same
// second never share a save identity.
double random_cloud_save_id() {
  const auto bytes = br::storage::random_seal_key();
  std::uint64_t bits = 0;
  std::memcpy(&bits, bytes.data(), sizeof bits);
  // The remainder lies in 0..99999999998, so adding 1 gives 1..99999999999, the range that the
  // check of "cloud_save_id" accepts. Whole numbers of this size are exact in a double.
  return static_cast<double>(bits % static_cast<std::uint64_t>(kLargestCloudSaveId)) + 1;
}

double random_nickname_number() {
  // The running engine's generator is used when there is one; before that, a generator seeded on
  // the spot takes its place.
  if (auto* rt = br::engine::Runtime::current()) return static_cast<double>(rt->random().irandom_range(100000, 999999));
  br::engine::Random random(std::random_device{}());
  return static_cast<double>(random.irandom_range(100000, 999999));
}

// ---- value checks ----

bool is_number(const json& v) { return v.is_number() && std::isfinite(v.get<double>()); }
bool is_whole(const json& v) { return is_number(v) && v.get<double>() == std::floor(v.get<double>()); }
bool in_range(const json& v, double lo, double hi) {
  return is_number(v) && v.get<double>() >= lo && v.get<double>() <= hi;
}
bool whole_in_range(const json& v, double lo, double hi) { return is_whole(v) && in_range(v, lo, hi); }
// Booleans and numbers read interchangeably (1 means true).
bool is_flag(const json& v) { return v.is_boolean() || is_number(v); }

bool valid_number_list(const json& v) {
  if (!v.is_array()) return false;
  for (const auto& e : v) {
    if (!is_number(e)) return false;
  }
  return true;
}

bool valid_new_chars(const json& v) {
  // Either the single number -1 or a list of whole numbers 0..6 passes; an empty list passes as
  // well.
  if (is_number(v)) return v.get<double>() == -1;
  if (!v.is_array()) return false;
  for (const auto& e : v) {
    if (!whole_in_range(e, 0, 6)) return false;
  }
  return true;
}

bool valid_car_id(const json& v) {
  // Only a non-empty run of digits passes. repair_selected_car relies on this when it reads the
  // value as text without a test of its own.
  if (!v.is_string() || v.get_ref<const std::string&>().empty()) return false;
  for (char c : v.get_ref<const std::string&>()) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Any stored text: only the first start chooses among the selectable locales, so a locale put
// there some other way (an older version, a cloud copy) keeps its texts.
bool valid_locale(const json& v) { return v.is_string(); }

using Check = bool (*)(const json&);

// One key of the progress map: the default an absent key gets and the check a present value
// must pass (a value that fails is dropped, so the default fills it again).
struct ProgressKey {
  const char* key;
  json initial;
  Check valid;
  // When set, makes the default instead of `initial`; called only for an absent key, as some
  // draw random numbers.
  json (*make_initial)(double now) = nullptr;
};

// Every key in the fixed order in which the defaults are filled.
const ProgressKey kProgressKeys[] = {
    {"run_count", 0, [](const json& v) { return whole_in_range(v, 0, 1e15); }},
    {"effect_gain", 1, [](const json& v) { return in_range(v, 0, 1); }},
    {"music_gain", 1, [](const json& v) { return in_range(v, 0, 1); }},
    {"effect_on", true, is_flag},
    {"music_on", true, is_flag},
    {"coins", 0, is_number},
    {"diamonds", 0, is_number},
    {"locale", "en", valid_locale},
    {"car_upgrade_map", json::object(), [](const json& v) { return v.is_object(); }},
    {"cup_score", 0, [](const json& v) { return in_range(v, 0, 1e15); }},
    {"current_tournament_level", 0, [](const json& v) { return whole_in_range(v, 0, 14); }},
    {"chest_timer_set_in", nullptr, is_number,
     [](double now) -> json { return now - kChestHeadStartMinutes / kMinutesPerDay; }},
    {"user_nickname", nullptr, [](const json& v) { return v.is_string(); },
     [](double) -> json { return "user_" + br::to_text(random_nickname_number()); }},
    {"user_skin", 0, [](const json& v) { return whole_in_range(v, 0, 6); }},
    {"championship_levels_progress", json::array(), valid_number_list},
    {"endless_race_progress", json::array(), valid_number_list},
    {"select_player_car", "0", valid_car_id},
    {"show_char_change_help_circle", 1, is_flag},
    {"unlock_distance_race_maps", json::object(), [](const json& v) { return v.is_object(); }},
    {"last_distance_race_map_selected", 0, [](const json& v) { return whole_in_range(v, 0, 2); }},
    {"cloud_save_id", nullptr, [](const json& v) { return whole_in_range(v, 1, kLargestCloudSaveId); },
     [](double) -> json { return random_cloud_save_id(); }},
    {"cloud_last_save_date", nullptr, is_number, [](double now) -> json { return now; }},
    {"total_distance", 0, [](const json& v) { return in_range(v, 0, 1e15); }},
    {"championship_races_won", 0, [](const json& v) { return in_range(v, 0, 1e15); }},
    {"new_distance_race_track", -1, [](const json& v) { return whole_in_range(v, -1, 2); }},
    {"new_chars", -1, valid_new_chars},
};

// Resets the bad fields of one car entry; false when the entry is no map at all.
int repair_car_entry(const std::string& id, json& entry) {
  // -1 tells the caller to erase the entry. Results from 0 up count the fields that were reset, so
  // 0 means the entry was already in order.
  if (!entry.is_object()) return -1;
  // The values are judged as they stand (the repair logs what it resets), hence raw().
  const JsonReader in(entry, "car entry " + id);
  int fixed = 0;
  if (!is_flag(in.raw("is_unlocked"))) {
    // Only car "0" falls back to unlocked; another car with an unreadable flag becomes locked.
    entry["is_unlocked"] = id == "0";
    ++fixed;
  }
  if (!in_range(in.raw("viewed_rewards_num"), 0, 1e9)) {
    entry["viewed_rewards_num"] = 0;
    ++fixed;
  }
  // The keys "0" to "3" each hold a level of 1..20, and a bad one goes back to 1. A single bad
  // level therefore leaves the other three as they are.
  for (const char* level : {"0", "1", "2", "3"}) {
    if (!whole_in_range(in.raw(level), 1, 20)) {
      entry[level] = 1;
      ++fixed;
    }
  }
  return fixed;
}

// A tournament's stored place must be one of 1..4; anything else reads as the third place
// that the championship map gives every tournament without a result.
constexpr int kPlaceWithoutResult = 3;

int repair_places(json& places) {
  int fixed = 0;
  for (json& place : places) {
    if (whole_in_range(place, 1, 4)) continue;
    // The place is overwritten, not erased, because erasing it would shift the later tournaments
    // to other positions in the list.
    place = kPlaceWithoutResult;
    ++fixed;
  }
  if (fixed > 0)
    br::log::line("progress: " + std::to_string(fixed) + " tournament places were out of 1..4; read as place 3");
  return fixed;
}

bool flag_set(const json& v) { return v.is_boolean() ? v.get<bool>() : is_number(v) && v.get<double>() != 0; }

// The chosen car must be one the player has unlocked; the first car always is.
int repair_selected_car(json& map) {
  auto it = map.find("select_player_car");
  // An absent choice needs no repair, since default_setting fills in "0" afterwards.
  if (it == map.end() || *it == "0") return 0;
  const std::string id = it->get<std::string>();
  const json* entry = nullptr;
  if (auto cars = map.find("car_upgrade_map"); cars != map.end() && cars->is_object()) {
    if (auto e = cars->find(id); e != cars->end() && e->is_object()) entry = &*e;
  }
  // A car without an entry, or one whose entry has no flag, counts as locked.
  if (entry && flag_set(entry->value("is_unlocked", json(false)))) return 0;
  br::log::line("progress: the chosen car \"" + id + "\" is not unlocked; the first car is chosen");
  *it = "0";
  return 1;
}

// The map's locale; "en" when it holds no text there.
std::string locale_of(const json& map) {
  auto it = map.find("locale");
  return it != map.end() && it->is_string() ? it->get<std::string>() : "en";
}

void log_map() {
  const std::string line(36, '=');
  sd(line);
  sd(runtime_state().gameProgress, true);
  sd(line);
}

}  // namespace

double date_current_datetime() {
  const auto& hook = runtime_state().hooks.now_days;
  if (hook) return hook();
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // Seconds divided by 86400 give days with a fraction: noon on 2 January 1970 UTC is 1.5. A time
  // difference in minutes has to be divided by 1440 before it is added to such a value.
  return std::chrono::duration<double>(now).count() / 86400.0;
}

void send_event(const std::string& name, const std::vector<std::string>& values) {
  const RuntimeState& st = runtime_state();
  // An installed hook takes the event alone; the analytics service is reached only without one.
  if (st.hooks.send_event) {
    st.hooks.send_event(name, values);
    return;
  }
  const sdk::Services& services = app::platform().services;
  if (!services.analytics) return;
  if (values.empty()) {
    services.analytics->report(name);
    return;
  }
  // The values form a path of nested maps: {"a": {"b": "c"}}.
  json parameter = values.back();
  // Built from the inside out: for "a", "b", "c" the start is "c", then {"b": "c"}, then {"a":
  // {"b": "c"}}. The loop begins at the second value from the end because the last one is already
  // the innermost.
  for (auto it = values.rbegin() + 1; it != values.rend(); ++it) parameter = json{{*it, parameter}};
  // A single value is sent as JSON text, so it keeps its quotation marks.
  services.analytics->report(name, values.size() == 1 ? json(values.front()).dump() : parameter.dump());
}

const json* progress_value(std::string_view key) {
  const json& map = runtime_state().gameProgress;
  if (!map.is_object()) return nullptr;
  auto it = map.find(key);
  // The pointer leads into the live map, so it must not be kept across an erase of the key or a
  // replacement of the map.
  return it == map.end() ? nullptr : &*it;
}

double progress_number(std::string_view key, double fallback) {
  const json* value = progress_value(key);
  if (!value) return fallback;
  if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
  // The fallback covers an absent key, a value of another type and a non-finite number alike.
  return is_number(*value) ? value->get<double>() : fallback;
}

std::string progress_text(std::string_view key) {
  const json* value = progress_value(key);
  return value && value->is_string() ? value->get<std::string>() : std::string();
}

void init_setting(const std::string& key, const json& value, json& map) {
  if (!map.is_object()) map = json::object();
  // A present key is left alone whatever it holds; getting rid of bad values is the job of
  // repair_progress.
  if (map.contains(key)) return;
  if (takes_empty_map(key)) {
    map[key] = json::object();
  } else if (takes_empty_list(key)) {
    map[key] = json::array();
  } else if (key == "locale") {
    map[key] = first_start_locale();
  } else if (key == "new_distance_race_track") {
    // A map that has been run before but lacks this key gets 2, a new one -1. The count comes from
    // the global map, not from `map`. In default_setting "run_count" stands first in the table, so
    // it is filled by the time this is asked.
    map[key] = progress_number("run_count") > 0 ? 2 : -1;
  } else if (key == "new_chars") {
    // The same choice by run count: an already used map gets the list 3, 4, 5, 6 and a new one
    // gets -1.
    map[key] = progress_number("run_count") > 0 ? json::array({3, 4, 5, 6}) : json(-1);
  } else {
    map[key] = value;
  }
}

void init_setting(const std::string& key, const json& value) { init_setting(key, value, runtime_state().gameProgress); }

void default_setting() {
  RuntimeState& st = runtime_state();
  json& map = st.gameProgress;
  // Taken once, so that the defaults holding a time are all worked out from the same moment.
  const double now = date_current_datetime();
  for (const ProgressKey& k : kProgressKeys) {
    // Tested here as well as in init_setting, because make_initial would otherwise run, and draw
    // its random numbers, for keys that are present.
    if (map.contains(k.key)) continue;
    init_setting(k.key, k.make_initial ? k.make_initial(now) : k.initial, map);
  }
  st.locale = locale_of(map);
  // Writes nothing while `progress_loaded` is unset, so a caller that wants the defaults on disk
  // sets it first.
  save_setting();
}

// Works in stages that build on each other: the table's checks drop values of the wrong type, and
// the later stages then read numbers, objects and lists without testing the type again. Absent
// keys are skipped throughout, as filling them is left to default_setting.
int repair_progress(json& map) {
  if (!map.is_object()) {
    map = json::object();
    return 1;
  }
  int fixed = 0;
  for (const ProgressKey& k : kProgressKeys) {
    auto it = map.find(k.key);
    if (it != map.end() && !k.valid(*it)) {
      br::log::line(std::string("progress: \"") + k.key + "\" held " + it->dump() + "; its default is used");
      map.erase(it);
      ++fixed;
    }
  }
  // Balances out of range are clamped where they stand, because dropping them would cost the
  // player everything: 12000000 coins become 9999999, and -5 become 0. The table's check for these
  // two keys asks only for a finite number, which get<double>() relies on here.
  for (const char* balance : {"coins", "diamonds"}) {
    auto it = map.find(balance);
    if (it == map.end() || clamped_balance(it->get<double>()) == it->get<double>()) continue;
    br::log::line(std::string("progress: \"") + balance + "\" held " + it->dump() + "; clamped to 0.." +
                  br::to_text(kMaxBalance));
    *it = clamped_balance(it->get<double>());
    ++fixed;
  }
  if (auto it = map.find("unlock_distance_race_maps"); it != map.end()) {
    // erase() returns the entry after the one removed, so the loop steps forward only when it
    // keeps an entry.
    for (auto entry = it->begin(); entry != it->end();) {
      if (is_flag(*entry)) {
        ++entry;
      } else {
        entry = it->erase(entry);
        ++fixed;
      }
    }
  }
  if (auto it = map.find("car_upgrade_map"); it != map.end()) {
    for (auto entry = it->begin(); entry != it->end();) {
      const int n = repair_car_entry(entry.key(), entry.value());
      if (n < 0) {
        // Logged before the erase, since the iterator's key can't be read afterwards.
        br::log::line("progress: car entry \"" + entry.key() + "\" is no map; a fresh one is made");
        entry = it->erase(entry);
        ++fixed;
      } else {
        fixed += n;
        ++entry;
      }
    }
  }
  if (auto it = map.find("championship_levels_progress"); it != map.end()) fixed += repair_places(*it);
  // Runs after the car entries are repaired, because it reads their "is_unlocked" flags: a chosen
  // car whose flag was just reset to locked must lose its place to car "0".
  fixed += repair_selected_car(map);
  return fixed;
}

namespace {

// True when a stored map holds any progress key: "{}" is what a fault leaves, never a save.
bool holds_progress(const json& map) {
  for (const ProgressKey& k : kProgressKeys) {
    if (map.contains(k.key)) return true;
  }
  return false;
}

}  // namespace

void save_setting() {
  RuntimeState& st = runtime_state();
  // Before loading, the map in memory is not the player's, and writing it would replace the saved
  // game.
  if (!st.progress_loaded) {
    br::log::line("save_setting: the progress map is not loaded yet; nothing written");
    return;
  }
  const bool saved = br::storage::save_protected(kGameDataFile, st.gameProgress);
  // One warning when saving starts failing (not one per save), again after it recovered.
  if (!saved && !st.progress_save_failing)
    br::log::line("progress: WARNING: \"game.data\" cannot be saved; progress made now is lost when the game ends");
  // Remembers the last result so that only a change from working to failing warns: for fail, fail,
  // success, fail, the first and the fourth save log a line.
  st.progress_save_failing = !saved;
}

void load_setting() {
  RuntimeState& st = runtime_state();
  // Both files must be absent for a fresh start. When only the backup is left, the load branch
  // still runs and can use it.
  if (!br::storage::save_file_exists(kGameDataFile) &&
      !br::storage::save_file_exists(std::string(kGameDataFile) + ".bak")) {
    st.gameProgress = json::object();
    // Calls the storage layer directly because save_setting() would refuse while `progress_loaded`
    // is still unset.
    br::storage::save_protected(kGameDataFile, st.gameProgress);
  } else {
    // holds_progress is passed along so that a stored map without a single known key is not taken
    // for a save.
    auto loaded = br::storage::load_protected(kGameDataFile, holds_progress);
    if (loaded.source == br::storage::LoadSource::backup)
      br::log::line("progress: \"game.data\" unreadable or emptied; its backup is used");
    // When nothing could be loaded the map starts empty, and the steps below fill it with
    // defaults.
    st.gameProgress = loaded.map ? *loaded.map : json::object();
  }
  // Must come before default_setting(), whose save would otherwise write nothing.
  st.progress_loaded = true;
  repair_progress(st.gameProgress);
  default_setting();
  st.locale = locale_of(st.gameProgress);
  log_map();
}

void complete_progress() {
  RuntimeState& st = runtime_state();
  st.progress_loaded = true;
  repair_progress(st.gameProgress);
  // Must follow the repair, which only erases bad values; the order reversed would leave those
  // keys absent.
  default_setting();
  complete_location_entries();
  complete_car_entries();
  // default_setting() has already saved once, but before the location and car entries were
  // completed, so the file is written again.
  save_setting();
}

void load_progress() {
  RuntimeState& st = runtime_state();
  auto loaded = br::storage::load_protected(kProgressMapFile);
  // An unreadable file, a value that is no map and an empty map are all treated like a missing
  // file: the start record is made anew.
  if (loaded.map && loaded.map->is_object() && !loaded.map->empty()) {
    st.progress_map = *loaded.map;
    return;
  }
  create_progress();
}

void create_progress() {
  RuntimeState& st = runtime_state();
  json cars = json::array();
  // The first two cars get false and the later ones true, so four cars give false, false, true,
  // true.
  for (int i = 0; i < st.cars_count; ++i) cars.push_back(i >= 2);
  st.progress_map =
      json{{"cars_progress", cars}, {"money", 0},          {"cur_car_ind", 0},
           {"cur_map_ind", 0},      {"cur_season_ind", 0}, {"maps_progress", {{"season", 0}, {"map", 0}}}};
  save_progress();
  auto loaded = br::storage::load_protected(kProgressMapFile);
  // When reading back fails, the record just built stays in memory and is used as it is.
  if (loaded.map) st.progress_map = *loaded.map;
}

void save_progress() { br::storage::save_protected(kProgressMapFile, runtime_state().progress_map); }

}  // namespace br::runtime
