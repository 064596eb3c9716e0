#pragma once
// A car's entry in the progress map's car_upgrade_map: whether it is unlocked, the unlock
// videos credited and the level of each of its four parts. Readers never trust the map (a
// save or a cloud copy is outside input): a missing entry reads as locked at level 1.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace br::menus {

/// The four upgradable parts, by index.
inline constexpr int kPartCount = 4;

/// The car's entry; nullptr when the map has none (or it is no map).
nlohmann::json* car_entry(std::string_view car_id);

/// Whether the car is unlocked in its entry.
bool car_unlocked(std::string_view car_id);

/// The level (1..20) of part `part` of the car; 1 when unreadable.
int part_level(std::string_view car_id, int part);

/// Sets the level of a part, kept within 1..20; false when the car has no entry.
bool set_part_level(std::string_view car_id, int part, int level);

/// The unlock videos credited to the car (0 when unreadable).
int viewed_rewards(std::string_view car_id);

/// The player's selected car id ("0" when unreadable).
std::string selected_car();

}  // namespace br::menus
