#include "engine_fixture.h"

namespace br::audio::testing {
namespace {

using Handles = EngineTest;

TEST_P(Handles, NeverReusedEvenWhenTheVoiceIs) {
  auto engine = make(1);  // one voice: every play lands on the same device source
  const Sound loop = engine->sound("snd_loop");
  const Instance old = engine->play(loop, kDefaultPriority, true);
  engine->stop(old);
  const Instance current = engine->play(loop, kDefaultPriority, true);
  ASSERT_TRUE(current);
  EXPECT_NE(old, current);

  // The stale handle must not reach the instance that now holds its voice.
  EXPECT_FALSE(engine->is_playing(old));
  engine->set_gain(old, 0.25);
  engine->stop(old);
  EXPECT_TRUE(engine->is_playing(current));
  EXPECT_EQ(engine->gain(current), 1.0);

  // A finished sound's handle goes stale too, and the next play gets a new number.
  engine->stop(current);
  const Instance shot = engine->play(engine->sound("snd_short"));
  ASSERT_TRUE(run_until(
      *engine, [&] { return !engine->is_playing(shot); }, 3.0));
  EXPECT_EQ(engine->voices_in_use(), 0);
  const Instance next = engine->play(loop);
  EXPECT_NE(next, shot);
  EXPECT_NE(next, current);
}

TEST_P(Handles, StopBySoundReachesEveryInstancePausedOnesToo) {
  auto engine = make();
  const Sound loop = engine->sound("snd_loop");
  const Instance a = engine->play(loop, kDefaultPriority, true);
  engine->pause_all();
  const Instance b = engine->play(loop, kDefaultPriority, true);
  const Instance other = engine->play(engine->sound("snd_long"), kDefaultPriority, true);
  EXPECT_TRUE(engine->is_playing(loop));  // a paused instance counts as playing
  engine->stop(loop);
  EXPECT_FALSE(engine->is_playing(a));
  EXPECT_FALSE(engine->is_playing(b));
  EXPECT_FALSE(engine->is_playing(loop));
  EXPECT_TRUE(engine->is_playing(other));
}

using Pausing = EngineTest;

TEST_P(Pausing, ResumeAllResumesOnlyWhatPauseAllPausedAndStillLives) {
  auto engine = make();
  const Sound loop = engine->sound("snd_loop");
  const Instance music = engine->play(loop, 20, true);
  const Instance effect = engine->play(loop, kDefaultPriority, true);
  const Instance stopped_before = engine->play(loop, kDefaultPriority, true);
  engine->stop(stopped_before);

  engine->pause_all();
  EXPECT_TRUE(engine->is_paused(music));
  EXPECT_TRUE(engine->is_paused(effect));
  EXPECT_TRUE(engine->is_playing(music));

  // While paused: a new sound plays (the pause window's clicks); one paused sound is stopped.
  const Instance click = engine->play(loop, kDefaultPriority, true);
  EXPECT_FALSE(engine->is_paused(click));
  engine->stop(effect);
  run_until(
      *engine, [] { return false; }, 0.1);

  engine->resume_all();
  EXPECT_TRUE(engine->is_playing(music));
  EXPECT_FALSE(engine->is_paused(music));
  EXPECT_FALSE(engine->is_playing(effect));          // not revived
  EXPECT_FALSE(engine->is_playing(stopped_before));  // not revived
  EXPECT_TRUE(engine->is_playing(click));
  EXPECT_EQ(engine->voices_in_use(), 2);

  engine->resume_all();  // nothing left to resume
  EXPECT_EQ(engine->voices_in_use(), 2);
}

TEST_P(Pausing, PausedSoundDoesNotRunOut) {
  auto engine = make();
  const Instance shot = engine->play(engine->sound("snd_short"));
  engine->pause_all();
  run_until(
      *engine, [] { return false; }, 0.4);  // far longer than the sound
  EXPECT_TRUE(engine->is_playing(shot));
  engine->resume_all();
  EXPECT_TRUE(run_until(
      *engine, [&] { return !engine->is_playing(shot); }, 3.0));
}

TEST_P(Pausing, WhileHeldNothingStartsAndEverythingResumesOnlyAfterTheHold) {
  auto engine = make();
  const Sound loop = engine->sound("snd_loop");
  const Instance music = engine->play(loop, 20, true);
  engine->pause_all();
  engine->hold(true);
  // Under the hold: a new sound starts paused, and a resume_all (some window closing) waits.
  const Instance next_music = engine->play(loop, 20, true);
  EXPECT_TRUE(engine->is_paused(next_music));
  run_until(
      *engine, [] { return false; }, 0.2);
  EXPECT_EQ(engine->play_position(next_music), 0) << "it played under the hold";
  engine->resume_all();
  EXPECT_TRUE(engine->is_paused(music));
  EXPECT_TRUE(engine->is_paused(next_music));
  engine->hold(false);
  EXPECT_TRUE(engine->is_paused(next_music)) << "the end of the hold resumes nothing by itself";
  engine->resume_all();
  EXPECT_FALSE(engine->is_paused(music));
  EXPECT_FALSE(engine->is_paused(next_music));
  const Instance after = engine->play(loop);
  EXPECT_FALSE(engine->is_paused(after));
}

INSTANTIATE_TEST_SUITE_P(Backends, Handles, ::testing::Values(Kind::null_backend, Kind::openal_backend), kind_name);
INSTANTIATE_TEST_SUITE_P(Backends, Pausing, ::testing::Values(Kind::null_backend, Kind::openal_backend), kind_name);

}  // namespace
}  // namespace br::audio::testing
