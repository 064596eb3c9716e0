// The player's car type: start-up looks it up by name before the race has made any car, when
// the name may not be known yet; the race then still makes every car.
#include <gtest/gtest.h>

#include "race/car/car_universal.h"
#include "race/scene/race_start.h"
#include "runtime/runtime_state.h"
#include "support/headless.h"

namespace br::race::test {
namespace {

class PlayerCarType : public br::test::HeadlessTest {
 protected:
  void SetUp() override { prepare_races(runtime()); }
  void TearDown() override { end_races(runtime()); }
};

TEST_F(PlayerCarType, ATypeStartUpCouldNotFindStillGivesThePlayerAndTheRivalsTheirCars) {
  runtime::runtime_state().car_active = engine::kNoType;
  start_race(runtime(), kVillage, kChampionship);
  step(3, false);
  EXPECT_EQ(find_all<car_universal>().size(), 4u);
  EXPECT_NE(runtime::runtime_state().player_car_id.get(), nullptr);
}

}  // namespace
}  // namespace br::race::test
