// Looping sounds. Each is a whole number of cycles or beats long and mixed circularly (a tail
// that rings past the loop end continues at the loop start), or cross-faded where it holds
// noise, so that playing it over and over has no seam.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "instruments.h"
#include "recipes.h"
#include "sequencer.h"

namespace br::sound {
namespace {

// The engine: a 35 Hz firing pulse whose second harmonic (70 Hz) leads, with a soft growl of
// low noise. One second holds whole cycles of every partial and of the 2 Hz wobble.
Buffer engine() {
  const std::size_t loop = kRate, fade = frames_of(0.06);
  Buffer b = silence(static_cast<double>(loop + fade) / kRate);
  const double levels[] = {0.45, 1.0, 0.35, 0.55, 0.2, 0.3, 0.12, 0.15, 0.08, 0.06, 0.04, 0.03};
  Noise noise(41);
  LowPass low, lower;
  for (std::size_t i = 0; i < b.frames(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0;
    for (int k = 0; k < 12; ++k) v += levels[k] * sine(35.0 * (k + 1) * t + 0.13 * k);
    const double wobble = 1 + 0.08 * sine(2.0 * t);
    const double growl = lower.run(low.run(noise.next(), 300), 300) * 6;
    b.samples[i] = static_cast<float>(v * wobble * 0.4 + growl * 0.25);
  }
  crossfade_loop(b, loop, fade);
  normalise(b, kEffectPeak);
  return b;
}

// The low-fuel alarm: "beep-beep", then a rest; one second per period.
Buffer low_fuel() {
  Buffer b = silence(1.0);
  const Mono tone = beep(note_hz(note_number("B5")), 0.14);
  mix(b, tone, 0, 1.0, 0, true);
  mix(b, tone, frames_of(0.22), 1.0, 0, true);
  normalise(b, kEffectPeak);
  return b;
}

struct Section {
  const char* chords;  // one chord per bar
  const char* melody;  // name:beats, four beats a bar
};

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// Lays out the sections one after the other: melody, chords (pad and off-beat stabs), bass and
// drums. `driving` gives the faster race feel: eighth-note bass and a kick on every beat.
Buffer arrange(const std::vector<Section>& sections, std::size_t beat_frames, bool driving) {
  int bars = 0;
  for (const Section& s : sections) bars += static_cast<int>(words(s.chords).size());
  Loop song(beat_frames, bars * 4);
  const double beat = song.beat_seconds();

  double bar_at = 0;
  for (const Section& s : sections) {
    const auto melody = parse_notes(s.melody, bar_at);
    const double section_beats = 4.0 * static_cast<double>(words(s.chords).size());
    if (std::abs(notes_length(s.melody) - section_beats) > 1e-9) {
      throw std::runtime_error(std::string("melody of chords \"") + s.chords + "\" is not " +
                               std::to_string(section_beats) + " beats long");
    }
    song.play(
        melody, [](double hz, double len) { return lead(hz, len * 0.92); }, 0.55, 0.15);
    song.play(
        melody, [](double hz, double len) { return mallet(hz / 2, len + 0.2); }, 0.18, -0.1);
    for (std::string_view chord : words(s.chords)) {
      const auto triad = chord_notes(chord, 4);
      for (int n : triad) song.place(pad(note_hz(n), beat * 3.9), bar_at, 0.09, -0.35);
      for (double off : {0.5, 1.5, 2.5, 3.5}) {
        for (int n : triad) song.place(mallet(note_hz(n), beat * 0.4), bar_at + off, 0.07, -0.4);
      }
      const int root = chord_notes(chord, 2)[0], fifth = root + 7;
      const std::vector<std::pair<double, int>> line =
          driving
              ? std::vector<std::pair<double, int>>{{0, root},  {0.5, root}, {1, root + 12}, {1.5, root},
                                                    {2, fifth}, {2.5, root}, {3, root + 12}, {3.5, fifth}}
              : std::vector<std::pair<double, int>>{{0, root}, {1.5, root}, {2, fifth}, {3, root + 12}, {3.5, fifth}};
      for (std::size_t i = 0; i < line.size(); ++i) {
        const double next = i + 1 < line.size() ? line[i + 1].first : 4.0;
        song.place(bass(note_hz(line[i].second), (next - line[i].first) * beat * 0.9), bar_at + line[i].first, 0.5);
      }
      for (int b = 0; b < 4; ++b) {
        if (driving || b % 2 == 0) song.place(kick(), bar_at + b, 0.55);
        if (b % 2 == 1) song.place(snare(static_cast<std::uint32_t>(bar_at * 8 + b)), bar_at + b, 0.22, 0.1);
        for (double half : {0.0, 0.5})
          song.place(hat(static_cast<std::uint32_t>(bar_at * 16 + b * 2 + half * 2 + 1)), bar_at + b + half,
                     half > 0 ? 0.1 : 0.06, 0.35);
      }
      bar_at += 4;
    }
  }
  return song.finish(kMusicPeak);
}

// Cheerful menu tune in C major, about 110 beats a minute, 16 bars.
Buffer main_menu_music() {
  const std::vector<Section> sections = {
      {"C G Am F", "E5:1 G5:1 E5:1 C5:1 D5:1.5 B4:0.5 G4:2 C5:1 E5:1 A5:1 G5:1 F5:1 E5:1 D5:1 C5:1"},
      {"C G F G", "E5:1 G5:1 C6:1.5 B5:0.5 A5:1 G5:1 D5:2 F5:0.5 G5:0.5 A5:1 G5:1 F5:1 E5:1 D5:1 B4:1 G4:1"},
      {"F C Dm G", "A4:1 C5:1 F5:2 E5:1 G5:1 E5:2 D5:1 F5:1 A5:1.5 G5:0.5 G5:1 F5:1 E5:1 D5:1"},
      {"C G F C", "E5:1 G5:1 E5:1 C5:1 D5:1 B4:1 D5:1 G5:1 A5:1 G5:1 F5:1 D5:1 C5:2 r:1 G4:1"},
  };
  return arrange(sections, 24000, false);
}

// Upbeat race tune in G major, about 138 beats a minute, 24 bars.
Buffer race_music() {
  const Section a{"G D Em C",
                  "B4:0.5 D5:0.5 G5:1 F#5:0.5 G5:0.5 A5:1 A5:0.5 F#5:0.5 D5:1 E5:0.5 F#5:0.5 A5:1 "
                  "G5:0.5 E5:0.5 B4:1 E5:1 G5:1 E5:1 C5:1 D5:1 E5:1"};
  const Section b{"G D C D",
                  "D5:1 G5:1 B5:1.5 A5:0.5 A5:1 F#5:1 D5:2 E5:0.5 G5:0.5 C6:1 B5:1 A5:1 "
                  "F#5:1 E5:1 D5:1 A4:1"};
  const Section c{"Em C G D",
                  "E5:1.5 F#5:0.5 G5:1 B5:1 C6:1 B5:1 A5:1 G5:1 G5:0.5 A5:0.5 B5:1 D6:1 B5:1 "
                  "A5:2 F#5:1 D5:1"};
  const Section d{"C D G G", "E5:1 G5:1 C6:1 E5:1 F#5:1 A5:1 D6:1 C6:1 B5:1 G5:1 D5:1 B4:1 G4:2 r:1 D5:1"};
  return arrange({a, b, c, d, a, b}, 19200, true);
}

}  // namespace

std::vector<Recipe> loop_recipes() {
  return {
      {"snd_engine", true, engine},
      {"snd_low_fuel", true, low_fuel},
      {"snd_main_menu_music", true, main_menu_music},
      {"snd_race_music", true, race_music},
  };
}

std::vector<Recipe> all_recipes() {
  std::vector<Recipe> all = effect_recipes();
  for (const Recipe& r : loop_recipes()) all.push_back(r);
  return all;
}

}  // namespace br::sound
