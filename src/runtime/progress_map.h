#pragma once
// The progress map `gameProgress`: its keys and defaults, loading and completing it at
// start-up, saving it as the protected file "game.data", and the older record "progress.map".
//
// Every load (the start-up load and the cloud copy replacing the map) ends in one completion
// step: values of the wrong type or out of range are dropped, then every absent key gets its
// default. A "game.data" that cannot be read or authenticated is moved aside by the storage
// layer and its backup used; it is never overwritten with defaults.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace br::runtime {

/// The save file of the progress map.
inline constexpr std::string_view kGameDataFile = "game.data";
/// The older progress record's file.
inline constexpr std::string_view kProgressMapFile = "progress.map";

/// Loads "game.data" into gameProgress (an empty map when there is none), repairs it, fills
/// the defaults and saves, sets the global locale and logs the map.
void load_setting();

/// Fills every absent key with its default in the fixed order, copies `locale` into the
/// global locale and saves.
void default_setting();

/// Stores `value` under `key` in `map` unless the key is present. Nested maps and lists get a
/// fresh empty one; `locale` the device's language when selectable (else "en"), and the two
/// badges depend on the run_count of gameProgress.
void init_setting(const std::string& key, const nlohmann::json& value, nlohmann::json& map);
void init_setting(const std::string& key, const nlohmann::json& value);

/// Drops the values of gameProgress that have the wrong type or are out of range (bad car
/// entries' fields are reset), so that the defaults fill them again. Returns how many it fixed.
int repair_progress(nlohmann::json& map);

/// The completion step after the map was replaced (cloud copy): repair, defaults, the per-
/// location and per-car entries of the start-up tables; then saves.
void complete_progress();

/// Writes gameProgress as "game.data". Does nothing (one log line) before the map was loaded
/// this run, so a save can never put defaults over the player's file.
void save_setting();

/// Loads "progress.map" into progress_map; creates it when there is none.
void load_progress();
/// Makes the older record with its start values, saves it and loads it back.
void create_progress();
/// Writes progress_map as "progress.map".
void save_progress();

/// The date-time now, in days since 1970-01-01 UTC.
double date_current_datetime();

/// Sends an analytics event through the installed sender, else straight to the service.
void send_event(const std::string& name, const std::vector<std::string>& values);

/// The value under `key` in gameProgress; null when there is none. The one lookup of the map,
/// so every reader agrees on what a missing key or a map that is no map means.
const nlohmann::json* progress_value(std::string_view key);

/// A progress value read as a number: numbers as they are, booleans 1 or 0, else `fallback`.
double progress_number(std::string_view key, double fallback = 0);

/// A progress value read as text: texts as they are, else empty.
std::string progress_text(std::string_view key);

}  // namespace br::runtime
