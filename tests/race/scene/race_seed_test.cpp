// Each race's random numbers follow from the session's seed and the race's number alone.
#include "race/scene/race_seed.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/engine/random.h"
#include "race/scene/race_state.h"
#include "support/headless.h"

namespace br::race {
namespace {

TEST(RaceSeed, IsTheSameForTheSameSessionAndRaceAndDiffersForEveryOther) {
  std::set<std::uint64_t> seen;
  // Neighbouring session seeds (a clock read a microsecond apart) and the first races of each.
  for (std::uint64_t session = 0; session < 64; ++session) {
    for (std::uint64_t race = 0; race < 64; ++race) {
      const std::uint64_t seed = race_seed(session, race);
      EXPECT_EQ(seed, race_seed(session, race));
      EXPECT_TRUE(seen.insert(seed).second) << "session " << session << " race " << race << " repeats a seed";
    }
  }
}

class RaceSeeding : public test::HeadlessTest {};

TEST_F(RaceSeeding, EachRaceOfASessionRestartsTheGeneratorFromItsOwnSeedWhateverTheMenusDrew) {
  const std::uint64_t session = runtime().seed();
  seed_next_race(runtime());
  const std::uint64_t first = runtime().random().next_bits();
  for (int i = 0; i < 10; ++i) runtime().random().next_bits();  // the menus between the races
  seed_next_race(runtime());
  EXPECT_EQ(runtime().random().seed(), race_seed(session, 1));
  EXPECT_EQ(race_state().races_started, 2u);

  engine::Random replay(race_seed(session, 0));
  EXPECT_EQ(first, replay.next_bits()) << "the first race's numbers come from its seed alone";
}

}  // namespace
}  // namespace br::race
