#pragma once
// Kills at the end of a race: each round starts the game in a child process over one save
// folder kept across rounds, takes a championship race to its finish and kills the child
// (SIGKILL) while it writes the save the results window makes. The progress must then load
// from its file, whole, and hold at least what it held before the round.

namespace br::soak {

/// Runs the rounds, printing one line each and the figures; returns the rounds that lost
/// progress or could not be played.
int kill_at_race_end(int rounds, unsigned seed);

}  // namespace br::soak
