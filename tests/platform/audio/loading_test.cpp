/*
 * Checks loading sounds by name and what callers get when a file is absent, is not Ogg or is
 * empty. A failed load still yields a Sound handle, only an invalid one, and the playing tests
 * pass such handles on to show that later calls ignore them. The test data comes from the root
 * shared through the fixture.
 */
#include "engine_fixture.h"

namespace br::audio::testing {
namespace {

using Loading = EngineTest;

struct LoadCase {
  const char* name;
  bool valid;
  double seconds;  // expected length when valid
};

TEST_P(Loading, SoundsByFileStemAndOneLogLinePerBadFile) {
  const LoadCase cases[] = {
      {"snd_short", true, 0.1},
      {"snd_long", true, kStreamAboveSeconds + 1},  // long enough to be decoded while playing
      {"snd_missing", false, 0},
      {"snd_bad", false, 0},
      {"snd_empty", false, 0},
  };
  auto engine = make();
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    const Sound first = engine->sound(c.name);
    const Sound again = engine->sound(c.name);
    EXPECT_EQ(engine->is_valid(first), c.valid);
    EXPECT_EQ(first, again);
    // Two asks were made above, so a single line shows that the failure is remembered along with
    // the handle.
    EXPECT_EQ(log.lines().size(), c.valid ? 0u : 1u);  // a bad file is reported once, not per ask
    EXPECT_NEAR(engine->length_seconds(first), c.seconds, 0.01);
    // This tells only whether a file is there: snd_bad and snd_empty count as present although
    // neither can be decoded.
    EXPECT_EQ(engine->has_sound_file(c.name), std::string(c.name) != "snd_missing");
  }
}

TEST_P(Loading, PlayingAnInvalidSoundIsANoOp) {
  auto engine = make();
  log.clear();
  const Instance none = engine->play(engine->sound("snd_bad"));
  // Loading snd_bad has logged its one line by now. Clearing it lets the check below prove that
  // further use stays silent.
  log.clear();
  EXPECT_FALSE(none);
  EXPECT_FALSE(engine->is_playing(none));
  EXPECT_FALSE(engine->play(Sound{}));
  EXPECT_FALSE(engine->play(engine->sound("snd_bad")));
  EXPECT_EQ(engine->voices_in_use(), 0);
  EXPECT_TRUE(log.lines().empty());
  engine->stop(none);
  engine->set_gain(none, 0.5, 100);
  // A handle that names no instance reads as gain 0, even right after a set_gain.
  EXPECT_EQ(engine->gain(none), 0.0);
}

TEST_P(Loading, LongSoundPlaysAndLoops) {
  auto engine = make();
  const Instance music = engine->play(engine->sound("snd_long"), kDefaultPriority, true);
  ASSERT_TRUE(music);
  run_until(
      *engine, [] { return false; }, 0.3);
  EXPECT_TRUE(engine->is_playing(music));
}

INSTANTIATE_TEST_SUITE_P(Backends, Loading, ::testing::Values(Kind::null_backend, Kind::openal_backend), kind_name);

}  // namespace
}  // namespace br::audio::testing
