#pragma once
// The races a soak starts by itself: every race of every tournament of the championship and a
// distance race in every location, in turn.
#include <string>

namespace br::soak {

/// Races in one turn through them all (45 championship races and 3 distance races as shipped);
/// 0 before start-up has read the track lists.
int race_count();
/// Asks for race n of the turn (n wraps) as the menus leave it when its track is chosen, so the
/// race scene starts a few frames later; a championship race sets the progress's tournament
/// level, which the rivals' levels follow. False when start-up has not read that race's track.
bool start_race(int n);
/// True for race n of the turn being a championship race (a race with a finish arch).
bool is_championship(int n);

}  // namespace br::soak
