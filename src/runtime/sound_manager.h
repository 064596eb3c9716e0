#pragma once
// The sound registry `sm`: every effect and music track the game plays goes through it, in one
// of four sound types. A sound starts at the player's volume of its kind (0 while the kind is
// switched off) and stays recorded, so the volume window can change everything already
// playing and the scene end can stop the scene's sounds.
//
//   type 0  effects                          effect_on / effect_gain   stopped at scene end
//   type 1  music                            music_on  / music_gain    stopped at scene end
//   type 2  background music                 music_on  / music_gain    plays on
//   type 3  effects that play across scenes  effect_on / effect_gain   plays on
//
// Sounds are audio-engine instance handles, which are never handed out twice: a record kept
// after its sound ended can never reach a newer sound.
//
// The persistent controller drives the record (sound_manager_controller below, a
// `sound_manager`): its on-create calls reset_sound_state(), every per-frame update
// sm().step_fades(), every scene start sm().switch_background_music(scene name) and every
// scene end sm().stop_all().
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/handles.h"
#include "runtime/controllers.h"

namespace br::audio {
class Engine;
}

namespace br::runtime {

/// Number of sound types (0 to 3).
inline constexpr int kSoundTypeCount = 4;

/// One recorded sound.
struct sound_record {
  audio::Instance sound;    ///< the playing instance
  audio::Sound stream;      ///< the stream opened for it; none when it plays a sound asset
  std::string name;         ///< asset name, file name of a stream, or the name given on record
  bool fixed_gain = false;  ///< volume changes leave it alone
};

/// The record `sm`.
class sound_manager_record {
 public:
  /// The recorded sounds by sound type, each list in the order added.
  std::array<std::vector<sound_record>, kSoundTypeCount> list_all_sounds;

  /// Starts a sound and records it. `is_asset`: `sound` names a sound asset; else it is a file
  /// name without extension, streamed from `sound` + ".ogg" (relative to the data root).
  /// `no_stack`: nothing starts while that asset already plays. `fixed_gain`: volume changes
  /// leave it alone. `unused` is accepted for callers and never read. Returns the instance, or
  /// none when nothing started.
  audio::Instance play(std::string_view sound, bool is_asset = true, int sound_type = 0, bool loop = false,
                       bool no_stack = false, bool unused = false, int priority = 10, bool fixed_gain = false);
  /// False when no_stack is set and the asset already plays (any instance); else true.
  bool stack_check(std::string_view sound, bool no_stack);
  /// Records a sound that another part of the game started itself (a car's engine loop).
  void add_to_check_list(audio::Instance sound, std::string_view name, bool fixed_gain, int sound_type = 0);
  /// Stops every recorded sound of the type, frees their streams and empties the list.
  void stop_sound_type(int sound_type);
  /// Stops types 0 and 1; types 2 and 3 play on (run at every scene end).
  void stop_all();
  /// Sets the gain (0..1) of every recorded non-fixed sound of the type over `milliseconds`.
  void chnage_volume_with_type(int sound_type, double gain, double milliseconds = 0);
  /// The progress map's switch of the type's kind (effect_on for 0 and 3, music_on for 1, 2).
  bool sound_type_to_check_enable(int sound_type) const;
  /// The progress map's volume of the type's kind (effect_gain or music_gain), 0..1.
  double get_gain_with_type(int sound_type) const;

  /// Scene start: the race plays the race music, the start scene none, every other scene the
  /// menu music; a track that already plays is never restarted.
  void switch_background_music(std::string_view scene);
  /// One step of the fade list: each sound loses 0.1 of gain; one at 0.1 or below, or one that
  /// ended, is stopped and dropped (one drop per frame).
  void step_fades();
};

/// The sound manager's globals.
struct SoundState {
  sound_manager_record sm;
  /// The background music now playing; none at first.
  audio::Instance background_sound;
  /// Playing sounds to fade out, one step per frame.
  std::vector<audio::Instance> list_fade_sound;
};

/// The sound state of the current session (see core::StateStore).
SoundState& sound_state();
/// The record `sm`.
inline sound_manager_record& sm() { return sound_state().sm; }
/// Fresh lists, no background music (the sound manager's on-create).
void reset_sound_state();

/// The audio engine sounds play on; nullptr when the platform has none (nothing plays).
audio::Engine* sound_engine();

/// The persistent sound manager with its behaviour: made once at start-up in place of a bare
/// `sound_manager`.
class sound_manager_controller : public sound_manager {
  BR_ENTITY_TYPE(sound_manager_controller, sound_manager)
  void on_create() override {
    sound_manager::on_create();
    reset_sound_state();
  }
  void on_step() override { sm().step_fades(); }
  void on_scene_start() override { sm().switch_background_music(runtime().scene_name()); }
  void on_scene_end() override { sm().stop_all(); }
};

}  // namespace br::runtime
