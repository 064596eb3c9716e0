/*
 * Checks which instance gives way when every voice is taken, and that a finished sound's voice is
 * used before anything is stolen. Each table row fills a small pool in order, plays one more sound
 * and looks at who is left.
 */
#include "engine_fixture.h"

namespace br::audio::testing {
namespace {

using Priority = EngineTest;

struct StealCase {
  const char* what;
  std::vector<int> playing;  // priorities already playing, oldest first, filling the pool
  int incoming;
  int stolen;  // index into `playing` of the instance that gives way; -1: the new one fails
};

TEST_P(Priority, FullPoolStealsLowestThenOldest) {
  const StealCase cases[] = {
      {"lowest priority goes", {10, 1, 5}, 10, 1},
      {"oldest among the lowest", {1, 10, 1}, 10, 0},
      {"equal priority steals the oldest", {10, 10, 10}, 10, 0},
      {"everything outranks the newcomer", {10, 10, 10}, 1, -1},
  };
  for (const StealCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The pool is exactly as large as the row, so the next play must steal a voice or fail.
    auto engine = make(static_cast<int>(c.playing.size()));
    const Sound loop = engine->sound("snd_loop");
    std::vector<Instance> instances;
    for (int p : c.playing) instances.push_back(engine->play(loop, p, true));
    const Instance incoming = engine->play(loop, c.incoming, true);
    EXPECT_EQ(static_cast<bool>(incoming), c.stolen >= 0);
    for (std::size_t i = 0; i < instances.size(); ++i) {
      // With priorities 1, 10, 1 the two lowest tie and index 0, the older, stops. With -1 no
      // index matches, so all must still play.
      EXPECT_EQ(engine->is_playing(instances[i]), static_cast<int>(i) != c.stolen) << "instance " << i;
    }
    EXPECT_EQ(engine->voices_in_use(), static_cast<int>(c.playing.size()));
  }
}

TEST_P(Priority, FinishedVoicesAreFreeBeforeAnySteal) {
  auto engine = make(2);
  const Instance keep = engine->play(engine->sound("snd_loop"), 1, true);
  const Instance shot = engine->play(engine->sound("snd_short"), 1);
  ASSERT_TRUE(run_until(
      *engine, [&] { return !engine->is_playing(shot); }, 3.0));
  // Both sounds have priority 1, so if the finished voice still counted as taken, this play would
  // steal from `keep`.
  EXPECT_TRUE(engine->play(engine->sound("snd_short"), 1));
  EXPECT_TRUE(engine->is_playing(keep));
}

INSTANTIATE_TEST_SUITE_P(Backends, Priority, ::testing::Values(Kind::null_backend, Kind::openal_backend), kind_name);

}  // namespace
}  // namespace br::audio::testing
