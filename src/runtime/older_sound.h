#pragma once
// The older sound facilities beside the sound manager: `snd` plays a sound directly when the
// older switches allow it, `ss_stop` stops the older queue of sounds, and `voice_clip_player`
// plays one voice clip of the voice language and calls its creator back when it is over.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/handles.h"
#include "platform/engine/engine.h"
#include "runtime/older_globals.h"

namespace br::runtime {

/// The older effects gain in use (0: off).
double older_sound_gain();
/// The older music switch in use.
bool older_music_on();

/// Plays the sound `name` at the listener when the older switches allow it ("menu_snd" and
/// "actions_snd" count as music); with `queue` the playing sound joins the older queue.
/// Gives none when nothing played.
audio::Instance snd(std::string_view name, bool loop = false, int priority = 10, bool queue = false);
/// Stops and forgets every sound of the older queue.
void ss_stop();

/// The voice clip path for a name and a voice language: "sound/<mod>/<name>", ".ogg" added
/// when the name has no extension.
std::string voice_clip_path(std::string_view mod, std::string_view name);

/// Plays one voice clip; the creator sets the fields, then runs custom event 0. When the clip
/// is over, cannot be played or stalls for 10 frames, custom event `cb_ev` of `cb_obj` (an
/// entity, or every entity of `cb_type`) runs and the player removes itself. A scene end
/// removes it without the callback.
class voice_clip_player : public engine::Entity {
  BR_ENTITY_TYPE(voice_clip_player, engine::Entity)
  std::string name;                          ///< the clip's file name, with or without extension
  engine::Handle<engine::Entity> cb_obj;     ///< the entity called back
  engine::TypeId cb_type = engine::kNoType;  ///< or every entity of this type
  int cb_ev = 0;                             ///< custom event of the callback
  int pd = 0;                                ///< frames after the clip's end before the callback

  std::string f_name;       ///< the path played
  audio::Sound stream;      ///< the stream opened
  audio::Instance sound;    ///< the playing clip
  bool is_set = false;      ///< a clip is being watched
  bool is_playing = false;  ///< the clip's position has been above 0
  double pre_pos = 0;       ///< the position at the previous frame
  int kill = 0;             ///< frames in a row with an unchanged position

  void on_user_event(int n) override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_scene_end() override;
  void on_clean_up() override;

 private:
  void finish();  // callback, then removal
  void stop_clip();
};

}  // namespace br::runtime
