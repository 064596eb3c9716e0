// The headless harness: injected clock and seed, stepped frames, scripted fingers and keys,
// injected reports, entity look-ups.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "probe.h"
#include "support/headless.h"

namespace br::engine::testing {
namespace {

using br::input::Key;

class Harness : public br::test::HeadlessTest {
 protected:
  void TearDown() override { unhook_all(runtime()); }
  void SetUp() override { journal().clear(); }
};

TEST_F(Harness, TheClockMovesOneFrameOfTimePerFrameWithoutDrift) {
  EXPECT_EQ(runtime().now_us(), 0);
  step(3);
  // Rounding each frame to 16667 µs would give 50001 here, and the error would grow with every
  // frame.
  EXPECT_EQ(runtime().now_us(), 50000);  // 3 x 16666.67 µs, rounded only once
  step(57);
  EXPECT_EQ(now_us(), 1000000);
  advance_clock(250);
  EXPECT_EQ(runtime().now_us(), 1000250);
  runtime().set_frame_rate(120);
  step(12);
  // Twelve frames at 120 per second add 100000 µs to 1000250. A new rate applies from here on and
  // does not rescale the time already passed.
  EXPECT_EQ(runtime().now_us(), 1100250);
}

TEST_F(Harness, StepSecondsUsesTheFrameRate) {
  step_seconds(0.5);
  EXPECT_EQ(frame(), 30u);
  runtime().set_frame_rate(30);
  step_seconds(1);
  // Half a second at 60 frames per second is 30 frames, and one second at 30 adds another 30.
  EXPECT_EQ(frame(), 60u);
}

TEST_F(Harness, StepUntilStopsWhenDoneOrAtTheLimit) {
  Probe& p = make_probe(runtime(), "p");
  p.alarms[0] = 5;
  bool fired = false;
  // The hook runs for each handler, so the flag keeps its earlier value. Otherwise the step
  // handler after the alarm would set it back to false.
  p.hook = [&](Probe&, const std::string& h) { fired = fired || h == "alarm0"; };
  EXPECT_TRUE(step_until([&] { return fired; }, 100));
  // The alarm of 5 fires in the fifth frame and stepping stops there, far below the limit of 100.
  EXPECT_EQ(frame(), 5u);
  EXPECT_FALSE(step_until([] { return false; }, 3));
  // Three more frames ran before the limit was reached, 5 + 3 = 8.
  EXPECT_EQ(frame(), 8u);
}

TEST_F(Harness, FingersReachTheFrameSnapshotAtDesignViewAndScenePositions) {
  set_camera({100, 50, 512, 287.5});  // the scene is shown zoomed in twice
  std::vector<br::input::Finger> seen;
  Probe& p = make_probe(runtime(), "reader");
  p.hook = [&](Probe&, const std::string& h) {
    // Copies the finger at the start of each frame, since the next frame replaces the snapshot.
    // Index 1 is the finger that the tap below uses.
    if (h == "begin_step") seen.push_back(input_frame().fingers[1]);
  };
  tap(1, 200, 300);
  step(2);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].pressed);
  EXPECT_TRUE(seen[0].held);
  EXPECT_EQ(seen[0].screen, (br::input::Point{200, 300}));
  // The scene position is the camera corner plus half the design position: 100 + 200 / 2 = 200 and
  // 50 + 300 / 2 = 200.
  EXPECT_EQ(seen[0].scene, (br::input::Point{200, 200}));
  // A tap spans two frames: pressed and held in the first, released and no longer held in the
  // second.
  EXPECT_TRUE(seen[1].released);
  EXPECT_FALSE(seen[1].held);
}

TEST_F(Harness, KeysAndTheFrameHook) {
  int hooked = 0;
  on_frame_input([&](br::input::Frame& f) {
    ++hooked;
    // The hook runs before the phases, so clearing the pressed keys here keeps the key phase from
    // running.
    if (f.pressed(Key::a)) f.keys_pressed.reset();  // a dispatcher may take keys before the frame
  });
  make_probe(runtime(), "p");
  key_tap(Key::a);
  step();
  EXPECT_TRUE(who_ran("key").empty());
  key_tap(Key::l);
  step();
  EXPECT_EQ(who_ran("key").size(), 1u);
  EXPECT_TRUE(input_frame().pressed(Key::l));
  // One call for each of the two frames, whether or not the hook took the key.
  EXPECT_EQ(hooked, 2);
}

TEST_F(Harness, ReportsArriveAtTheEndOfTheNextFrame) {
  Probe& p = make_probe(runtime(), "p");
  push_social({{"id", "remote_config"}, {"fetch", 1}});
  push_dialog({{"id", 7}, {"status", true}});
  EXPECT_TRUE(p.last_report.is_null());
  step(1, false);
  EXPECT_EQ(who_ran("social"), std::vector<std::string>{"p"});
  // Both reports write last_report, so the 7 shows that the dialog came after the social one.
  EXPECT_EQ(p.last_report["id"], 7);
}

TEST_F(Harness, FindsEntitiesByTypeAndName) {
  make_probe(runtime(), "a");
  make_probe<ProbeChild>(runtime(), "b");
  runtime().create<Other>(0, 0, 0);
  EXPECT_EQ(find<Probe>()->name, "a");
  EXPECT_EQ(find<ProbeChild>()->name, "b");
  EXPECT_EQ(find_all<Probe>().size(), 2u);
  EXPECT_EQ(count<Other>(), 1);
  EXPECT_EQ(find_named("ProbeChild").size(), 1u);
  // A search by name matches the exact type only, while the search by type above counts the
  // subclass too.
  EXPECT_EQ(find_named("Probe").size(), 1u);
}

TEST(HarnessSeed, TheSeedOptionSeedsTheRuntimeGenerator) {
  br::test::HeadlessOptions options;
  options.seed = 1234;
  br::test::Headless a(options);
  const long long first = a.runtime().random().irandom(1000000);
  br::test::Headless b(options);
  // Both harnesses are alive at once, so equal first draws show that each has a generator of its
  // own that starts from the seed.
  EXPECT_EQ(b.runtime().random().irandom(1000000), first);
}

}  // namespace
}  // namespace br::engine::testing
