#pragma once
// Where a race's random content comes from. Everything random a race makes (the decorations
// and coins scattered along a distance race, the rivals of a championship, the planks of the
// hanging bridges, the camera's shaking) draws from the game's generator, which each race
// seeds afresh from the session's seed and the race's number. A race then depends only on
// that seed and the frames it runs: not on the clock, nor on what the menus drew before it.
#include <cstdint>

#include "platform/engine/engine.h"

namespace br::race {

/// The seed of a session's race number `race` (0 for the first) when the session started from
/// `session_seed`: different for every race and session seed.
std::uint64_t race_seed(std::uint64_t session_seed, std::uint64_t race);

/// Seeds the game's generator for the race starting now, the session's next.
void seed_next_race(engine::Runtime& rt);

}  // namespace br::race
