// One-shot effects: short, friendly and mono, each peaking near -3 dBFS.
#include <cmath>

#include "instruments.h"
#include "recipes.h"
#include "sequencer.h"

namespace br::sound {
namespace {

void add(Buffer& b, const Mono& sound, double at_seconds, double gain) { mix(b, sound, frames_of(at_seconds), gain); }

// The fades come before the scaling, so the peak is measured on the samples as they will be heard.
// The gains inside a recipe therefore only set the balance between its layers, not the final
// loudness.
Buffer finish(Buffer b) {
  soften_ends(b, 0.002, 0.01);
  normalise(b, kEffectPeak);
  return b;
}

double hz(const char* name) { return note_hz(note_number(name)); }

Buffer click() {
  Buffer b = silence(0.045);
  Noise noise(7);
  LowPass low;
  for (std::size_t i = 0; i < b.frames(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // sine() takes its phase in cycles, not radians, so 1800 * t is an 1800 Hz tone. With an 8 ms
    // decay it has fallen to about 0.4 % by the end of the 45 ms buffer.
    const double tick = sine(1800 * t) * std::exp(-t / 0.008);
    const double tap = low.run(noise.next(), 3000) * std::exp(-t / 0.003);
    b.samples[i] = static_cast<float>(tick + 0.6 * tap);
  }
  return finish(b);
}

Buffer successful_upgrade() {
  Buffer b = silence(0.7);
  const char* notes[] = {"C6", "E6", "G6", "C7"};
  // Each note starts 0.09 s after the one before but is 0.1 s shorter, so they all stop inside the
  // 0.7 s buffer: the last runs from 0.27 s to 0.67 s.
  for (int i = 0; i < 4; ++i) add(b, bell(hz(notes[i]), 0.7 - 0.1 * i, 0.8), 0.09 * i, i == 3 ? 1.0 : 0.8);
  return finish(b);
}

Buffer no_money() {
  Buffer b = silence(0.32);
  add(b, beep(hz("E4"), 0.14), 0.0, 1.0);
  // Starts 10 ms after the E4 ends, so the two beeps stay separate, and ends at 0.31 s of 0.32 s.
  add(b, beep(hz("C4"), 0.16), 0.15, 1.0);
  // Round the square edge off: a denial, not an alarm.
  LowPass low;
  // One filter runs over the finished mix, so its state carries on from the first beep into the
  // second.
  for (float& s : b.samples) s = static_cast<float>(low.run(s, 1200));
  return finish(b);
}

Buffer car_register() {
  Buffer b = silence(0.7);
  Noise noise(11);
  BandPass band;
  // Two mechanical clicks of the drawer, then a bright bell.
  for (double at : {0.0, 0.06}) {
    Mono hit(frames_of(0.03));
    for (std::size_t i = 0; i < hit.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      // The noise and the filter live outside both loops, so the second click continues the random
      // sequence instead of repeating the first. The 6 ms decay is down to e^-5, under 1 %, when
      // the 30 ms hit ends.
      hit[i] = static_cast<float>(band.run(noise.next(), 1800, 2) * std::exp(-t / 0.006) * 2.5);
    }
    add(b, hit, at, 0.9);
  }
  add(b, bell(hz("A6"), 0.58, 1.0), 0.11, 0.9);
  add(b, bell(hz("E7"), 0.5, 0.6), 0.12, 0.35);
  return finish(b);
}

Buffer open_car_fanfare() {
  Buffer b = silence(2.1);
  // "Ta-ta-ta taaa": G4 C5 E5 then a held C major chord.
  const struct {
    const char* note;
    double at, len;
  } calls[] = {{"G4", 0.0, 0.16}, {"C5", 0.18, 0.16}, {"E5", 0.36, 0.16}, {"G5", 0.54, 0.3}, {"E5", 0.86, 0.14}};
  for (const auto& c : calls) add(b, brass(hz(c.note), c.len), c.at, 0.8);
  // The chord enters 20 ms after the last short call ends at 1.0 s and holds until 2.07 s, just
  // inside the buffer. Four notes sound together here, hence a lower gain for each than in the
  // calls.
  for (const char* n : {"C5", "E5", "G5", "C4"}) add(b, brass(hz(n), 1.05), 1.02, 0.45);
  add(b, bell(hz("C7"), 1.0, 0.5), 1.02, 0.15);
  return finish(b);
}

Buffer get_coin() {
  Buffer b = silence(0.26);
  add(b, bell(hz("B6"), 0.08, 0.4), 0.0, 0.8);
  // Enters 20 ms before the first bell ends, so the two notes join without a gap, and ends exactly
  // with the 0.26 s buffer.
  add(b, bell(hz("E7"), 0.2, 0.5), 0.06, 1.0);
  return finish(b);
}

Buffer drop_coin() {
  Buffer b = silence(0.22);
  add(b, bell(3100, 0.2, 1.2), 0.0, 1.0);
  // 4650 Hz is 1.5 times 3100 Hz, a fifth above the first strike.
  add(b, bell(4650, 0.12, 1.0), 0.035, 0.5);
  return finish(b);
}

Buffer distance_medal_pickup() {
  Buffer b = silence(0.55);
  const char* notes[] = {"G6", "B6", "D7", "G7", "B7"};
  // The lengths shrink slightly faster than the starts advance, so the staggered notes die away
  // almost together, between 0.45 s and 0.43 s.
  for (int i = 0; i < 5; ++i) add(b, bell(hz(notes[i]), 0.45 - 0.05 * i, 0.9), 0.045 * i, 0.7);
  add(b, mallet(hz("G5"), 0.5), 0.0, 0.5);
  return finish(b);
}

Buffer finish_medal_pickup() {
  Buffer b = silence(1.05);
  const char* notes[] = {"C6", "E6", "G6", "C7", "E7"};
  for (int i = 0; i < 5; ++i) add(b, bell(hz(notes[i]), 1.0 - 0.08 * i, 0.8), 0.07 * i, 0.7);
  for (const char* n : {"C5", "E5", "G5"}) add(b, pad(hz(n), 0.95), 0.05, 0.25);
  return finish(b);
}

Buffer get_fuel() {
  Buffer b = silence(0.46);
  // Four bubbles, each a short upward pitch sweep: a friendly "glug-glug".
  for (int k = 0; k < 4; ++k) {
    const double base = 180 + 40 * k;
    Mono bubble(frames_of(0.09));
    double phase = 0;
    for (std::size_t i = 0; i < bubble.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      // The phase is summed sample by sample because the pitch changes; multiplying the current
      // frequency by t would sweep too far. The pitch rises to 3.5 times its base, so the first
      // bubble goes from 180 to 630 Hz.
      phase += base * (1 + 2.5 * t / 0.09) / kRate;
      // The half-sine envelope is zero at both ends of the bubble, so it starts and stops without
      // a click.
      bubble[i] = static_cast<float>(sine(phase) * std::sin(kPi * t / 0.09));
    }
    add(b, bubble, 0.1 * k, 1.0);
  }
  return finish(b);
}

Buffer nitro() {
  Buffer b = silence(0.85);
  Noise noise(23);
  BandPass band;
  double phase = 0;
  for (std::size_t i = 0; i < b.frames(); ++i) {
    const double t = static_cast<double>(i) / kRate, p = t / 0.85;
    const double centre = 300 + 2700 * p * p;             // the whoosh rises
    // The peak is where p^0.6 = 0.5, at p of about 0.31 or 0.27 s; the remaining two thirds are
    // the fade.
    const double env = std::sin(kPi * std::pow(p, 0.6));  // quick swell, long fade
    phase += (120 + 260 * p) / kRate;
    const double rumble = 0.35 * soft_saw(phase, 6);
    b.samples[i] = static_cast<float>((band.run(noise.next(), centre, 3) * 2 + rumble) * env);
  }
  return finish(b);
}

Buffer countdown_start() {
  Buffer b = silence(3.6);
  for (int i = 0; i < 3; ++i) add(b, beep(hz("A5"), 0.16), i * 1.0, 0.8);
  add(b, beep(hz("A6"), 0.5), 3.0, 1.0);  // "go": higher and longer
  return finish(b);
}

Buffer last_car() {
  Buffer b = silence(2.2);
  // A light run down and back up, ending on a calm major chord.
  const std::vector<Note> run = parse_notes("G5:0.5 E5:0.5 C5:0.5 D5:0.5 E5:1.5", 0);
  // A beat lasts 0.2 s here. The extra 0.25 s lets each note ring over the next: G5 starts at 0
  // and sounds for 0.35 s, while E5 enters at 0.1 s.
  for (const Note& n : run) add(b, mallet(note_hz(n.midi), n.beats * 0.2 + 0.25), n.beat * 0.2, 0.8);
  for (const char* n : {"C4", "G4", "E5"}) add(b, pad(hz(n), 1.4), 0.75, 0.35);
  add(b, bell(hz("C6"), 1.3, 0.5), 0.8, 0.3);
  return finish(b);
}

Buffer power_up() {
  Buffer b = silence(1.05);
  double phase = 0;
  for (std::size_t i = 0; i < b.frames(); ++i) {
    const double t = static_cast<double>(i) / kRate, p = t / 1.05;
    // The pitch climbs two octaves, from 300 to 1200 Hz, over the first 80 % of the sound and then
    // holds. The last factor is a 9 Hz vibrato of 2 % either way.
    const double f = 300 * std::pow(4.0, std::min(1.0, p / 0.8)) * (1 + 0.02 * std::sin(2 * kPi * 9 * t));
    phase += f / kRate;
    // A 20 ms attack, full level while the pitch climbs, then a straight fade to zero over the
    // last fifth.
    const double env = std::min(1.0, t / 0.02) * (p < 0.8 ? 1.0 : (1 - p) / 0.2);
    b.samples[i] = static_cast<float>((0.7 * triangle(phase) + 0.3 * sine(2 * phase)) * env * 0.6);
  }
  const char* sparkles[] = {"E7", "G7", "C8", "A7", "E8"};
  for (int i = 0; i < 5; ++i) add(b, bell(hz(sparkles[i]), 0.25, 0.5), 0.15 + 0.16 * i, 0.35);
  return finish(b);
}

Buffer start_logo() {
  Buffer b = silence(1.4);
  const std::vector<Note> notes = parse_notes("C5:1 E5:1 G5:1 C6:4", 0);
  for (const Note& n : notes) add(b, mallet(note_hz(n.midi), n.beats * 0.11 + 0.2), n.beat * 0.11, 0.8);
  // 0.33 s is beat 3 of the run at 0.11 s a beat, so the chord lands together with the final C6.
  for (const char* n : {"C5", "E5", "G5", "C6"}) add(b, bell(hz(n), 1.05, 0.6), 0.33, 0.35);
  return finish(b);
}

Buffer metal_crunch() {
  Buffer b = silence(0.9);
  Noise noise(31);
  LowPass low;
  // Crackle: the noise burst is gated by a slower random pattern, so it crunches.
  Noise gate_noise(37);
  double gate = 1;
  for (std::size_t i = 0; i < b.frames(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // A new gate level is drawn every 441 frames, 10 ms at 44.1 kHz, and held in between. The 0.4
    // floor keeps the noise from dropping out entirely.
    if (i % 441 == 0) gate = 0.4 + 0.6 * std::abs(gate_noise.next());
    const double attack = std::min(1.0, t / 0.004);  // a hard start would pre-echo in the coding
    b.samples[i] = static_cast<float>(low.run(noise.next(), 2500) * gate * attack * std::exp(-t / 0.12) * 2);
  }
  // The metal rings on after the hit.
  const double partials[] = {523, 1187, 1863, 2731};
  // The partials are not whole multiples of the lowest (1187 / 523 is about 2.27), so they ring
  // like struck metal rather than as one musical note.
  for (double p : partials) add(b, bell(p, 0.85, 0.3), 0.01, 0.18);
  return finish(b);
}

}  // namespace

std::vector<Recipe> effect_recipes() {
  return {
      {"snd_click", false, click},
      {"snd_successful_upgrade", false, successful_upgrade},
      {"snd_no_money", false, no_money},
      {"snd_car_register", false, car_register},
      {"snd_open_car_fanfare", false, open_car_fanfare},
      {"snd_get_coin", false, get_coin},
      {"snd_drop_coin", false, drop_coin},
      {"snd_distance_medal_pickup", false, distance_medal_pickup},
      {"snd_finish_medal_pickup", false, finish_medal_pickup},
      {"snd_get_fuel", false, get_fuel},
      {"snd_nitro", false, nitro},
      {"snd_countdown_start", false, countdown_start},
      {"snd_last_car", false, last_car},
      {"snd_power_up", false, power_up},
      {"snd_start_logo", false, start_logo},
      {"snd_metal_crunch", false, metal_crunch},
  };
}

}  // namespace br::sound
