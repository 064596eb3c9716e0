/*
 * Checks sounds opened as streams from a path, first through the engine and then on VorbisStream
 * directly. The engine tests cover looping, freeing and files that cannot be opened. The direct
 * tests compare samples, using decode_file's output as the reference for what a looping read must
 * return.
 */
#include "engine_fixture.h"
#include "platform/audio/vorbis_file.h"

namespace br::audio::testing {
namespace {

using Streams = EngineTest;

TEST_P(Streams, LoopingStreamOutlivesItsLengthAndAPlainOneEnds) {
  auto engine = make();
  const Sound stream = engine->open_stream(data_root() / "stream_short.ogg");
  ASSERT_TRUE(engine->is_valid(stream));
  EXPECT_NEAR(engine->length_seconds(stream), 0.3, 0.01);
  const Instance looped = engine->play(stream, kDefaultPriority, true);
  const Instance once = engine->play(stream);
  EXPECT_TRUE(run_until(
      *engine, [&] { return !engine->is_playing(once); }, 3.0));
  // Another 0.5 s is longer than the 0.3 s file, so the looping instance must have passed its end
  // at least once.
  run_until(
      *engine, [] { return false; }, 0.5);
  EXPECT_TRUE(engine->is_playing(looped));
}

TEST_P(Streams, FreeStopsItsInstancesAndStalesTheHandle) {
  auto engine = make();
  const Sound stream = engine->open_stream(data_root() / "stream_short.ogg");
  const Instance looped = engine->play(stream, kDefaultPriority, true);
  engine->free_stream(stream);
  EXPECT_FALSE(engine->is_valid(stream));
  EXPECT_FALSE(engine->is_playing(looped));
  EXPECT_FALSE(engine->play(stream));

  const Sound named = engine->sound("snd_loop");
  // The call is ignored for a sound that came from a name lookup, so its handle stays valid.
  engine->free_stream(named);  // sounds loaded by name stay
  EXPECT_TRUE(engine->is_valid(named));
}

TEST_P(Streams, MissingOrCorruptFileLogsOnceAndGivesNothing) {
  const char* files[] = {"no_such_file.ogg", "sounds/snd_bad.ogg", "sounds/snd_empty.ogg"};
  auto engine = make();
  for (const char* file : files) {
    log.clear();
    const Sound stream = engine->open_stream(data_root() / file);
    EXPECT_FALSE(engine->is_valid(stream)) << file;
    EXPECT_EQ(log.lines().size(), 1u) << file;
    EXPECT_FALSE(engine->play(stream));
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, Streams, ::testing::Values(Kind::null_backend, Kind::openal_backend), kind_name);

// A looping read must continue with the first sample after the last: no gap, no repeat.
TEST(VorbisStream, LoopingReadWrapsWithoutGapOrRepeat) {
  std::string error;
  const Pcm whole = decode_file(data_root() / "stream_short.ogg", error);
  ASSERT_GT(whole.frames(), 0u) << error;
  auto stream = VorbisStream::open(data_root() / "stream_short.ogg", error);
  ASSERT_TRUE(stream);
  EXPECT_EQ(static_cast<std::size_t>(stream->frames()), whole.frames());

  // Two full lengths and 100 frames make the read cross the loop point twice. For a file of 13230
  // frames that is 26560 frames, with wraps at 13230 and 26460.
  const std::size_t frames = whole.frames() * 2 + 100;
  std::vector<std::int16_t> looped(frames);
  std::size_t got = 0;
  while (got < frames) {  // odd block size, so blocks straddle the loop point
    const std::size_t n = stream->read(looped.data() + got, std::min<std::size_t>(1000, frames - got), true);
    // A read of nothing would keep `got` still and the loop would never end.
    ASSERT_GT(n, 0u);
    got += n;
  }
  for (std::size_t i = 0; i < frames; ++i) {
    // The file is mono, so a frame number is also a sample index; the remainder maps each looped
    // frame back to the single pass.
    ASSERT_EQ(looped[i], whole.samples[i % whole.frames()]) << "frame " << i;
  }
}

TEST(VorbisStream, PlainReadEndsAtTheLastFrame) {
  std::string error;
  auto stream = VorbisStream::open(data_root() / "stream_short.ogg", error);
  ASSERT_TRUE(stream);
  // The 500 spare frames leave room for a read that runs past the end, so it would show up as too
  // large a count.
  std::vector<std::int16_t> out(static_cast<std::size_t>(stream->frames()) + 500);
  EXPECT_EQ(stream->read(out.data(), out.size(), false), static_cast<std::size_t>(stream->frames()));
  // At the end a plain read keeps returning 0 instead of starting over.
  EXPECT_EQ(stream->read(out.data(), out.size(), false), 0u);
}

}  // namespace
}  // namespace br::audio::testing
