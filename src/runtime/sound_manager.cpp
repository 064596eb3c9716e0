/*
 * Starts, records, fades and stops sounds through the audio engine, with the records kept in the
 * session state. play reads the switch and volume of the sound's kind, starts an asset or a file
 * stream and adds a record to the list of its type; the stop and volume methods later walk that
 * list. A stream belongs to its record, so stopping a type also frees its streams. The background
 * instance and the fade list sit beside those lists in the same state.
 */
#include "runtime/sound_manager.h"

#include <algorithm>
#include <filesystem>

#include "platform/app/platform.h"
#include "platform/audio/engine.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/state_store.h"
#include "platform/storage/paths.h"
#include "runtime/progress_map.h"

namespace br::runtime {
namespace {

bool valid_type(int sound_type) { return sound_type >= 0 && sound_type < kSoundTypeCount; }

bool is_effect_type(int sound_type) { return sound_type == 0 || sound_type == 3; }

std::filesystem::path stream_path(std::string_view name) {
  std::filesystem::path file(std::string(name) + ".ogg");
  if (file.is_relative()) file = storage::root_folder(storage::Root::data) / file;
  return file;
}

}  // namespace

SoundState& sound_state() { return core::current_state<SoundState>(); }

void reset_sound_state() { sound_state() = SoundState{}; }

audio::Engine* sound_engine() { return app::platform().audio; }

bool sound_manager_record::sound_type_to_check_enable(int sound_type) const {
  // A boolean, or a number as older saves hold; anything else is on.
  return progress_number(is_effect_type(sound_type) ? "effect_on" : "music_on", 1) != 0;
}

double sound_manager_record::get_gain_with_type(int sound_type) const {
  // 0..1; anything that is no number is full volume.
  return std::clamp(progress_number(is_effect_type(sound_type) ? "effect_gain" : "music_gain", 1), 0.0, 1.0);
}

// An asset the engine does not have passes the test, so the caller must check that it exists, as
// play does first.
bool sound_manager_record::stack_check(std::string_view sound, bool no_stack) {
  if (!no_stack) return true;
  audio::Engine* engine = sound_engine();
  if (!engine || !engine->has_sound_file(sound)) return true;
  return !engine->is_playing(engine->sound(sound));
}

audio::Instance sound_manager_record::play(std::string_view sound, bool is_asset, int sound_type, bool loop,
                                           bool no_stack, bool /*unused*/, int priority, bool fixed_gain) {
  if (!valid_type(sound_type)) {
    log::line("sm.play: sound type " + std::to_string(sound_type) + " is not 0-3 (" + std::string(sound) + ")");
    return {};
  }
  audio::Engine* engine = sound_engine();
  if (!engine) return {};
  // A kind that is switched off still starts its sound, at gain 0, so a later volume change can
  // make it heard without a restart.
  const double start_gain = sound_type_to_check_enable(sound_type) ? get_gain_with_type(sound_type) : 0.0;

  audio::Instance instance;
  audio::Sound stream;
  if (is_asset) {
    // A name no asset bears, or a sound refused by the no-stack test, starts nothing quietly.
    if (!engine->has_sound_file(sound) || !stack_check(sound, no_stack)) return {};
    const audio::Sound asset = engine->sound(sound);
    if (!engine->is_valid(asset)) return {};
    instance = engine->play(asset, priority, loop);
  } else {
    const std::filesystem::path file = stream_path(sound);
    const std::string shown = std::string(sound) + ".ogg";
    // With an error code passed in, a filesystem failure does not throw; it ends up as a file not
    // found.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
      log::line("NO FOUND AUDIO FILE TO PLAY - " + shown);
      return {};
    }
    stream = engine->open_stream(file);
    if (!engine->is_valid(stream)) {
      log::line("ERROR LOAD FILE TO PLAY - " + shown);
      return {};
    }
    instance = engine->play(stream, priority, loop);
    if (!instance) {
      // No record will hold this stream, so it has to be freed here; stop_sound_type could never
      // reach it.
      engine->free_stream(stream);
      return {};
    }
  }
  if (!instance) return {};
  engine->set_gain(instance, start_gain);
  list_all_sounds[sound_type].push_back(sound_record{instance, stream, std::string(sound), fixed_gain});
  return instance;
}

void sound_manager_record::add_to_check_list(audio::Instance sound, std::string_view name, bool fixed_gain,
                                             int sound_type) {
  if (!valid_type(sound_type)) {
    log::line("sm.add_to_check_list: sound type " + std::to_string(sound_type) + " is not 0-3 (" + std::string(name) +
              ")");
    return;
  }
  // The stream is left empty, so stop_sound_type stops this sound but frees no stream for it.
  list_all_sounds[sound_type].push_back(sound_record{sound, {}, std::string(name), fixed_gain});
}

void sound_manager_record::stop_sound_type(int sound_type) {
  if (!valid_type(sound_type)) return;
  // The records are taken out before the engine is asked for, so the list ends up empty even when
  // there is no engine to stop them.
  std::vector<sound_record> records = std::move(list_all_sounds[sound_type]);
  list_all_sounds[sound_type].clear();
  audio::Engine* engine = sound_engine();
  if (!engine) return;
  for (const sound_record& record : records) {
    engine->stop(record.sound);
    if (record.stream) engine->free_stream(record.stream);
  }
}

void sound_manager_record::stop_all() {
  stop_sound_type(0);
  stop_sound_type(1);
}

void sound_manager_record::chnage_volume_with_type(int sound_type, double gain, double milliseconds) {
  if (!valid_type(sound_type)) return;
  audio::Engine* engine = sound_engine();
  if (!engine) return;
  const double target = std::clamp(gain, 0.0, 1.0);
  // The on/off switch is not consulted here: the given gain also applies to a kind that is
  // switched off, so the caller must pass 0 to keep it silent.
  for (const sound_record& record : list_all_sounds[sound_type]) {
    if (!record.fixed_gain) engine->set_gain(record.sound, target, std::max(0.0, milliseconds));
  }
}

void sound_manager_record::switch_background_music(std::string_view scene) {
  audio::Engine* engine = sound_engine();
  if (!engine) return;
  // A reference, so the assignment at the end stores the new track in the session state.
  audio::Instance& background = sound_state().background_sound;
  if (scene == "rm_start") {
    engine->stop(background);
    return;
  }
  const char* track = scene == "terrain_room" ? "snd_race_music" : "snd_main_menu_music";
  // The test is on the asset, not on the background instance: going from one menu scene to another
  // finds the menu music playing and leaves it uninterrupted.
  if (engine->has_sound_file(track) && engine->is_playing(engine->sound(track))) return;
  engine->stop(background);
  // Type 2 keeps the track out of stop_all, so it survives the scene end. If nothing starts, the
  // background becomes an empty instance.
  background = play(track, true, 2, true);
}

void sound_manager_record::step_fades() {
  audio::Engine* engine = sound_engine();
  std::vector<audio::Instance>& fades = sound_state().list_fade_sound;
  if (!engine) return;
  // Erasing invalidates the iterator, so the walk returns after one removal, and the sounds behind
  // the removed one take their next step on the following call.
  for (auto it = fades.begin(); it != fades.end(); ++it) {
    if (!engine->is_playing(*it)) {
      fades.erase(it);
      return;
    }
    const double gain = engine->gain(*it);
    // Compared with the tolerance: nine steps from 1 leave 0.10000000000000014.
    if (gain > 0.1 && !eq(gain, 0.1)) {
      engine->set_gain(*it, std::clamp(gain - 0.1, 0.0, 1.0));
    } else {
      // A sound that begins at gain 1 is lowered by nine calls and stopped by the tenth.
      engine->stop(*it);
      fades.erase(it);
      return;
    }
  }
}

}  // namespace br::runtime
