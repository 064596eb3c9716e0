#pragma once
// Writes small Ogg Vorbis files for the audio tests.
#include <filesystem>
#include <vector>

namespace br::audio::testing {

/// Encodes interleaved samples in [-1, 1] to an Ogg Vorbis file; false when it cannot.
bool write_ogg(const std::filesystem::path& file, int channels, int rate, const std::vector<float>& samples);

/// A sine tone of the given length (seconds), at half scale.
std::vector<float> tone(int channels, int rate, double seconds, double hertz);

}  // namespace br::audio::testing
