#pragma once
// Building blocks of the sound synthesiser: sample buffers, oscillators, envelopes, noise and
// filters. Everything is deterministic (noise comes from a seeded generator), so a recipe
// renders the same file on every build.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace br::sound {

inline constexpr int kRate = 44100;  ///< samples per second of every rendered sound
inline constexpr double kPi = 3.14159265358979323846;

/// Interleaved float samples in [-1, 1].
struct Buffer {
  int channels = 1;
  std::vector<float> samples;
  /// Number of sample frames.
  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

/// A silent buffer of the given length.
Buffer silence(double seconds, int channels = 1);
/// Seconds to a whole number of frames.
std::size_t frames_of(double seconds);

/// Frequency in hertz of a MIDI note number (69 = A4 = 440 Hz).
double note_hz(double midi);

// ---- oscillators: phase in cycles (0..1 wraps) ----
double sine(double phase);
double triangle(double phase);
/// A square wave softened at its edges (less buzzy than a hard square).
double soft_square(double phase, double softness = 0.08);
/// A sawtooth with its top harmonics rolled off (by the given sharpness, 1..20).
double soft_saw(double phase, int harmonics = 12);

// ---- envelopes: t in seconds from the note start ----
/// Linear attack to 1 over `attack`, then exponential decay with time constant `decay`.
double pluck_env(double t, double attack, double decay);
/// Attack, hold at `sustain`, release to 0 ending at `length`.
double ad_sr(double t, double attack, double decay, double sustain, double length, double release);

/// Deterministic white noise in [-1, 1].
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  double next();

 private:
  std::uint32_t state_;
};

/// One-pole low-pass filter (cutoff in hertz, may change per sample).
class LowPass {
 public:
  double run(double x, double cutoff_hz);

 private:
  double y_ = 0;
};

/// State-variable band-pass filter (centre in hertz, q about 0.5..20).
class BandPass {
 public:
  double run(double x, double centre_hz, double q);

 private:
  double low_ = 0, band_ = 0;
};

/// Adds `source` (mono) into `target` from frame `at`, scaled, into every channel with the given
/// stereo pan (-1 left .. 1 right; ignored for mono). With `wrap`, frames past the end wrap to
/// the start (a loop's tail rings into its head).
void mix(Buffer& target, const std::vector<float>& source, std::size_t at, double gain, double pan = 0,
         bool wrap = false);

/// Scales the buffer so that its largest magnitude is `peak` (linear, e.g. 0.708 for -3 dBFS).
void normalise(Buffer& buffer, double peak);

/// Makes a loop of `loop_frames` from a longer rendering: the frames after the loop end are
/// cross-faded into the head over `fade_frames`, so the last frame leads into the first.
void crossfade_loop(Buffer& buffer, std::size_t loop_frames, std::size_t fade_frames);

/// Short fade-in and fade-out at the ends of a one-shot sound (no click at start or end).
void soften_ends(Buffer& buffer, double fade_in_seconds, double fade_out_seconds);

}  // namespace br::sound
