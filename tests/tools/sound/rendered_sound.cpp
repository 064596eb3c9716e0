/*
 * Turns a rendered sound file into float samples per channel, then judges whether a channel can
 * loop. Control runs from decode_rendered() to measure_seam() per channel, and its Seam goes to
 * seamless(), which compares the wrap-around with the signal beside it.
 */
#include "rendered_sound.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace br::sound::testing {

Decoded decode_rendered(const std::string& name) {
  Decoded d;
  const std::string file = std::string(BR_BINARY_DIR) + "/data/sounds/" + name + ".ogg";
  int channels = 0, rate = 0;
  short* samples = nullptr;
  const int frames = stb_vorbis_decode_filename(file.c_str(), &channels, &rate, &samples);
  if (frames <= 0 || channels <= 0) {
    std::free(samples);
    return d;
  }
  d.channels = channels;
  d.rate = rate;
  d.channel.assign(static_cast<std::size_t>(channels), std::vector<float>(static_cast<std::size_t>(frames)));
  // Samples arrive interleaved: in stereo, frame 3 of channel 1 is samples[7]. Dividing by 32768
  // maps -32768 to exactly -1.
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      d.channel[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)] = samples[i * channels + c] / 32768.f;
  std::free(samples);
  return d;
}

Seam measure_seam(const std::vector<float>& x, std::size_t window) {
  Seam s;
  const std::size_t n = x.size();
  // Keeps both windows in range and apart; a shorter channel returns all zeros, which seamless()
  // accepts.
  if (n < 2 * window + 4) return s;
  s.jump = std::abs(x[0] - x[n - 1]);
  s.slope_change = std::abs((x[1] - x[0]) - (x[n - 1] - x[n - 2]));
  auto around = [&](std::size_t i) {  // neighbours within the file, never across the seam
    s.local_jump = std::max(s.local_jump, double(std::abs(x[i + 1] - x[i])));
    s.local_slope = std::max(s.local_slope, double(std::abs(x[i + 2] - 2 * x[i + 1] + x[i])));
  };
  // around() reads up to i + 2, so a window of 64 stops at i = 61.
  for (std::size_t i = 0; i + 2 < window; ++i) around(i);
  for (std::size_t i = n - window; i + 2 < n; ++i) around(i);
  return s;
}

bool seamless(const Seam& seam) {
  constexpr double allowance = 0.004;  // coding noise of a quiet passage
  return seam.jump <= 1.5 * seam.local_jump + allowance && seam.slope_change <= 1.5 * seam.local_slope + allowance;
}

}  // namespace br::sound::testing
