// Frame timers: a timer of N frames runs its handler in the N-th frame's timers phase.
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "probe.h"

namespace br::engine::testing {
namespace {

/// Frames stepped until alarm `index` ran, or -1 when it did not run within `limit`.
int frames_until_alarm(Runtime& rt, Probe& p, int index, int limit) {
  const std::string line = p.name + ".alarm" + std::to_string(index);
  for (int frame = 1; frame <= limit; ++frame) {
    journal().clear();
    rt.step_frame(false);
    for (const auto& l : journal()) {
      if (l == line) return frame;
    }
  }
  return -1;
}

struct TimerCase {
  int set_to;
  int fires_at;  // frame (1-based), or -1 for never
};

std::string timer_case_name(const ::testing::TestParamInfo<TimerCase>& info) {
  const int n = info.param.set_to;
  return "set_to_" + (n < 0 ? "minus_" + std::to_string(-n) : std::to_string(n));
}

class TimerOfNFrames : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerOfNFrames, FiresInTheNthFrameThenRests) {
  Runtime rt;
  Probe& p = make_probe(rt, "p");
  p.alarms[3] = GetParam().set_to;
  EXPECT_EQ(frames_until_alarm(rt, p, 3, 200), GetParam().fires_at);
  if (GetParam().fires_at > 0) {
    EXPECT_EQ(p.alarms[3], -1);
    EXPECT_EQ(frames_until_alarm(rt, p, 3, 10), -1) << "a timer runs once";
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, TimerOfNFrames,
                         ::testing::Values(TimerCase{1, 1}, TimerCase{2, 2}, TimerCase{10, 10}, TimerCase{120, 120},
                                           TimerCase{0, -1}, TimerCase{-1, -1}),
                         timer_case_name);

TEST(Timers, SecondsBecomeWholeFramesAtTheCurrentRate) {
  Runtime rt;
  Probe& p = make_probe(rt, "p");
  p.set_alarm_seconds(0, 4.15);  // 4.15 * 60 is 249.00000000000003: still 249 frames
  EXPECT_EQ(p.alarms[0], 249);
  rt.set_frame_rate(30);
  p.set_alarm_seconds(1, 2.05);
  EXPECT_EQ(p.alarms[1], 61);           // 61.5 frames never fire early: 61
  p.set_alarm_seconds(kAlarmCount, 1);  // out of range: ignored
  EXPECT_EQ(rt.frames(1), 30);
}

TEST(Timers, ATimerSetInTheEarlyUpdateCountsThatSameFrame) {
  Runtime rt;
  Probe& p = make_probe(rt, "p");
  bool armed = false;
  p.hook = [&](Probe& self, const std::string& handler) {
    if (handler == "begin_step" && !armed) {
      armed = true;
      self.alarms[0] = 3;
    }
  };
  // Set in frame 1 before its timers phase: it runs in frame 3, N - 1 frames later.
  EXPECT_EQ(frames_until_alarm(rt, p, 0, 10), 3);
  unhook_all(rt);
}

TEST(Timers, ATimerCutToOneInADrawRunsNextFrame) {
  Runtime rt;
  Probe& p = make_probe(rt, "p");
  p.alarms[0] = 100;
  p.hook = [](Probe& self, const std::string& handler) {
    if (handler == "draw" && self.alarms[0] > 1) self.alarms[0] = 1;
  };
  rt.step_frame(true);  // the draw cuts it
  journal().clear();
  rt.step_frame(true);
  EXPECT_EQ(who_ran("alarm0"), std::vector<std::string>{"p"});
}

TEST(Timers, TimersRunInIndexOrderAndStopWhenTheEntityDies) {
  Runtime rt;
  Probe& p = make_probe(rt, "p");
  p.alarms[5] = 1;
  p.alarms[2] = 1;
  p.alarms[7] = 1;
  p.hook = [](Probe& self, const std::string& handler) {
    if (handler == "alarm5") self.destroy();
  };
  journal().clear();
  rt.step_frame(false);
  EXPECT_EQ(journal(), (std::vector<std::string>{"p.begin_step", "p.alarm2", "p.alarm5", "p.destroy", "p.clean_up"}));
}

}  // namespace
}  // namespace br::engine::testing

namespace br::engine::testing {
namespace {

/// Counts in its draw, as the out-of-fuel count and the HUD's pulses do.
class draw_counter : public Entity {
  BR_ENTITY_TYPE(draw_counter, Entity)
  int counted = 0;
  Handle<draw_counter> to_make;  // made by this one in its update, when asked
  bool make_one = false;
  void on_step() override {
    if (make_one) {
      make_one = false;
      to_make = runtime().create<draw_counter>(0, 0, 0);
    }
  }
  void on_draw() override { counted += draw_steps(); }
};

TEST(DrawSteps, ADrawCountsTheStepsSinceTheLastDrawnFrameFromTheEntitysMaking) {
  Runtime rt;
  draw_counter* c = rt.create<draw_counter>(0, 0, 0).get();
  EXPECT_EQ(rt.steps_since_draw(), 0) << "outside a draw";
  rt.step_frame(true);
  EXPECT_EQ(c->counted, 1);
  // A slow device: three frames stepped without drawing, then a drawn one.
  rt.step_frame(false);
  c->make_one = true;
  rt.step_frame(false);
  rt.step_frame(false);
  rt.step_frame(true);
  EXPECT_EQ(c->counted, 5);
  ASSERT_NE(c->to_make.get(), nullptr);
  EXPECT_EQ(c->to_make.get()->counted, 3) << "made in the second of the four steps";
  for (int i = 0; i < 10; ++i) rt.step_frame(true);
  EXPECT_EQ(c->counted, 15);
  EXPECT_EQ(c->to_make.get()->counted, 13);
}

}  // namespace
}  // namespace br::engine::testing
