/*
 * Reads the distance menu's facts out of the saved progress map and writes to that map on a
 * purchase. Each reader looks its value up afresh and keeps no copy, so a purchase shows in the
 * next call. Missing or damaged values become usable defaults here, and callers can index
 * kDistanceLocations with the stored choice without checking it. buy_location is the one function
 * that changes the progress.
 */
#include "menus/distance_locations/location_rules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "runtime/money.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"

namespace br::menus {
namespace {

constexpr double kGlowPeriodMs = 400;
constexpr double kGlowTurnMsPerDegree = 25;
constexpr double kGlowScaleBase = 0.8, kGlowScalePulse = 0.2;
constexpr double kGlowAlphaBase = 0.6, kGlowAlphaPulse = 0.4;

// NaN, infinity, fractions and sizes from a million up all fail, so a value that passes can be
// cast to int.
bool is_whole(double v) { return std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e6; }

}  // namespace

bool distance_location_unlocked(int location) {
  const nlohmann::json* unlocked = runtime::progress_value("unlock_distance_race_maps");
  const bool first = location == kDistanceLocations.front().location;
  // Without a usable map only the first entry's location is open, which keeps one location
  // playable on a new save.
  if (!unlocked || !unlocked->is_object()) return first;
  const auto it = unlocked->find(std::to_string(location));
  if (it == unlocked->end()) return first;
  // Flags of older saves are numbers.
  if (it->is_boolean()) return it->get<bool>();
  return it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() != 0;
}

int next_location_index(int index, bool forward) {
  // Stepping back adds 2 instead of subtracting 1, which keeps the sum from going negative: from
  // index 0 it gives (0 + 2) % 3 = 2. The inner double remainder does the same for a negative
  // index, turning -1 into 2.
  const int step = forward ? 1 : kDistanceLocationCount - 1;
  return ((index % kDistanceLocationCount + kDistanceLocationCount) % kDistanceLocationCount + step) %
         kDistanceLocationCount;
}

int stored_location_index() {
  const double stored = runtime::progress_number("last_distance_race_map_selected", 0);
  // A fraction falls back to 0 instead of being rounded, while a whole number is clamped: 1.5
  // gives 0 and 7 gives 2.
  const double index = is_whole(stored) ? stored : 0;
  const double clamped = std::clamp(index, 0.0, static_cast<double>(kDistanceLocationCount - 1));
  // A stored NaN is unequal to everything, so it is logged too.
  if (clamped != stored) {
    log::line("distance locations: stored location " + br::to_text(stored) + " is not one of the " +
              std::to_string(kDistanceLocationCount) + "; showing " + br::to_text(clamped));
  }
  return static_cast<int>(clamped);
}

int stored_new_location() {
  const double stored = runtime::progress_number("new_distance_race_track", -1);
  if (is_whole(stored) && stored >= -1 && stored < kDistanceLocationCount) return static_cast<int>(stored);
  log::line("distance locations: stored new location " + br::to_text(stored) + " is not a location; none is new");
  return -1;
}

double distance_progress() {
  double best = 0;
  if (const nlohmann::json* records = runtime::progress_value("endless_race_progress");
      records && records->is_array()) {
    for (const nlohmann::json& metres : *records) {
      if (metres.is_number() && std::isfinite(metres.get<double>())) best = std::max(best, metres.get<double>());
    }
  }
  // A best of 2500 m gives 0.25, which passes the marks at 0.1 and 0.2 but not the one at 0.5.
  return std::clamp(best / kProgressMaxMetres, 0.0, 1.0);
}

bool rank_reached(double progress, const rank_mark& mark) { return progress >= mark.fraction; }

rank_glow rank_glow_at(double time_ms) {
  // The absolute sine repeats about every 1257 ms (400 times pi). Scale then swings between 0.8
  // and 1 and alpha between 0.6 and 1, while the angle makes a full turn in 9000 ms.
  const double p = std::abs(std::sin(time_ms / kGlowPeriodMs));
  return {kGlowScaleBase + kGlowScalePulse * p, kGlowAlphaBase + kGlowAlphaPulse * p, time_ms / kGlowTurnMsPerDegree};
}

double location_balance(const distance_location& entry) {
  const double balance = runtime::progress_number(entry.currency == location_currency::coins ? "coins" : "diamonds", 0);
  // NaN must not get through: in buy_location `NaN < price` is false, which would count as enough
  // money.
  return std::isfinite(balance) ? balance : 0;
}

purchase_result buy_location(const distance_location& entry) {
  // A balance equal to the price is enough, so exactly 50 diamonds buy the winter location.
  if (location_balance(entry) < entry.price) return purchase_result::short_of_money;
  if (entry.currency == location_currency::coins) {
    runtime::spend_coins(entry.price);
  } else {
    runtime::spend_diamonds(entry.price);
  }
  nlohmann::json& progress = runtime::runtime_state().gameProgress;
  nlohmann::json& unlocked = progress["unlock_distance_race_maps"];
  // An object already there is kept with its other locations' flags; anything else is replaced, as
  // a text key cannot be set on it.
  if (!unlocked.is_object()) unlocked = nlohmann::json::object();
  unlocked[std::to_string(entry.location)] = true;
  // Saving comes last so that it takes in the new flag.
  runtime::save_setting();
  return purchase_result::bought;
}

int last_unlocked_location(int shown) {
  if (distance_location_unlocked(shown)) return shown;
  const double current = runtime::runtime_state().paralax_style;
  if (is_whole(current) && current >= 0 && current < kDistanceLocationCount &&
      distance_location_unlocked(static_cast<int>(current)))
    return static_cast<int>(current);
  for (const distance_location& entry : kDistanceLocations) {
    if (distance_location_unlocked(entry.location)) return entry.location;
  }
  return kDistanceLocations.front().location;
}

}  // namespace br::menus
