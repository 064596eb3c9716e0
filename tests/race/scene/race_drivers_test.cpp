// The driver figures in a race started as start-up leaves the game: every car carries its
// driver's skeleton, and the one-shot clips chain back on that real skeleton.
#include <string>

#include <gtest/gtest.h>

#include "race/car/car_driver.h"
#include "race/car/car_universal.h"
#include "race/scene/race_start.h"
#include "support/headless.h"

namespace br::race::test {
namespace {

// Cars are created two frames into a scene, so three frames put them in place before a test looks
// for them.
constexpr int kSceneStartFrames = 3;
// Ten seconds at 60 frames a second, as a limit for each clip: step_until returns once its
// condition holds, so a shorter clip costs only its own length.
constexpr int kLongestClipFrames = 600;

class RaceDriversTest : public br::test::HeadlessTest {
 protected:
  void SetUp() override {
    prepare_races(runtime());
    start_race(runtime(), kVillage, kChampionship);
    step(kSceneStartFrames, false);
  }
  void TearDown() override { end_races(runtime()); }
};

TEST_F(RaceDriversTest, EveryCarOfAChampionshipCarriesItsDriversSkeleton) {
  const auto cars = find_all<car_universal>();
  ASSERT_EQ(cars.size(), 4u);
  for (const car_universal* car : cars) {
    const car_driver* driver = car->driver.get();
    ASSERT_NE(driver, nullptr) << car->nickname;
    EXPECT_NE(driver->player.skeleton(), nullptr) << car->nickname << " drives an empty car";
    EXPECT_EQ(driver->animation, "idle");
  }
}

TEST_F(RaceDriversTest, OneShotClipsChainBackOnTheRealSkeleton) {
  const struct {
    const char* clip;
    const char* then;
  } chain[] = {{"action_rides", "idle"}, {"overtaking", "idle"}, {"accident", "accident_idle"}};
  car_universal* car = find<car_universal>();
  ASSERT_NE(car, nullptr);
  car_driver* driver = car->driver.get();
  ASSERT_NE(driver, nullptr);
  for (const auto& link : chain) {
    SCOPED_TRACE(link.clip);
    // The links share one driver with no reset between them, so each clip starts where the last
    // one ended: overtaking from the idle that follows action_rides, and accident from the idle
    // that follows overtaking.
    driver->play(link.clip);
    EXPECT_TRUE(step_until([&] { return driver->animation == link.then; }, kLongestClipFrames, false))
        << "still playing " << driver->animation;
  }
}

}  // namespace
}  // namespace br::race::test
