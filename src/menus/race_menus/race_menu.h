#pragma once
// The race menus: the championship menu (the map of the tournaments) and the distance-race
// menu (the locations in their frame), each with the money counters, the back button to the
// main menu, the garage button and a title.
namespace br::menus {

/// Race kinds of player_entered_type_race.
inline constexpr int kChampionshipRace = 0;
inline constexpr int kDistanceRace = 1;

/// Builds the race menu of that kind (the builder's custom events 1 and 2).
void build_race_menu(int race_kind);

}  // namespace br::menus
