#include "race/scene/race_seed.h"

#include "platform/engine/random.h"
#include "race/scene/race_state.h"

namespace br::race {

namespace {
// Spreads the race numbers over the seeds (2^64 / golden ratio), so neighbouring sessions'
// races never share a seed either.
constexpr std::uint64_t kRaceSeedStep = 0x9E3779B97F4A7C15ULL;
}  // namespace

std::uint64_t race_seed(std::uint64_t session_seed, std::uint64_t race) {
  // One draw of a generator started there: nearby starts give unrelated seeds.
  engine::Random from(session_seed + race * kRaceSeedStep);
  return from.next_bits();
}

void seed_next_race(engine::Runtime& rt) {
  RaceState& rs = race_state();
  rt.random().set_seed(race_seed(rt.seed(), rs.races_started));
  ++rs.races_started;
}

}  // namespace br::race
