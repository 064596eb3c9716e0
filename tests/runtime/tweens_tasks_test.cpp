// Frame timing of tweens and delayed tasks in tween_manager's early update.
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/runtime_state.h"
#include "runtime/tweens.h"
#include "support/headless.h"

namespace br::runtime {
namespace {

// The string-named registration in entity_vars is what lets create_tween find the member from the
// text "level". Without it the tween would have no start value to read.
class target_box : public engine::Entity {
  BR_ENTITY_TYPE(target_box, engine::Entity)
  double level = 0;
  static void entity_vars(engine::Vars<target_box>& v) { v.add("level", &target_box::level); }
};

class TweenTest : public test::HeadlessTest {
 protected:
  // The manager is created before the box, so it is there for every create_tween and create_task
  // call a test makes. Each test gets a new fixture, so no tween or task carries over.
  TweenTest() {
    runtime().create<tween_manager>(0, 0, 0);
    box = runtime().create<target_box>(0, 0, 0);
  }
  double level() { return box.get()->level; }
  engine::Handle<target_box> box;
};

// A tween of d frames writes on updates 1 to d and runs its end function one update later. With
// 0.1 seconds at 60 updates per second, update 1 writes 100/6, update 6 writes 100, and update 7
// only ends the tween.
TEST_F(TweenTest, LinearTweenWritesAtUpdatesOneToDAndEndsAtDPlusOne) {
  struct Case {
    double seconds;
    int frames;
  };
  // In double arithmetic 4.15 * 60 lands just above 249 and 2.05 * 60 just below 123. These two
  // cases fail if the duration is not snapped to the whole frame, since the last write or the end
  // would shift.
  for (const Case c : {Case{0.1, 6}, Case{4.15, 249}, Case{2.05, 123}}) {
    SCOPED_TRACE(c.seconds);
    box.get()->level = 0;
    // Stays -1 if the end function never runs. The callback captures update by reference, so it
    // records the number of the step in progress.
    int ended_at = -1;
    int update = 0;
    create_tween(box, "level", 100, c.seconds, {}, [&] { ended_at = update; });
    std::vector<double> written;
    // Runs one update past the expected end, so written[c.frames] exists and the list can be
    // checked as empty.
    for (update = 1; update <= c.frames + 2; ++update) {
      step();
      written.push_back(level());
    }
    EXPECT_DOUBLE_EQ(written[0], 100.0 / c.frames);
    EXPECT_DOUBLE_EQ(written[c.frames - 1], 100);  // exactly the end value, never beyond
    EXPECT_DOUBLE_EQ(written[c.frames], 100);
    EXPECT_EQ(ended_at, c.frames + 1);
    EXPECT_TRUE(tween_manager::instance()->tweens.empty());
  }
}

// With zero frames there is no progress to compute, so the first update goes straight to the end
// function and level keeps its 7.
TEST_F(TweenTest, ZeroSecondTweenWritesNothingAndEndsAtFirstUpdate) {
  box.get()->level = 7;
  bool ended = false;
  create_tween(box, "level", 100, 0, {}, [&] { ended = true; });
  step();
  EXPECT_TRUE(ended);
  EXPECT_EQ(level(), 7);
}

// Two of four frames give a progress of 0.5. The curve turns that into 0.25, so level is a quarter
// of the way from 0 to 10.
TEST_F(TweenTest, CurveShapesTheValue) {
  create_tween(box, "level", 10, 4.0 / 60, [](double p) { return p * p; });
  step(2);
  EXPECT_DOUBLE_EQ(level(), 10 * 0.25);
}

// Tweens are matched by entity and variable, so the second call takes the first one's place at
// once, before any update. Both last 3 frames and would end at update 4, so five steps are enough
// to show that the first end function was dropped.
TEST_F(TweenTest, SecondTweenOnSameVariableReplacesFirstAndDropsItsEnd) {
  bool first_ended = false;
  bool second_ended = false;
  create_tween(box, "level", 50, 0.05, {}, [&] { first_ended = true; });
  create_tween(box, "level", -10, 0.05, {}, [&] { second_ended = true; });
  EXPECT_EQ(tween_manager::instance()->tweens.size(), 1u);
  step(5);
  EXPECT_FALSE(first_ended);
  EXPECT_TRUE(second_ended);
  EXPECT_EQ(level(), -10);
}

// The end function runs while the finished tween is being dealt with, and it registers a tween for
// the same entity and variable. Removing the old one must not take the new one with it. The new
// tween reads its start value when made, so it goes from 10 to 20.
TEST_F(TweenTest, EndFunctionChainingSameVariableKeepsTheNewTween) {
  create_tween(box, "level", 10, 2.0 / 60, {}, [this] { create_tween(box, "level", 20, 2.0 / 60); });
  step(3);  // writes 5, 10, then the end function starts the second tween
  ASSERT_EQ(tween_manager::instance()->tweens.size(), 1u);
  step(2);
  EXPECT_EQ(level(), 20);
}

// The last argument is the start value. With 0.0 given, nothing has to be read, so a variable the
// entity lacks can still be tweened: one of two frames towards 10 writes 5.
TEST_F(TweenTest, MissingVariableMakesNothingUnlessStartGiven) {
  EXPECT_EQ(create_tween(box, "no_such_var", 1, 1), nullptr);
  auto made = create_tween(box, "glow", 10, 2.0 / 60, {}, {}, 0.0);
  ASSERT_NE(made, nullptr);
  step();
  EXPECT_EQ(box.get()->var("glow"), 5);
}

// Standing still is opted into per tween with is_paused_tween. Both tweens move 1 per update:
// after two updates and three paused ones, box is at 2 and other at 5. Box then goes on to 3
// without jumping over the paused frames.
TEST_F(TweenTest, PausableTweenStandsStillWhileNowPausedOthersAndTasksGoOn) {
  auto other = runtime().create<target_box>(0, 0, 0);
  create_tween(box, "level", 10, 10.0 / 60)->is_paused_tween(true);
  create_tween(other, "level", 10, 10.0 / 60);
  bool task_ran = false;
  create_task(1.0 / 60, [&] { task_ran = true; });
  step(2);
  runtime_state().now_paused = true;
  step(3);
  EXPECT_EQ(level(), 2);
  EXPECT_EQ(other.get()->level, 5);
  EXPECT_TRUE(task_ran);
  runtime_state().now_paused = false;
  step();
  EXPECT_EQ(level(), 3);
}

// The entity goes after the first of two frames. The tween still counts its frames and ends at
// update 3, so whatever waits on the end function is not left hanging.
TEST_F(TweenTest, EndFunctionRunsAfterEntityIsGone) {
  bool ended = false;
  create_tween(box, "level", 10, 2.0 / 60, {}, [&] { ended = true; });
  step();
  box.get()->destroy();
  step(2);
  EXPECT_TRUE(ended);
}

TEST_F(TweenTest, ATweenWithAStartValueIsMadeForAGoneEntityAndOnlyItsEndRuns) {
  box.get()->destroy();
  int ended_at = -1;
  int update = 0;
  EXPECT_EQ(create_tween(box, "level", 10, 3.0 / 60), nullptr) << "no start value to read";
  const auto tween = create_tween(
      box, "level", 10, 3.0 / 60, {}, [&] { ended_at = update; }, 4.0);
  ASSERT_NE(tween, nullptr);
  EXPECT_EQ(tween->startValue, 4);
  // A second one on the same gone entity and variable replaces it, as for a living one.
  bool first_ended = false;
  create_tween(
      box, "level", 1, 1, {}, [&] { first_ended = true; }, 0.0);
  create_tween(
      box, "level", 10, 3.0 / 60, {}, [&] { ended_at = update; }, 4.0);
  EXPECT_EQ(tween_manager::instance()->tweens.size(), 1u);
  for (update = 1; update <= 5; ++update) step();
  EXPECT_EQ(ended_at, 4);
  EXPECT_FALSE(first_ended);
  EXPECT_TRUE(tween_manager::instance()->tweens.empty());
}

// A delay of d frames runs the task at update d + 1, the same update at which a tween of that
// length ends: 0.5 seconds is 30 frames, so update 31.
TEST_F(TweenTest, TaskRunsAtUpdateDPlusOne) {
  struct Case {
    double seconds;
    int run_at;
  };
  for (const Case c : {Case{0, 1}, Case{1.0 / 60, 2}, Case{0.5, 31}, Case{4.15, 250}, Case{2.05, 124}}) {
    SCOPED_TRACE(c.seconds);
    int update = 0;
    int ran_at = -1;
    create_task(c.seconds, [&] { ran_at = update; });
    // Goes one update further than needed. A task that ran twice would overwrite ran_at with
    // run_at + 1 and fail the check.
    for (update = 1; update <= c.run_at + 1; ++update) step();
    EXPECT_EQ(ran_at, c.run_at);
  }
}

// The task is made before the tween yet already sees level 1, so the order within an update goes
// by kind and not by creation. The inner task has no delay but waits for update 2, because tasks
// made during an update are not run in it.
TEST_F(TweenTest, TaskMadeDuringUpdateWaitsAndTweensComeBeforeTasks) {
  std::vector<std::string> order;
  int update = 0;
  create_task(0, [&] {
    order.push_back("task@" + std::to_string(update) + " level " + std::to_string(int(level())));
    create_task(0, [&] { order.push_back("inner@" + std::to_string(update)); });
  });
  create_tween(box, "level", 1, 1.0 / 60);
  for (update = 1; update <= 3; ++update) step();
  EXPECT_EQ(order, (std::vector<std::string>{"task@1 level 1", "inner@2"}));
}

// Both callbacks throw in the first update. The update must survive that and drop the entries; the
// two further steps would raise task_calls if the task had stayed in the list.
TEST_F(TweenTest, ThrowingCallbacksAreLoggedAndRemoved) {
  test::LogCapture log;
  int task_calls = 0;
  create_task(0, [&] {
    ++task_calls;
    throw std::runtime_error("task broke");
  });
  create_tween(box, "level", 1, 0, {}, [] { throw std::runtime_error("end broke"); });
  step(3);
  EXPECT_EQ(task_calls, 1);
  EXPECT_TRUE(log.contains("====task broke"));
  EXPECT_TRUE(log.contains("====end broke"));
  EXPECT_TRUE(tween_manager::instance()->tweens.empty());
  EXPECT_TRUE(tween_manager::instance()->tasks.empty());
}

// Snapping must not round real fractions: 0.5 seconds at 45 per second stays 22.5 frames.
TEST(DurationFrames, SnapsNearWholeFramesOnly) {
  EXPECT_EQ(duration_frames(4.15, 60), 249);
  EXPECT_EQ(duration_frames(2.05, 60), 123);
  EXPECT_DOUBLE_EQ(duration_frames(0.5, 45), 22.5);
}

}  // namespace
}  // namespace br::runtime
