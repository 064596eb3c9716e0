#pragma once
// Decodes a rendered sound of the build's data folder into float samples per channel.
#include <string>
#include <vector>

namespace br::sound::testing {

struct Decoded {
  int channels = 0;
  int rate = 0;
  std::vector<std::vector<float>> channel;  // [channel][frame], in [-1, 1]
  double seconds() const { return rate > 0 && !channel.empty() ? double(channel[0].size()) / rate : 0; }
};

/// Decodes <build>/data/sounds/<name>.ogg; channels is 0 when the file is missing or bad.
Decoded decode_rendered(const std::string& name);

/// How a loop's last samples lead into its first ones, against the samples just around the seam.
struct Seam {
  double jump = 0;          ///< |first - last|
  double slope_change = 0;  ///< |slope at the start - slope at the end|
  double local_jump = 0;    ///< largest step between neighbours within a window on either side
  double local_slope = 0;   ///< largest slope change within the same windows
};

/// Measures the seam of one channel, with `window` frames on each side.
Seam measure_seam(const std::vector<float>& x, std::size_t window);

/// True when the seam is no rougher than the signal around it (with a small allowance).
bool seamless(const Seam& seam);

}  // namespace br::sound::testing
