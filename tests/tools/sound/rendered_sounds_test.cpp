/*
 * Checks the built sound files against a table of expected layout, length and level, and checks
 * that the looping ones wrap without a click. Both file tests walk kSounds and decode each entry
 * afresh through decode_rendered(). The last test needs no files: it feeds synthetic sines to the
 * seam measure that the loop test relies on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rendered_sound.h"

namespace br::sound::testing {
namespace {

struct SoundCase {
  const char* name;
  bool loop;
  int channels;
  double min_seconds, max_seconds;
  double min_peak, max_peak;  // linear: effects near -3 dBFS, music about 6 dB lower
};

// In decibels, effects must peak between about -4.4 and -1.9 dBFS, and music between about -12 and
// -6.9.
constexpr double kEffectLow = 0.6, kEffectHigh = 0.8, kMusicLow = 0.25, kMusicHigh = 0.45;

const SoundCase kSounds[] = {
    {"snd_click", false, 1, 0.01, 0.06, kEffectLow, kEffectHigh},
    {"snd_successful_upgrade", false, 1, 0.4, 0.9, kEffectLow, kEffectHigh},
    {"snd_no_money", false, 1, 0.2, 0.4, kEffectLow, kEffectHigh},
    {"snd_car_register", false, 1, 0.4, 0.8, kEffectLow, kEffectHigh},
    {"snd_open_car_fanfare", false, 1, 1.5, 2.5, kEffectLow, kEffectHigh},
    {"snd_get_coin", false, 1, 0.05, 0.3, kEffectLow, kEffectHigh},
    {"snd_drop_coin", false, 1, 0.05, 0.25, kEffectLow, kEffectHigh},
    {"snd_distance_medal_pickup", false, 1, 0.3, 0.7, kEffectLow, kEffectHigh},
    {"snd_finish_medal_pickup", false, 1, 0.7, 1.3, kEffectLow, kEffectHigh},
    {"snd_get_fuel", false, 1, 0.2, 0.5, kEffectLow, kEffectHigh},
    {"snd_nitro", false, 1, 0.6, 1.0, kEffectLow, kEffectHigh},
    {"snd_countdown_start", false, 1, 3.1, 4.3, kEffectLow, kEffectHigh},
    {"snd_last_car", false, 1, 1.5, 3.0, kEffectLow, kEffectHigh},
    {"snd_power_up", false, 1, 0.7, 1.3, kEffectLow, kEffectHigh},
    {"snd_start_logo", false, 1, 0.5, 2.0, kEffectLow, kEffectHigh},
    {"snd_metal_crunch", false, 1, 0.6, 1.0, kEffectLow, kEffectHigh},  // plays on an emitter
    {"snd_engine", true, 1, 0.5, 2.0, kEffectLow, kEffectHigh},         // plays on an emitter
    {"snd_low_fuel", true, 1, 0.8, 1.2, kEffectLow, kEffectHigh},
    {"snd_main_menu_music", true, 2, 30, 90, kMusicLow, kMusicHigh},
    {"snd_race_music", true, 2, 30, 90, kMusicLow, kMusicHigh},
};

// Takes the loudest sample over all channels, so a stereo file passes the level check on its
// louder side alone.
double peak(const Decoded& d) {
  double top = 0;
  for (const auto& ch : d.channel)
    for (float s : ch) top = std::max(top, double(std::abs(s)));
  return top;
}

TEST(RenderedSounds, EachHasItsLayoutLengthAndLevel) {
  for (const SoundCase& c : kSounds) {
    SCOPED_TRACE(c.name);
    const Decoded d = decode_rendered(c.name);
    // A file that fails to decode has 0 channels and stops the whole test here, before front() and
    // back() touch a missing channel. The EXPECT checks below let the remaining sounds run.
    ASSERT_EQ(d.channels, c.channels);
    EXPECT_EQ(d.rate, 44100);
    EXPECT_GE(d.seconds(), c.min_seconds);
    EXPECT_LE(d.seconds(), c.max_seconds);
    EXPECT_GE(peak(d), c.min_peak);
    EXPECT_LE(peak(d), c.max_peak);
    // One-shots start and end quietly, so they never click.
    if (!c.loop) {
      for (const auto& ch : d.channel) {
        EXPECT_LT(std::abs(ch.front()), 0.02);
        EXPECT_LT(std::abs(ch.back()), 0.02);
      }
    }
  }
}

TEST(RenderedSounds, LoopsAreSeamless) {
  for (const SoundCase& c : kSounds) {
    if (!c.loop) continue;
    const Decoded d = decode_rendered(c.name);
    // Without this, a missing file would skip the channel loop and pass unnoticed.
    ASSERT_GT(d.channels, 0) << c.name;
    for (int ch = 0; ch < d.channels; ++ch) {
      const Seam s = measure_seam(d.channel[static_cast<std::size_t>(ch)], 64);
      EXPECT_TRUE(seamless(s)) << c.name << " channel " << ch << ": jump " << s.jump << " (around " << s.local_jump
                               << "), slope change " << s.slope_change << " (around " << s.local_slope << ")";
      // The limit in seamless() grows with the signal's own steps, so this fixed cap also holds
      // for loud, busy passages.
      EXPECT_LT(s.jump, 0.05) << c.name;
    }
  }
}

// The seam measure itself: a loop of whole cycles passes; cutting mid-cycle breaks the value or
// the slope, and each must be caught.
TEST(SeamMeasure, CatchesBrokenLoops) {
  const struct {
    const char* what;
    double cycles;
    bool seamless;
  } cases[] = {
      {"whole cycles", 3.0, true},
      {"cut at a quarter cycle: value jumps", 3.25, false},
      {"cut at a half cycle: slope flips", 3.5, false},
  };
  for (const auto& c : cases) {
    // One cycle is 441 frames, so 3 cycles give 1323 frames, 3.25 give 1433 and 3.5 give 1544
    // after rounding.
    const std::size_t n = static_cast<std::size_t>(std::llround(c.cycles * 441));
    std::vector<float> x(n);
    for (std::size_t i = 0; i < n; ++i) x[i] = float(0.5 * std::sin(2 * std::numbers::pi * i / 441));
    // Neighbours differ by at most about 0.0071, so a jump may reach about 0.015. The
    // quarter-cycle cut jumps by 0.5 and fails on value. The half-cycle cut jumps by only 0.004,
    // but its slope turns from -0.0071 to 0.0071, a change of 0.014 against a limit near 0.004.
    EXPECT_EQ(seamless(measure_seam(x, 64)), c.seamless) << c.what;
  }
}

}  // namespace
}  // namespace br::sound::testing
