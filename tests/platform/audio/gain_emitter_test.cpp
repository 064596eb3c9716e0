/*
 * Checks how instance gain, emitter gain and emitter pitch combine into what a sound plays with,
 * and what becomes of a sound when its emitter is freed. Gain ramps advance with the time passed
 * to update, so the tests step them by exact amounts and compare numbers without waiting. Both
 * suites share the EngineTest fixture and run once per backend.
 */
#include "engine_fixture.h"

namespace br::audio::testing {
namespace {

using Gain = EngineTest;

TEST_P(Gain, RampMovesLinearlyFrameByFrameAndANewCallReplacesIt) {
  auto engine = make();
  const Instance music = engine->play(engine->sound("snd_loop"), kDefaultPriority, true);
  engine->set_gain(music, 0.0, 100);  // 1 → 0 over 100 ms
  EXPECT_DOUBLE_EQ(engine->gain(music), 1.0);
  // 25 of the 100 ms is a quarter of the way, so 1 falls to 0.75; the second equal step below
  // brings it to 0.5.
  engine->update(0.025);
  EXPECT_NEAR(engine->gain(music), 0.75, 1e-9);
  EXPECT_NEAR(engine->effective_gain(music), 0.75, 1e-6);
  engine->update(0.025);
  EXPECT_NEAR(engine->gain(music), 0.5, 1e-9);

  engine->set_gain(music, 1.0, 50);  // back up from 0.5 over 50 ms
  engine->update(0.025);
  // Half of the 50 ms covers half the way from 0.5 to 1. Had the old ramp still been running, the
  // gain would have dropped to 0.25 instead.
  EXPECT_NEAR(engine->gain(music), 0.75, 1e-9);
  engine->update(1.0);  // never overshoots
  EXPECT_DOUBLE_EQ(engine->gain(music), 1.0);

  engine->set_gain(music, 0.3);  // no time: at once
  EXPECT_DOUBLE_EQ(engine->gain(music), 0.3);
  EXPECT_NEAR(engine->effective_gain(music), 0.3, 1e-6);
  // A negative gain is raised to 0 rather than refused.
  engine->set_gain(music, -2.0);
  EXPECT_DOUBLE_EQ(engine->gain(music), 0.0);
  EXPECT_TRUE(engine->is_playing(music));  // gain 0 keeps the instance alive
}

using Emitters = EngineTest;

TEST_P(Emitters, EffectiveGainIsInstanceTimesEmitter) {
  auto engine = make();
  const Emitter car = engine->create_emitter();
  engine->set_emitter_falloff(car, 500, 1500, 1);
  engine->set_emitter_position(car, 300, 200);
  const Instance engine_loop = engine->play_on(car, engine->sound("snd_loop"), 1, true);
  ASSERT_TRUE(engine_loop);
  engine->set_gain(engine_loop, 0.5);  // a rival's half gain lives on the instance
  engine->set_emitter_gain(car, 0.8);
  // 0.5 on the instance times 0.8 on the emitter. Each factor is kept apart, so resetting the
  // instance to 1 below gives back 0.8 without touching the emitter.
  EXPECT_NEAR(engine->effective_gain(engine_loop), 0.4, 1e-6);
  engine->set_gain(engine_loop, 1.0);  // a volume change reaches the full emitter gain
  EXPECT_NEAR(engine->effective_gain(engine_loop), 0.8, 1e-6);
  EXPECT_DOUBLE_EQ(engine->gain(engine_loop), 1.0);
}

TEST_P(Emitters, PitchIsClampedAbovezero) {
  const struct {
    double asked;
    double played;
  } cases[] = {{2.5, 2.5}, {1.0, 1.0}, {0.0, kMinimumPitch}, {-1.0, kMinimumPitch}};
  auto engine = make();
  const Emitter car = engine->create_emitter();
  const Instance hum = engine->play_on(car, engine->sound("snd_loop"), 1, true);
  // The sound starts once, before the loop, so each row also shows that a new emitter pitch
  // reaches a sound already playing.
  for (const auto& c : cases) {
    engine->set_emitter_pitch(car, c.asked);
    EXPECT_NEAR(engine->effective_pitch(hum), c.played, 1e-6) << "asked " << c.asked;
  }
  // The last row left the emitter at the minimum pitch; a sound played without an emitter must not
  // pick that up.
  const Instance at_listener = engine->play(engine->sound("snd_loop"), kDefaultPriority, true);
  EXPECT_NEAR(engine->effective_pitch(at_listener), 1.0, 1e-6);
}

TEST_P(Emitters, FreeingAnEmitterStopsItsSoundsAndLaterCallsAreNoOps) {
  auto engine = make();
  const Emitter car = engine->create_emitter();
  const Instance hum = engine->play_on(car, engine->sound("snd_loop"), 1, true);
  const Instance music = engine->play(engine->sound("snd_loop"), kDefaultPriority, true);
  engine->free_emitter(car);
  EXPECT_FALSE(engine->is_valid(car));
  EXPECT_FALSE(engine->is_playing(hum));
  EXPECT_TRUE(engine->is_playing(music));
  // Both handles are stale from here on. The calls must do nothing, and the single voice counted
  // at the end is the music.
  engine->stop(hum);
  engine->set_emitter_pitch(car, 2);
  engine->set_emitter_position(car, 1, 2);
  EXPECT_FALSE(engine->play_on(car, engine->sound("snd_loop")));
  EXPECT_EQ(engine->voices_in_use(), 1);
}

TEST_P(Emitters, ListenerAndFalloffAcceptTheGameSettings) {
  auto engine = make();
  engine->set_listener_orientation({0, 0, 1}, {0, -1, 0});
  engine->set_listener_position(100, 50);
  const Emitter car = engine->create_emitter();
  engine->set_emitter_falloff(car, 500, 1500, 1);
  engine->set_emitter_position(car, 2000, 50);  // beyond the maximum distance
  const Instance hum = engine->play_on(car, engine->sound("snd_loop"), 1, true);
  // The condition never holds, so this simply runs frames for 0.05 s.
  run_until(
      *engine, [] { return false; }, 0.05);
  EXPECT_TRUE(engine->is_playing(hum));
}

INSTANTIATE_TEST_SUITE_P(Backends, Gain, ::testing::Values(Kind::null_backend, Kind::openal_backend), kind_name);
INSTANTIATE_TEST_SUITE_P(Backends, Emitters, ::testing::Values(Kind::null_backend, Kind::openal_backend), kind_name);

}  // namespace
}  // namespace br::audio::testing
