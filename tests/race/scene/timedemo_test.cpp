// The timedemo plays one race by itself once the main menu has settled, and measures only
// the race's drawn frames.
#include "race/scene/timedemo.h"

#include <gtest/gtest.h>

#include "race/scene/race_start.h"
#include "support/headless.h"

namespace br::race::test {
namespace {

// Checks how a demo name becomes a location and race kind, then plays demos frame by frame in a
// headless session. The fixture readies the race data, and its run loop steps the session and asks
// the demo after each step whether it is over. The demo itself moves from the menu to the race;
// the tests choose the first scene and later leave the race by hand.
TEST(TimedemoTrack, NamesTheThreeLocationsAndTheChampionship) {
  struct Case {
    const char* name;
    int location, kind;
  };
  for (const Case& c : {Case{"village", kVillage, kDistance}, Case{"aquapark", kAquapark, kDistance},
                        Case{"winter", kWinter, kDistance}, Case{"championship", kVillage, kChampionship}}) {
    const auto track = timedemo_track(c.name);
    ASSERT_TRUE(track) << c.name;
    EXPECT_EQ(track->location, c.location) << c.name;
    EXPECT_EQ(track->kind, c.kind) << c.name;
  }
  EXPECT_FALSE(timedemo_track("desert"));
  EXPECT_FALSE(timedemo_track(""));
}

class TimedemoTest : public br::test::HeadlessTest {
 protected:
  void SetUp() override { prepare_races(runtime()); }
  void TearDown() override { end_races(runtime()); }

  // Steps frames as the host does, until the demo is over; the frames stepped.
  int run(Timedemo& demo, int max_frames) {
    // Counting from 1 makes the result the number of frames stepped, the ending one included; -1
    // means the limit came first.
    for (int i = 1; i <= max_frames; ++i) {
      step();
      if (demo.after_frame(runtime(), session().renderer())) return i;
    }
    return -1;
  }
};

TEST_F(TimedemoTest, WaitsForTheMenuThenLetsTheComputerDriveAndCountsOnlyRaceFrames) {
  runtime().start_scene("rm_main_menu");
  Timedemo demo(*timedemo_track("championship"), 90);
  const int frames = run(demo, 2000);
  // The 90 measured frames alone cannot pass: more than 60 others must go by uncounted.
  ASSERT_GT(frames, 90 + 60) << "the menu settles first, then the race is measured";
  EXPECT_EQ(runtime().scene_name(), "terrain_room");
  EXPECT_EQ(demo.stats().frames(), 90);
  ASSERT_NE(player_car(), nullptr);
  EXPECT_TRUE(player_car()->AI);
  EXPECT_GT(demo.stats().mean_draw_calls(), 0);
  const std::string report = demo.report(session().renderer());
  EXPECT_NE(report.find("timedemo championship: 90 frames"), std::string::npos) << report;
}

TEST_F(TimedemoTest, AnEndedRaceSceneEndsTheDemoWithWhatWasMeasured) {
  runtime().start_scene("rm_main_menu");
  // A goal of 100000 frames cannot be met in the 400 stepped below, so only leaving the scene can
  // end this demo.
  Timedemo demo(*timedemo_track("winter"), 100000);
  ASSERT_EQ(run(demo, 400), -1);
  ASSERT_EQ(runtime().scene_name(), "terrain_room");
  const long long measured = demo.stats().frames();
  EXPECT_GT(measured, 0);
  runtime().start_scene("rm_main_menu");
  // A result above 0 rules out -1, so the demo ended within five frames.
  EXPECT_GT(run(demo, 5), 0);
  EXPECT_EQ(demo.stats().frames(), measured);
}

}  // namespace
}  // namespace br::race::test
