/*
 * One emitter carries both the engine loop and the crunch, so its position, pitch and gain act on
 * both. start has to come first, since without an emitter the other calls reach no sound. Loudness
 * is a product: the emitter holds the car's share and the instance holds the player's effects
 * gain, so a rival at effects gain 0.8 plays at 0.4 before falloff.
 */
#include "race/car/engine_sound.h"

#include <algorithm>

#include "platform/audio/engine.h"
#include "runtime/sound_manager.h"

namespace br::race {

bool effects_on() { return runtime::sm().sound_type_to_check_enable(0); }
double effects_gain() { return runtime::sm().get_gain_with_type(0); }

void EngineSound::start(double x, double y, bool rival) {
  audio::Engine* engine = runtime::sound_engine();
  if (!engine) return;
  emitter_ = engine->create_emitter();
  engine->set_emitter_position(emitter_, x, y);
  engine->set_emitter_falloff(emitter_, 500, 1500, 1);
  // The half lives on the emitter: the sound manager's volume changes set the instance gain.
  engine->set_emitter_gain(emitter_, rival ? 0.5 : 1.0);
  const audio::Sound sound = engine->sound("snd_engine");
  if (!engine->is_valid(sound)) return;
  loop_ = engine->play_on(emitter_, sound, 1, true);
  if (!loop_) return;
  // With effects off the loop still starts, at gain 0, so a later volume change has an instance to
  // make audible.
  engine->set_gain(loop_, effects_on() ? effects_gain() : 0.0);
  runtime::sm().add_to_check_list(loop_, "snd_engine", false, 0);
}

void EngineSound::free() {
  if (audio::Engine* engine = runtime::sound_engine(); engine && emitter_) engine->free_emitter(emitter_);
  // Emptied handles keep later move, set_pitch and crunch calls off the freed emitter.
  emitter_ = {};
  loop_ = {};
}

void EngineSound::move(double x, double y) {
  if (audio::Engine* engine = runtime::sound_engine(); engine && emitter_) engine->set_emitter_position(emitter_, x, y);
}

void EngineSound::set_pitch(double pitch) {
  pitch_ = pitch;
  // Both values are kept: asking for 0 leaves pitch() at 0 and applied_pitch() at 0.01.
  applied_pitch_ = std::max(pitch, kEngineMinimumPitch);
  if (audio::Engine* engine = runtime::sound_engine(); engine && emitter_)
    engine->set_emitter_pitch(emitter_, applied_pitch_);
}

void EngineSound::crunch() {
  audio::Engine* engine = runtime::sound_engine();
  if (!engine || !emitter_) return;
  // The engine's last pitch and a rival's half gain would carry over to the crunch, so both go to
  // 1 before it plays.
  set_pitch(1);
  engine->set_emitter_gain(emitter_, 1);
  const audio::Sound sound = engine->sound("snd_metal_crunch");
  if (!engine->is_valid(sound)) return;
  if (auto once = engine->play_on(emitter_, sound, 1, false)) engine->set_gain(once, effects_gain());
}

}  // namespace br::race
