/*
 * Advances a SkeletonPlayer one game frame at a time over the fixture's clips and checks what each
 * step reports and where the playhead ends up. Each test picks a clip first, then moves the
 * playhead with advance() or set_frame(), and reads the result from AdvanceResult, frame() or
 * pose(). The step comes from the clip's frame rate and the player's speed together, while
 * wrapping depends on the clip's length and loop flag.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/anim/skeleton_player.h"
#include "skeleton_fixture.h"
#include "support/log_capture.h"

namespace br::anim {
namespace {

// One playback setup and the advances that must report an end. Each advance moves the playhead by
// speed × fps / 60 clip frames: at 30 fps and speed 1 that is 0.5, so a clip of 10 frames ends on
// advance 20.
struct EndCase {
  const char* name;
  double length, fps, speed;
  int advances;
  std::vector<int> end_frames;  // game frames (1-based advances) on which the clip ends
};

class ClipEnd : public ::testing::TestWithParam<EndCase> {};

// Besides the end frames, this holds the playhead to the range from 0 up to but not including the
// length after each advance.
TEST_P(ClipEnd, FiresOncePerLoopOnTheBoundaryFrame) {
  const EndCase& c = GetParam();
  SkeletonPlayer player(testing::swing_skeleton(c.length, c.fps));
  ASSERT_TRUE(player.set_clip("swing"));
  player.set_speed(c.speed);
  std::vector<int> ends;
  for (int i = 1; i <= c.advances; ++i) {
    const AdvanceResult r = player.advance();
    // No case steps further than one clip length, so a single advance may not report two ends.
    EXPECT_LE(r.loops_ended, 1);
    if (r.loops_ended) ends.push_back(i);
    EXPECT_GE(player.frame(), 0);
    EXPECT_LT(player.frame(), c.length);
  }
  EXPECT_EQ(ends, c.end_frames);
}

// Backward play starts at frame 0, so its first step already wraps to 9 and counts as an end; ten
// more steps bring the next one, on advance 11. The steps of one third check that rounding neither
// delays nor repeats an end. The names become parts of the test names, where gtest accepts
// letters, digits and underscores, so each must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Speeds, ClipEnd,
    ::testing::Values(EndCase{"normal_speed", 10, 60, 1, 30, {10, 20, 30}},  // frames 0..9, then the wrap
                      EndCase{"half_speed", 10, 60, 0.5, 40, {20, 40}},
                      EndCase{"clip_at_30_fps", 10, 30, 1, 40, {20, 40}},
                      EndCase{"double_speed", 10, 60, 2, 10, {5, 10}},
                      EndCase{"uneven_steps_land_on_the_boundary", 10, 60, 2.5, 12, {4, 8, 12}},
                      EndCase{"steps_that_do_not_sum_exactly", 1, 60, 1.0 / 3.0, 9, {3, 6, 9}},
                      EndCase{"backward_wraps_below_zero", 10, 60, -1, 21, {1, 11, 21}},
                      EndCase{"frozen", 10, 60, 0, 50, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs well past the end, 25 advances for a clip of 10 frames, to show that the stopped player
// does not report it again.
TEST(SkeletonPlayer, OneShotClipStopsOnItsLastFrameAndEndsOnce) {
  SkeletonPlayer player(testing::swing_skeleton(10, 60, /*loop=*/false));
  ASSERT_TRUE(player.set_clip("swing"));
  int ends = 0;
  for (int i = 1; i <= 25; ++i) {
    const int e = player.advance().loops_ended;
    if (e) {
      EXPECT_EQ(i, 10);
    }
    ends += e;
  }
  EXPECT_EQ(ends, 1);
  // A one-shot clip rests on its full length, 10, a value the looping clips above do not reach
  // because they wrap to 0.
  EXPECT_DOUBLE_EQ(player.frame(), 10);
  player.set_frame(0);  // replays
  for (int i = 0; i < 10; ++i) ends += player.advance().loops_ended;
  EXPECT_EQ(ends, 2);
}

TEST(SkeletonPlayer, EventsFireWhenThePlayheadReachesThem) {
  SkeletonPlayer player(testing::swing_skeleton(10, 60));
  ASSERT_TRUE(player.set_clip("swing"));
  std::vector<std::pair<int, std::string>> seen;
  for (int i = 1; i <= 20; ++i)
    for (const auto& e : player.advance().events) seen.emplace_back(i, e);
  // "start" sits on frame 0, where the playhead begins, yet it is first reported on advance 10: an
  // event fires on arrival, not for the frame a clip starts from.
  const std::vector<std::pair<int, std::string>> expected = {{5, "half"}, {10, "start"}, {15, "half"}, {20, "start"}};
  EXPECT_EQ(seen, expected);

  // A step that jumps over a whole loop still lists each event it passes, in order.
  player.set_frame(4);
  player.set_speed(12);
  // From 4 the step ends at 16, passing 5 ("half"), 10, which is frame 0 of the next loop
  // ("start"), and 15 ("half").
  EXPECT_EQ(player.advance().events, (std::vector<std::string>{"half", "start", "half"}));
}

TEST(SkeletonPlayer, EndHandlerCanChainClips) {
  // The drivers' chaining: a clip's end switches to the next clip, which starts at frame 0.
  SkeletonPlayer player(testing::swing_skeleton(10, 60));
  ASSERT_TRUE(player.set_clip("swing"));
  for (int i = 0; i < 9; ++i) ASSERT_EQ(player.advance().loops_ended, 0);
  ASSERT_EQ(player.advance().loops_ended, 1);
  ASSERT_TRUE(player.set_clip("rest"));
  EXPECT_EQ(player.clip_name(), "rest");
  EXPECT_DOUBLE_EQ(player.frame(), 0);
  std::vector<int> ends;
  for (int i = 1; i <= 8; ++i)
    if (player.advance().loops_ended) ends.push_back(i);
  // "rest" gives just its length of 4, so ends on 4 and 8 also show the defaults: it loops, and
  // moves one clip frame per advance.
  EXPECT_EQ(ends, (std::vector<int>{4, 8}));
}

TEST(SkeletonPlayer, UnknownClipOrSkinKeepsTheCurrentOneAndLogsOnce) {
  SkeletonPlayer player(testing::swing_skeleton());
  ASSERT_TRUE(player.set_clip("swing"));
  player.advance();
  br::test::LogCapture log;
  EXPECT_FALSE(player.set_clip("accident"));
  EXPECT_FALSE(player.set_skin("silver"));
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(player.clip_name(), "swing");
  // Still 1: the refused clip did not restart the current one.
  EXPECT_DOUBLE_EQ(player.frame(), 1);

  SkeletonPlayer empty;  // no skeleton: nothing to pose, nothing happens
  EXPECT_FALSE(empty.set_clip("idle"));
  EXPECT_EQ(empty.advance().loops_ended, 0);
  EXPECT_TRUE(empty.pose().empty());
}

TEST(SkeletonPlayer, SetFrameWrapsIntoTheLoop) {
  SkeletonPlayer player(testing::swing_skeleton(10, 60));
  ASSERT_TRUE(player.set_clip("swing"));
  // Negative frames count back from the end, so -1 becomes 9. An exact multiple of the length, on
  // either side, becomes 0 and not 10.
  const std::pair<double, double> cases[] = {{3, 3}, {10, 0}, {23.5, 3.5}, {-1, 9}, {-10, 0}};
  for (const auto& [given, expected] : cases) {
    player.set_frame(given);
    EXPECT_NEAR(player.frame(), expected, 1e-12) << given;
  }
}

TEST(SkeletonPlayer, PosesPartsInDrawOrderWithWorldTransforms) {
  SkeletonPlayer player(testing::swing_skeleton(10, 60));
  ASSERT_TRUE(player.set_clip("swing"));
  player.set_frame(5);  // the body has turned 45 degrees counter-clockwise
  const auto parts = player.pose();
  ASSERT_EQ(parts.size(), 2u);
  // The arm has the lower order, so it is drawn first.
  EXPECT_EQ(parts[0].image, "spr_arm");
  EXPECT_EQ(parts[0].frame, 3);  // the frame track switched at frame 5
  // The arm's 20 px at 45 degrees split evenly into about 14.14 across and 14.14 up. Up is
  // negative because y grows down the screen.
  const double r = 20 / std::sqrt(2.0);
  EXPECT_NEAR(parts[0].transform.tx, 10 + r, 1e-9);
  EXPECT_NEAR(parts[0].transform.ty, -r, 1e-9);  // up the screen
  EXPECT_NEAR(parts[0].transform.rotation(), 45, 1e-9);
  EXPECT_EQ(parts[1].image, "spr_body");
  EXPECT_NEAR(parts[1].transform.tx, 10, 1e-9);

  player.set_frame(4.9);
  EXPECT_EQ(player.pose()[0].frame, 2);  // frame keys hold until the next key

  ASSERT_TRUE(player.set_skin("gold"));
  EXPECT_EQ(player.pose()[0].image, "spr_arm_gold");
  // The gold part names no frame of its own, yet frame 2 is still shown after the change of image.
  EXPECT_EQ(player.pose()[0].frame, 2);
  ASSERT_TRUE(player.set_skin(""));
  EXPECT_EQ(player.pose()[0].image, "spr_arm");
}

}  // namespace
}  // namespace br::anim
