#pragma once
// A car's engine: a positional emitter (full gain to 500 px, silent from 1500 px) with the
// looping "snd_engine" on it, recorded with the sound manager as an effects sound so volume
// changes and the scene end reach it. A rival's emitter runs at half gain, so the half holds
// after volume changes too. Pitch is never passed on below a small positive floor.
#include "platform/audio/handles.h"

namespace br::race {

/// Lowest pitch handed to the audio engine (a pitch of 0 is asked for with the needle at rest).
inline constexpr double kEngineMinimumPitch = 0.01;

class EngineSound {
 public:
  /// Starts the loop at (x, y); silent (no emitter) without an audio engine.
  void start(double x, double y, bool rival);
  /// Frees the emitter and stops its sounds (idempotent).
  void free();
  /// Moves the emitter, px.
  void move(double x, double y);
  /// Sets the pitch, clamped to kEngineMinimumPitch.
  void set_pitch(double pitch);
  /// The pitch last set (before the floor).
  double pitch() const { return pitch_; }
  /// The pitch handed to the audio engine.
  double applied_pitch() const { return applied_pitch_; }
  /// Plays "snd_metal_crunch" once at full emitter gain (a wreck).
  void crunch();
  audio::Emitter emitter() const { return emitter_; }
  audio::Instance loop() const { return loop_; }

 private:
  audio::Emitter emitter_;
  audio::Instance loop_;
  double pitch_ = 1;
  double applied_pitch_ = 1;
};

/// The player's effect switch and volume from the progress map.
bool effects_on();
double effects_gain();

}  // namespace br::race
