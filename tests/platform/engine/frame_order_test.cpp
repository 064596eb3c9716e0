// The frame phases run in their documented order, entities in creation order within a phase,
// draw phases by depth, reports after drawing.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "probe.h"
#include "support/headless.h"

namespace br::engine::testing {
namespace {

class FrameOrder : public br::test::HeadlessTest {
 protected:
  void TearDown() override { unhook_all(runtime()); }
  // The journal is one static list that outlives each test, so lines from an earlier test have to
  // go before new ones are compared.
  void SetUp() override { journal().clear(); }
};

TEST_F(FrameOrder, PhasesRunInOrderThenReportsThenNothingElse) {
  Probe& a = make_probe(runtime(), "a");
  // An alarm set to 1 fires in the very next frame, between the early update and the key phase.
  a.alarms[0] = 1;
  bool physics_ran = false;
  runtime().set_physics_step([&] {
    physics_ran = true;
    journal().push_back("physics");
  });
  push_social({{"id", "test"}});
  key_tap(br::input::Key::r);
  // Drops the probe's create line, so that the journal holds exactly one frame.
  journal().clear();
  step();
  EXPECT_TRUE(physics_ran);
  const std::vector<std::string> expected = {"a.begin_step", "a.alarm0",       "a.key",   "a.step",
                                             "physics",      "a.end_step",     "a.draw",  "a.draw_end",
                                             "a.draw_gui",   "a.draw_gui_end", "a.social"};
  // Comparing the whole journal, not just looking for lines, also shows that nothing runs after
  // the report.
  EXPECT_EQ(journal(), expected);
}

TEST_F(FrameOrder, EntitiesRunInCreationOrderWithinEachLogicPhase) {
  // Depth does not order the logic phases: only creation does.
  make_probe(runtime(), "first", 10);
  // The depths 10, -10, 0 match neither sort direction: by depth the order would be first, third,
  // second or its reverse.
  make_probe(runtime(), "second", -10);
  make_probe(runtime(), "third", 0);
  journal().clear();
  step(1, false);
  for (const char* phase : {"begin_step", "step", "end_step"}) {
    EXPECT_EQ(who_ran(phase), (std::vector<std::string>{"first", "second", "third"})) << phase;
  }
}

TEST_F(FrameOrder, DrawPhasesGoFromLargerDepthToSmallerStableForEqualDepth) {
  make_probe(runtime(), "front", -5);
  make_probe(runtime(), "back_a", 100);
  make_probe(runtime(), "mid", 0);
  make_probe(runtime(), "back_b", 100);
  Probe& hidden = make_probe(runtime(), "hidden", 50);
  // At depth 50 this probe would be drawn between back_b and mid, so a missed visibility check
  // would show in the order.
  hidden.visible = false;
  journal().clear();
  step();
  const std::vector<std::string> order = {"back_a", "back_b", "mid", "front"};
  for (const char* phase : {"draw", "draw_end", "draw_gui", "draw_gui_end"}) {
    EXPECT_EQ(who_ran(phase), order) << phase;
  }
  EXPECT_EQ(who_ran("step").size(), 5u) << "invisible entities still run their logic";
}

TEST_F(FrameOrder, DrawingCanBeLeftOut) {
  make_probe(runtime(), "a");
  push_dialog({{"id", 3}});
  journal().clear();
  // The second argument leaves out the draw phases. Logic still runs and reports are still
  // delivered.
  step(1, false);
  EXPECT_TRUE(who_ran("draw").empty());
  EXPECT_TRUE(who_ran("draw_gui").empty());
  EXPECT_EQ(who_ran("dialog"), std::vector<std::string>{"a"});
}

TEST_F(FrameOrder, KeyPhaseRunsOnlyInFramesWhereAKeyWentDown) {
  make_probe(runtime(), "a");
  journal().clear();
  step();
  EXPECT_TRUE(who_ran("key").empty());
  key_down(br::input::Key::space);
  step();
  EXPECT_EQ(who_ran("key").size(), 1u);
  step();  // held, not pressed again
  // The journal is not cleared between these frames, so the count is a running total: staying at 1
  // means the held key added nothing.
  EXPECT_EQ(who_ran("key").size(), 1u);
}

TEST_F(FrameOrder, ABackKeyConsumedAtTheEarlyUpdateDoesNotReachTheKeyPhase) {
  Probe& pool = make_probe(runtime(), "pool");
  pool.hook = [this](Probe&, const std::string& handler) {
    // The early update comes before the key phase, so taking the back key here leaves no pressed
    // key in the frame. The key phase is then skipped for every entity, not only for this one.
    if (handler == "begin_step") input_frame().consume_back();
  };
  make_probe(runtime(), "prompt");
  back();
  journal().clear();
  step();
  EXPECT_TRUE(who_ran("key").empty());
}

TEST_F(FrameOrder, ReportsReachEveryEntityInQueueOrderAndLaterPushesWait) {
  Probe& a = make_probe(runtime(), "a");
  make_probe(runtime(), "b");
  int pushed = 0;
  a.hook = [&](Probe&, const std::string& handler) {
    // The post-increment lets only the first social report push another. Without it the late
    // report would queue one more when it arrives, and so on in each frame.
    if (handler == "social" && pushed++ == 0) runtime().reports().push(ReportKind::social, {{"id", "late"}});
  };
  push_social({{"id", "one"}});
  push_dialog({{"id", "two"}});
  journal().clear();
  step();
  // Each report goes to all entities before the next report starts, hence a.social, b.social, then
  // a.dialog, b.dialog.
  EXPECT_EQ(journal(), (std::vector<std::string>{"a.begin_step", "b.begin_step", "a.step", "b.step", "a.end_step",
                                                 "b.end_step", "a.draw", "b.draw", "a.draw_end", "b.draw_end",
                                                 "a.draw_gui", "b.draw_gui", "a.draw_gui_end", "b.draw_gui_end",
                                                 "a.social", "b.social", "a.dialog", "b.dialog"}));
  // The one left is the late report, pushed during delivery and held back for the next frame.
  EXPECT_EQ(runtime().reports().size(), 1u);
  journal().clear();
  step(1, false);
  EXPECT_EQ(who_ran("social"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(a.last_report["id"], "late");
}

TEST_F(FrameOrder, AnimationEndsWhenTheFrameIndexWrapsAfterTheLateUpdate) {
  Probe& a = make_probe(runtime(), "a");
  a.image_number = 3;
  a.image_speed = 1;
  journal().clear();
  // With three images and a speed of 1 the index goes from 0 to 1 to 2 in these two frames. The
  // third frame reaches 3, which wraps to 0 and ends the animation.
  step(2, false);
  EXPECT_TRUE(who_ran("animation_end").empty());
  step(1, false);
  EXPECT_EQ(who_ran("animation_end").size(), 1u);
  EXPECT_DOUBLE_EQ(a.image_index, 0);
  const auto& j = journal();
  EXPECT_EQ(j[j.size() - 1], "a.animation_end");
  EXPECT_EQ(j[j.size() - 2], "a.end_step");
}

TEST_F(FrameOrder, CustomEventsRunAtOnceForValidNumbersOnly) {
  Probe& a = make_probe(runtime(), "a");
  journal().clear();
  a.event_user(0);
  a.event_user(15);
  // Valid numbers run from 0 to 15, so 16 and -1 are ignored. No frame is stepped: the two valid
  // events have run by the time their calls return.
  a.event_user(16);
  a.event_user(-1);
  EXPECT_EQ(journal(), (std::vector<std::string>{"a.user0", "a.user15"}));
}

}  // namespace
}  // namespace br::engine::testing
