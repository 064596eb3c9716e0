/*
 * Turns note text into timed notes and mixes rendered sounds into a circular stereo buffer. One
 * tokeniser serves both the parsing and the length count, so the two agree on how many beats a
 * text takes. Times stay in beats until a sound is rendered or placed, when the loop's frames per
 * beat convert them to seconds or frames. Sounds add up in the shared buffer at their given gains,
 * and the level is set only when the finished loop is copied out.
 */
#include "sequencer.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace br::sound {

int note_number(std::string_view name) {
  if (name.empty() || name == "r") return -1;
  // Indexed from A, but octaves start at C, so A and B hold the highest values.
  static constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = name[0];
  if (letter < 'A' || letter > 'G') return -1;
  int semis = steps[letter - 'A'];
  std::size_t i = 1;
  if (i < name.size() && name[i] == '#')
    ++semis, ++i;
  else if (i < name.size() && name[i] == 'b')
    --semis, ++i;
  const int octave = i < name.size() ? std::atoi(std::string(name.substr(i)).c_str()) : 4;
  // C4 gives 12 * 5 + 0 = 60, and Bb3 gives 12 * 4 + 10 = 58.
  return 12 * (octave + 1) + semis;
}

namespace {

// Calls fn(name, beats) for each "name:beats" token of a note text ("|" and new lines separate
// like spaces; a token without ":" lasts one beat).
template <class F>
void for_each_token(std::string_view text, F&& fn) {
  std::size_t at = 0;
  while (at < text.size()) {
    at = text.find_first_not_of(" \n|", at);
    if (at == std::string_view::npos) break;
    std::size_t end = text.find_first_of(" \n|", at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view token = text.substr(at, end - at);
    const std::size_t colon = token.find(':');
    const double beats =
        colon == std::string_view::npos ? 1.0 : std::atof(std::string(token.substr(colon + 1)).c_str());
    fn(token.substr(0, colon), beats);
    at = end;
  }
}

}  // namespace

std::vector<Note> parse_notes(std::string_view text, double start_beat) {
  std::vector<Note> notes;
  double beat = start_beat;
  for_each_token(text, [&](std::string_view name, double beats) {
    // A rest, or a name that is not recognised, adds no note but still advances the beat: in "C5:1
    // r:1 E5:1" the E5 starts at beat 2.
    if (const int midi = note_number(name); midi >= 0) notes.push_back({beat, beats, midi});
    beat += beats;
  });
  return notes;
}

double notes_length(std::string_view text) {
  double beats = 0;
  for_each_token(text, [&](std::string_view, double b) { beats += b; });
  return beats;
}

std::vector<int> chord_notes(std::string_view name, int octave) {
  // The trailing "m" is cut off before the octave is appended: "F#m" in octave 4 becomes "F#4" and
  // gives 66, 69, 73.
  const bool minor = name.size() > 1 && name.back() == 'm';
  const std::string root(name.substr(0, minor ? name.size() - 1 : name.size()));
  const int base = note_number(root + std::to_string(octave));
  return {base, base + (minor ? 3 : 4), base + 7};
}

Loop::Loop(std::size_t beat_frames, int beats) : beat_frames_(beat_frames) {
  buffer_.channels = 2;
  buffer_.samples.assign(beat_frames * static_cast<std::size_t>(beats) * 2, 0.f);
}

void Loop::place(const Mono& sound, double beat, double gain, double pan) {
  // Rounds to the nearest frame, then wraps, so a beat equal to the loop length lands on frame 0.
  // The beat must not be negative, as the frame is unsigned.
  const auto frame = static_cast<std::size_t>(std::llround(beat * static_cast<double>(beat_frames_)));
  mix(buffer_, sound, frame % buffer_.frames(), gain, pan, true);
}

void Loop::play(const std::vector<Note>& notes, const std::function<Mono(double, double)>& instrument, double gain,
                double pan) {
  for (const Note& n : notes) place(instrument(note_hz(n.midi), n.beats * beat_seconds()), n.beat, gain, pan);
}

Buffer Loop::finish(double peak) {
  // Scales a copy, so the mix itself keeps its levels.
  Buffer out = buffer_;
  normalise(out, peak);
  return out;
}

}  // namespace br::sound
