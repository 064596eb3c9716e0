#pragma once
// The free-upgrade offer: for every car one part, drawn at random among those below the top
// level, that one rewarded video raises once; one grant per offer.
#include <string_view>

namespace br::menus {

/// Draws a new offer into the garage state (start-up and every finished tournament).
void create_free_reward();

/// The part offered free for the car now; -1 when there is none (offer used, car at the top).
int offered_free_part(std::string_view car_id);

/// Grants the free upgrade of part `part` of the car: the level rises by one (never past the
/// top level), the offer is used up and the progress map saved. False (nothing changes) when
/// the offer no longer stands for that part.
bool grant_free_upgrade(std::string_view car_id, int part);

}  // namespace br::menus
