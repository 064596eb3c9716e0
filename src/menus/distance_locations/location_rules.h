#pragma once
// The rules of the distance-race locations, apart from their drawing: the three locations and
// their prices, which one is unlocked, the step of the arrows, the stored choice and the "new"
// mark read safely, the player's best distance on the progress bar with its rank marks, and
// the purchase of a locked location.
#include <array>
#include <string_view>

namespace br::menus {

/// What a location is paid with while it is locked.
enum class location_currency { coins, diamonds };

/// One location of the carousel.
struct distance_location {
  int preview_frame = 0;      ///< frame of the preview images
  std::string_view name_key;  ///< text key of its name
  int location = 0;           ///< its paralax_style and its key in unlock_distance_race_maps
  double price = 0;           ///< paid once while locked
  location_currency currency = location_currency::diamonds;
};

/// The locations in the carousel's order: village, aquapark, winter (50 diamonds).
inline constexpr std::array<distance_location, 3> kDistanceLocations = {{
    {0, "village_race", 0, 0, location_currency::diamonds},
    {1, "aquapark_race", 1, 0, location_currency::diamonds},
    {2, "winter_race", 2, 50, location_currency::diamonds},
}};
inline constexpr int kDistanceLocationCount = static_cast<int>(kDistanceLocations.size());

/// The best distance the progress bar is full at, metres.
inline constexpr double kProgressMaxMetres = 10000;

/// A rank mark on the progress bar: its image and the part of the bar it stands at.
struct rank_mark {
  std::string_view image;
  double fraction = 0;  ///< of the bar's fill width (1000, 2000, 5000 and 10000 m)
};
inline constexpr std::array<rank_mark, 4> kRankMarks = {{
    {"spr_ranks_beginning_disrance_race", 0.1},
    {"spr_ranks_amateur_disrance_race", 0.2},
    {"spr_ranks_pro_disrance_race", 0.5},
    {"spr_ranks_record_disrance_race", 1.0},
}};

/// True when unlock_distance_race_maps holds true (or a number other than 0) under the
/// location's number. A damaged entry counts as locked, so a bad save never opens a paid
/// location; a missing one as locked too, but for the village, which is always open.
bool distance_location_unlocked(int location);

/// The entry after (forward) or before `index`, wrapping round the three.
int next_location_index(int index, bool forward);

/// last_distance_race_map_selected as an entry index; a value outside the entries (an old or
/// damaged save) is clamped into them with one log line.
int stored_location_index();

/// new_distance_race_track: the location marked new, or -1; any other value counts as -1 with
/// one log line.
int stored_new_location();

/// The player's best distance over every location (the greatest entry of
/// endless_race_progress; damaged entries are skipped) as a part of the full bar, 0 to 1.
double distance_progress();

/// True when the progress has reached the mark.
bool rank_reached(double progress, const rank_mark& mark);

/// The rank glow at a time in milliseconds: pulsing scale and alpha, turning angle (degrees).
struct rank_glow {
  double scale = 1;
  double alpha = 1;
  double angle = 0;
};
rank_glow rank_glow_at(double time_ms);

/// The balance that pays for the location (coins or diamonds of the progress map).
double location_balance(const distance_location& entry);

/// What a tap on a locked location did.
enum class purchase_result {
  bought,          ///< paid, unlocked and saved
  short_of_money,  ///< the balance is below the price: nothing changed
};

/// Buys a locked location: when the balance reaches the price, spends it (the counters on
/// screen refresh), unlocks the location and saves the progress; else changes nothing.
purchase_result buy_location(const distance_location& entry);

/// The location to race when `shown` cannot be raced: the current paralax_style when it names
/// an unlocked location, else the first unlocked one (the village when none is).
int last_unlocked_location(int shown);

}  // namespace br::menus
