/*
 * Computes sample values from phase and time, and shapes the buffers that hold them. Oscillators
 * and envelopes are plain functions, while Noise, LowPass and BandPass carry state between calls,
 * so they need one call per sample, in order, and an object of their own for each signal. mix adds
 * without limiting, so levels can pass 1 until normalise scales the finished buffer.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace br::sound {

Buffer silence(double seconds, int channels) {
  Buffer b;
  b.channels = channels;
  b.samples.assign(frames_of(seconds) * static_cast<std::size_t>(channels), 0.f);
  return b;
}

std::size_t frames_of(double seconds) { return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kRate)); }

double note_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

static double wrap01(double phase) { return phase - std::floor(phase); }

double sine(double phase) { return std::sin(2 * kPi * phase); }

double triangle(double phase) {
  const double p = wrap01(phase);
  // Starts at -1, reaches 1 at half a cycle and falls back; phase 0.25 gives 0.
  return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
}

double soft_square(double phase, double softness) { return std::tanh(sine(phase) / std::max(0.01, softness)); }

double soft_saw(double phase, int harmonics) {
  double sum = 0;
  for (int k = 1; k <= harmonics; ++k) sum += std::sin(2 * kPi * k * phase) / k;
  // The full series runs between -pi/2 and pi/2, so 2 / pi brings it to about -1..1.
  return sum * (2 / kPi);
}

double pluck_env(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// The release lies inside length: with length 1 and release 0.1, the level at 0.95 is halved. The
// decay starts from 1, where the attack ends, so the level does not jump.
double ad_sr(double t, double attack, double decay, double sustain, double length, double release) {
  if (t < 0 || t >= length) return 0;
  double level;
  if (t < attack)
    level = t / attack;
  else
    level = sustain + (1 - sustain) * std::exp(-(t - attack) / std::max(1e-6, decay));
  const double until_end = length - t;
  if (until_end < release) level *= until_end / release;
  return level;
}

double Noise::next() {
  state_ = state_ * 1664525u + 1013904223u;
  // The top 24 bits divided by 2^23 give 0 to just below 2; subtracting 1 centres them on 0.
  return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
}

double LowPass::run(double x, double cutoff_hz) {
  // The factor stays between 0 and 1, so the output moves towards x without passing it.
  const double a = 1 - std::exp(-2 * kPi * std::clamp(cutoff_hz, 1.0, kRate * 0.45) / kRate);
  y_ += a * (x - y_);
  return y_;
}

double BandPass::run(double x, double centre_hz, double q) {
  const double f = 2 * std::sin(kPi * std::clamp(centre_hz, 10.0, kRate * 0.2) / kRate);
  const double damping = 1 / std::max(0.5, q);
  const double high = x - low_ - damping * band_;
  // Order matters: band_ is updated from the old low_, and low_ then takes in the new band_.
  band_ += f * high;
  low_ += f * band_;
  return band_;
}

void mix(Buffer& target, const std::vector<float>& source, std::size_t at, double gain, double pan, bool wrap) {
  const std::size_t frames = target.frames();
  if (frames == 0) return;
  // Equal-power pan, scaled so that the centre gives 1 in both channels; hard left gives about
  // 1.41 and 0.
  const double left = target.channels == 2 ? std::sqrt((1 - pan) / 2) * std::sqrt(2.0) : 1.0;
  const double right = target.channels == 2 ? std::sqrt((1 + pan) / 2) * std::sqrt(2.0) : 1.0;
  for (std::size_t i = 0; i < source.size(); ++i) {
    std::size_t f = at + i;
    if (f >= frames) {
      if (!wrap) break;
      f %= frames;
    }
    const double v = source[i] * gain;
    if (target.channels == 2) {
      target.samples[2 * f] += static_cast<float>(v * left);
      target.samples[2 * f + 1] += static_cast<float>(v * right);
    } else {
      target.samples[f] += static_cast<float>(v);
    }
  }
}

void normalise(Buffer& buffer, double peak) {
  float top = 0;
  for (float s : buffer.samples) top = std::max(top, std::abs(s));
  if (top <= 0) return;
  const float scale = static_cast<float>(peak / top);
  for (float& s : buffer.samples) s *= scale;
}

void crossfade_loop(Buffer& buffer, std::size_t loop_frames, std::size_t fade_frames) {
  const auto ch = static_cast<std::size_t>(buffer.channels);
  // The fade can be no longer than the loop or the frames rendered past it: 100 frames with a loop
  // of 90 cut a fade of 20 to 10. The inner min keeps the unsigned subtraction from wrapping below
  // zero.
  fade_frames = std::min({fade_frames, loop_frames, buffer.frames() - std::min(buffer.frames(), loop_frames)});
  for (std::size_t i = 0; i < fade_frames; ++i) {
    // Linear weights keep periodic content exact; the head starts as the rendering's
    // continuation past the loop end.
    const double head = (i + 0.5) / fade_frames, tail = 1 - head;
    for (std::size_t c = 0; c < ch; ++c) {
      float& s = buffer.samples[i * ch + c];
      s = static_cast<float>(s * head + buffer.samples[(loop_frames + i) * ch + c] * tail);
    }
  }
  buffer.samples.resize(loop_frames * ch);
}

void soften_ends(Buffer& buffer, double fade_in_seconds, double fade_out_seconds) {
  const std::size_t frames = buffer.frames();
  const auto ch = static_cast<std::size_t>(buffer.channels);
  const std::size_t in = std::min(frames, frames_of(fade_in_seconds));
  const std::size_t out = std::min(frames, frames_of(fade_out_seconds));
  // A fade's outermost frame becomes exactly 0. With a fade of no frames the loop does not run, so
  // nothing is divided by zero.
  for (std::size_t i = 0; i < in; ++i)
    for (std::size_t c = 0; c < ch; ++c) buffer.samples[i * ch + c] *= static_cast<float>(i) / in;
  for (std::size_t i = 0; i < out; ++i)
    for (std::size_t c = 0; c < ch; ++c) buffer.samples[(frames - 1 - i) * ch + c] *= static_cast<float>(i) / out;
}

}  // namespace br::sound
