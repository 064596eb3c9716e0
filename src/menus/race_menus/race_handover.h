#pragma once
// START in the garage: the race globals for the chosen race kind, then terrain_room.
//   championship: the current tournament from its first race, with empty standings;
//   distance race: the endless-track template of the location, which must be unlocked (a
//   location shown but not bought is never raced: the last unlocked one is used instead);
//   both: new opponents and no coins counted yet for the tournament.
namespace br::menus {

/// The location a distance race runs in: `shown` when it is unlocked, else the nearest
/// unlocked one before it (the village when none is).
int distance_race_location(int shown);

/// The hand-over; false (nothing changes, one log line) when the race has no track to run on.
bool start_race_from_garage();

}  // namespace br::menus
