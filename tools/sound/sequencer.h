#pragma once
// A small sequencer for the music loops: notes written as text, chords by name, and a loop
// buffer into which every note is mixed, wrapping its tail into the loop's head so the loop
// point is as smooth as any other moment of the piece.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "dsp.h"
#include "instruments.h"

namespace br::sound {

struct Note {
  double beat = 0;   ///< start, in beats from the loop start
  double beats = 1;  ///< length in beats
  int midi = 60;     ///< MIDI note number; -1 for a rest
};

/// MIDI number of a note name such as "C4", "F#5" or "Bb3" (-1 for "r", a rest).
int note_number(std::string_view name);

/// Parses "E5:1 G5:0.5 r:0.5 ..." (name:beats) into notes laid end to end from `start_beat`.
std::vector<Note> parse_notes(std::string_view text, double start_beat = 0);

/// Total length in beats of a note text (rests included).
double notes_length(std::string_view text);

/// MIDI numbers of a triad named like "C", "Am", "F#m", rooted in the given octave.
std::vector<int> chord_notes(std::string_view name, int octave);

/// A loop of whole beats, mixed in stereo.
class Loop {
 public:
  /// `beat_frames` frames per beat, `beats` beats in the loop.
  Loop(std::size_t beat_frames, int beats);
  /// Seconds per beat.
  double beat_seconds() const { return static_cast<double>(beat_frames_) / kRate; }
  /// Mixes a rendered sound at a beat (wrapping past the loop end).
  void place(const Mono& sound, double beat, double gain, double pan = 0);
  /// Renders each note with the instrument (note frequency, length in seconds) and mixes it.
  void play(const std::vector<Note>& notes, const std::function<Mono(double, double)>& instrument, double gain,
            double pan = 0);
  /// The finished loop, normalised to `peak`.
  Buffer finish(double peak);

 private:
  std::size_t beat_frames_;
  Buffer buffer_;
};

}  // namespace br::sound
