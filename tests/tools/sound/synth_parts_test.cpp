#include <gtest/gtest.h>

#include <cmath>

#include "dsp.h"
#include "sequencer.h"

namespace br::sound {
namespace {

TEST(NoteNames, GiveMidiNumbers) {
  const struct {
    const char* name;
    int midi;
  } cases[] = {{"A4", 69}, {"C4", 60}, {"F#5", 78}, {"Bb3", 58}, {"C0", 12}, {"r", -1}, {"H2", -1}, {"", -1}};
  for (const auto& c : cases) EXPECT_EQ(note_number(c.name), c.midi) << c.name;
  EXPECT_NEAR(note_hz(69), 440.0, 1e-9);
}

TEST(NoteText, LaysNotesEndToEndAndRestsTakeTime) {
  const auto notes = parse_notes("E5:1 r:0.5 G5:0.5 | C6:2", 4);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_DOUBLE_EQ(notes[0].beat, 4.0);
  EXPECT_DOUBLE_EQ(notes[1].beat, 5.5);
  EXPECT_DOUBLE_EQ(notes[2].beat, 6.0);
  EXPECT_DOUBLE_EQ(notes[2].beats, 2.0);
  EXPECT_DOUBLE_EQ(notes_length("E5:1 r:0.5 G5:0.5 | C6:2"), 4.0);
  EXPECT_EQ(chord_notes("Am", 4), (std::vector<int>{69, 72, 76}));
  EXPECT_EQ(chord_notes("F#", 3), (std::vector<int>{54, 58, 61}));
}

// A rendering that runs on past the loop end folds back so the last frame leads into the first:
// here a ramp, which only a correct fold turns into a loop without a jump.
TEST(CrossfadeLoop, LastFrameLeadsIntoFirst) {
  Buffer b;
  const std::size_t loop = 1000, fade = 100;
  for (std::size_t i = 0; i < loop + fade; ++i) b.samples.push_back(static_cast<float>(i) / (loop + fade));
  crossfade_loop(b, loop, fade);
  ASSERT_EQ(b.frames(), loop);
  const double step = 1.0 / (loop + fade);
  EXPECT_NEAR(b.samples[0] - b.samples[loop - 1], step, 0.01);
  for (std::size_t i = 1; i < loop; ++i) EXPECT_LT(std::abs(b.samples[i] - b.samples[i - 1]), 0.02) << i;
}

TEST(LoopMix, TailOfALateNoteRingsIntoTheHead) {
  Buffer b = silence(0.01);
  const std::vector<float> note(300, 1.f);
  mix(b, note, b.frames() - 100, 0.5, 0, true);
  EXPECT_FLOAT_EQ(b.samples[0], 0.5f);
  EXPECT_FLOAT_EQ(b.samples[199], 0.5f);
  EXPECT_FLOAT_EQ(b.samples[200], 0.f);
  EXPECT_FLOAT_EQ(b.samples[b.frames() - 1], 0.5f);
}

}  // namespace
}  // namespace br::sound
