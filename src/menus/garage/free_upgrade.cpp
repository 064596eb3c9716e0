/*
 * Keeps one random free part per car in garage_state().free_reward and spends it. Drawing stores
 * only part indexes; each later query compares the stored part with the car's current level, and
 * granting goes through that same query before it changes anything. A single flag covers the whole
 * offer, so a grant for one car ends it for the others too.
 */
#include "menus/garage/free_upgrade.h"

#include <string>
#include <vector>

#include "menus/garage/car_progress.h"
#include "menus/garage/garage_state.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "runtime/price_table.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"

namespace br::menus {
namespace {

// Index of a car id in the offer; -1 when the id is no small whole number.
int car_index(std::string_view car_id) {
  // Three digits at most keep the value within 999, so the sum below can't overflow; "12" goes 1,
  // then 1 * 10 + 2 = 12.
  if (car_id.empty() || car_id.size() > 3) return -1;
  int value = 0;
  for (char c : car_id) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

void create_free_reward() {
  free_upgrade_offer offer;
  offer.available = true;
  const int cars = runtime::runtime_state().cars_count;
  engine::Runtime* rt = engine::Runtime::current();
  for (int i = 0; i < cars; ++i) {
    const std::string id = std::to_string(i);
    std::vector<int> candidates;
    for (int part = 0; part < kPartCount; ++part) {
      if (part_level(id, part) < runtime::kLastPartLevel) candidates.push_back(part);
    }
    if (candidates.empty()) {
      // The -1 holds the car's place, because the list is indexed by car id.
      offer.cars.push_back(-1);
      continue;
    }
    // Every candidate equally likely, from the game's seeded generator.
    const std::size_t pick = rt ? rt->random().index(candidates.size()) : 0;
    offer.cars.push_back(candidates[pick]);
  }
  garage_state().free_reward = std::move(offer);
}

int offered_free_part(std::string_view car_id) {
  const free_upgrade_offer& offer = garage_state().free_reward;
  const int index = car_index(car_id);
  if (!offer.available || index < 0 || index >= static_cast<int>(offer.cars.size())) return -1;
  const int part = offer.cars[static_cast<std::size_t>(index)];
  // The part may have reached the top level since the draw.
  if (part < 0 || part_level(car_id, part) >= runtime::kLastPartLevel) return -1;
  return part;
}

bool grant_free_upgrade(std::string_view car_id, int part) {
  // The sign test is needed because -1 also means "no offer" and would otherwise match a request
  // for part -1.
  if (part < 0 || offered_free_part(car_id) != part) {
    br::log::line("free upgrade: no offer stands for car " + std::string(car_id) + " part " + std::to_string(part));
    return false;
  }
  garage_state().free_reward.available = false;
  set_part_level(car_id, part, part_level(car_id, part) + 1);
  runtime::save_setting();
  return true;
}

}  // namespace br::menus
