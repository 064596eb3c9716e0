/*
 * Describes each note or hit as a function of time, which render evaluates once per sample into a
 * new mono vector. Each voice multiplies its waveform by an envelope; ad_sr ends at zero by
 * itself, while the voices with an exponential decay also use tail, so that they do not stop with
 * a click. Levels are not limited here.
 */
#include "instruments.h"

#include <cmath>

#include "dsp.h"

namespace br::sound {
namespace {

// f is called in place and in time order, so filters and noise used inside it keep their state
// from one sample to the next.
template <class F>
Mono render(double seconds, F&& f) {
  Mono out(frames_of(seconds));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(f(static_cast<double>(i) / kRate));
  return out;
}

// Release ramp over the last `release` seconds of a note of `length`.
double tail(double t, double length, double release) {
  const double left = length - t;
  return left < release ? std::max(0.0, left / release) : 1.0;
}

}  // namespace

Mono bell(double hz, double seconds, double brightness) {
  // Partials of a small bell: ratios and decays chosen by ear for a friendly "ting".
  const double ratios[] = {1.0, 2.0, 2.76, 4.07, 5.4};
  const double levels[] = {1.0, 0.45, 0.3, 0.15, 0.1};
  return render(seconds, [&](double t) {
    double v = 0;
    for (int k = 0; k < 5; ++k) {
      // Higher partials die sooner: in a one-second bell the time constants go from 0.35 s for the
      // lowest down to about 0.083 s for the fifth.
      const double decay = seconds * 0.35 / (1 + k * 0.8);
      v += levels[k] * (k == 0 ? 1.0 : brightness) * sine(hz * ratios[k] * t) * std::exp(-t / decay);
    }
    return v * std::min(1.0, t / 0.002) * tail(t, seconds, 0.01);
  });
}

Mono mallet(double hz, double seconds) {
  return render(seconds, [&](double t) {
    const double body = sine(hz * t) + 0.25 * sine(4 * hz * t) * std::exp(-t / 0.03);
    return body * pluck_env(t, 0.004, 0.25) * tail(t, seconds, 0.03);
  });
}

Mono lead(double hz, double seconds) {
  return render(seconds, [&](double t) {
    const double vibrato = 0.004 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.3);
    const double phase = hz * t * (1 + vibrato);
    const double v = 0.7 * triangle(phase) + 0.3 * sine(2 * phase) * 0.5;
    return v * ad_sr(t, 0.02, 0.15, 0.7, seconds, 0.06);
  });
}

Mono brass(double hz, double seconds) {
  LowPass filter;
  return render(seconds, [&, filter](double t) mutable {
    const double env = ad_sr(t, 0.04, 0.2, 0.75, seconds, 0.08);
    // The cutoff follows the envelope between 1.5 and 6.5 times the note's frequency: 300 to 1300
    // Hz for a 200 Hz note.
    const double cutoff = hz * (1.5 + 5 * env);
    return filter.run(soft_saw(hz * t, 10), cutoff) * env * 1.6;
  });
}

Mono bass(double hz, double seconds) {
  return render(seconds, [&](double t) {
    const double v = sine(hz * t) + 0.3 * triangle(2 * hz * t) * std::exp(-t / 0.08);
    return v * ad_sr(t, 0.005, 0.2, 0.6, seconds, 0.04);
  });
}

Mono pad(double hz, double seconds) {
  return render(seconds, [&](double t) {
    // The sine is tuned 0.3% sharp, so the two drift in and out of phase; at 440 Hz they beat
    // about 1.3 times a second.
    return (triangle(hz * t) + 0.5 * sine(hz * 1.003 * t)) * ad_sr(t, 0.06, 0.4, 0.5, seconds, 0.1);
  });
}

Mono beep(double hz, double seconds) {
  return render(seconds, [&](double t) {
    return (0.8 * sine(hz * t) + 0.2 * soft_square(hz * t, 0.3)) * ad_sr(t, 0.005, 0.1, 0.8, seconds, 0.02);
  });
}

// The phase is the integral of the frequency 50 + 100 * exp(-t / 0.03), so it starts at 0 and runs
// on without a jump while the pitch falls.
Mono kick() {
  return render(0.25, [&](double t) {
    // The pitch falls quickly from about 150 Hz to 50 Hz: a soft, round thump.
    const double phase = 50 * t + 100 * 0.03 * (1 - std::exp(-t / 0.03));
    return sine(phase) * pluck_env(t, 0.002, 0.08) * tail(t, 0.25, 0.02);
  });
}

Mono snare(std::uint32_t seed) {
  Noise noise(seed);
  BandPass band;
  return render(0.18, [&](double t) {
    const double n = band.run(noise.next(), 2500, 1.2);
    const double tone = 0.4 * sine(190 * t) * std::exp(-t / 0.03);
    return (n * 1.4 + tone) * pluck_env(t, 0.001, 0.045) * tail(t, 0.18, 0.02);
  });
}

Mono hat(std::uint32_t seed) {
  Noise noise(seed);
  LowPass low;
  return render(0.05, [&](double t) {
    const double n = noise.next();
    // Taking the low-passed noise away from the noise leaves mainly the part above 6000 Hz.
    return (n - low.run(n, 6000)) * pluck_env(t, 0.0005, 0.012) * tail(t, 0.05, 0.01);
  });
}

}  // namespace br::sound
