/*
 * Plays sounds and voice clips, with the optional `sound` and `music` overrides winning over the
 * progress map's values when they are set. Single sounds go through snd, which can note them in a
 * shared queue that ss_stop empties. A voice clip runs as an entity instead: custom event 0 opens
 * and starts it, each step watches its position, and its end, a stall or a failure leads to the
 * callback and removal.
 */
#include "runtime/older_sound.h"

#include <filesystem>

#include "platform/app/platform.h"
#include "platform/audio/engine.h"
#include "platform/core/log.h"
#include "platform/core/state_store.h"
#include "platform/storage/paths.h"
#include "platform/storage/protected_file.h"
#include "runtime/debug_log.h"
#include "runtime/progress_map.h"

namespace br::runtime {

namespace {

constexpr int kStallFrames = 10;
constexpr int kClipPriority = 10;

bool music_like(std::string_view name) { return name == "menu_snd" || name == "actions_snd"; }

bool data_file_exists(const std::string& path) {
  const std::filesystem::path& root = storage::root_folder(storage::Root::data);
  std::error_code ec;
  // An empty root counts as no file, and the error_code overload turns a filesystem error into
  // false instead of an exception.
  return !root.empty() && std::filesystem::is_regular_file(root / path, ec);
}

}  // namespace

OlderGlobals& older_globals() { return core::current_state<OlderGlobals>(); }

bool save_older_settings() {
  const bool saved = storage::save_protected("setting.json", older_globals().setting);
  if (!saved) log::line("setting.json could not be saved");
  return saved;
}

double older_sound_gain() {
  const OlderGlobals& st = older_globals();
  if (st.sound) return std::clamp(*st.sound, 0.0, 1.0);
  const nlohmann::json* on = progress_value("effect_on");
  // An absent switch means on. A number is on unless it is 0, and a value of another type falls
  // back to 1, so it is on too.
  const bool effects_on = on == nullptr || (on->is_boolean() ? on->get<bool>() : progress_number("effect_on", 1) != 0);
  return effects_on ? std::clamp(progress_number("effect_gain", 1), 0.0, 1.0) : 0;
}

bool older_music_on() {
  const OlderGlobals& st = older_globals();
  if (st.music) return *st.music;
  const nlohmann::json* on = progress_value("music_on");
  return on == nullptr || (on->is_boolean() ? on->get<bool>() : progress_number("music_on", 1) != 0);
}

audio::Instance snd(std::string_view name, bool loop, int priority, bool queue) {
  if (older_sound_gain() <= 0) return {};
  if (music_like(name) && !older_music_on()) return {};
  audio::Engine* engine = app::platform().audio;
  if (!engine) return {};
  const audio::Instance played = engine->play(engine->sound(name), priority, loop);
  // Music names never join the queue, so ss_stop leaves them playing.
  if (queue && played && !music_like(name)) older_globals().sound_session.push_back(played);
  return played;
}

void ss_stop() {
  auto& queue = older_globals().sound_session;
  if (audio::Engine* engine = app::platform().audio) {
    for (audio::Instance i : queue) engine->stop(i);
  }
  // Cleared even without an engine, so no old instances stay behind for a later call.
  queue.clear();
}

std::string voice_clip_path(std::string_view mod, std::string_view name) {
  // For the folder "en", "hello" gives "sound/en/hello.ogg", while "hello.wav" keeps its own
  // extension.
  const bool has_extension = std::filesystem::path(name).has_extension();
  return "sound/" + std::string(mod) + "/" + std::string(name) + (has_extension ? "" : ".ogg");
}

// ---- voice_clip_player ----

void voice_clip_player::on_user_event(int n) {
  if (n != 0) return;
  const std::string& mod = older_globals().current_mod;
  f_name = voice_clip_path(mod, name);
  dlog("voice clip", name, std::filesystem::path(name).extension().string(), f_name);
  // A clip missing in the voice language is looked for under "en". When that is missing too,
  // finish() still runs the callback, so the creator is not left waiting.
  if (!data_file_exists(f_name)) {
    f_name = voice_clip_path("en", name);
    if (!data_file_exists(f_name)) {
      finish();
      return;
    }
  }
  audio::Engine* engine = app::platform().audio;
  if (!engine) {
    finish();
    return;
  }
  stream = engine->open_stream(storage::root_folder(storage::Root::data) / f_name);
  sound = engine->play(stream, kClipPriority, false);
  engine->set_gain(sound, older_sound_gain());
  is_set = true;
}

void voice_clip_player::on_step() {
  if (!is_set) return;
  audio::Engine* engine = app::platform().audio;
  const double pos = engine ? engine->play_position(sound) : 0;
  // `pre_pos` starts at 0, so a clip that never gets going counts as stalled too, as does a
  // missing engine, which reads as position 0. The tenth unchanged step in a row ends the clip;
  // one changed position starts the count again.
  if (pos == pre_pos) {
    if (++kill >= kStallFrames) {
      stop_clip();
      sd(nlohmann::json("KIlll true"));
      finish();
      return;
    }
  } else {
    pre_pos = pos;
    kill = 0;
  }
  if (pos > 0) is_playing = true;
  // Position 0 means the end only after the clip has been above 0; without `is_playing` the first
  // steps would pass for the end.
  if (pos == 0 && is_playing) {
    stop_clip();
    if (pd <= 0) {
      finish();
    } else {
      // Watching stops during the wait, since the position stays at 0 and the stall count would
      // otherwise call back before a `pd` longer than the stall limit has run out.
      is_set = false;
      alarms[0] = pd;
    }
  }
}

void voice_clip_player::on_alarm(int index) {
  if (index == 0) finish();
}

void voice_clip_player::on_scene_end() {
  is_set = false;
  destroy();
}

void voice_clip_player::on_clean_up() {
  stop_clip();
  // The stream is freed only after stop_clip() has stopped the instance playing from it.
  if (audio::Engine* engine = app::platform().audio; engine && stream) engine->free_stream(stream);
  stream = {};
}

void voice_clip_player::stop_clip() {
  if (audio::Engine* engine = app::platform().audio; engine && sound) engine->stop(sound);
  // Emptying the handle makes a second call, such as the clean-up after a finished clip, stop
  // nothing.
  sound = {};
}

void voice_clip_player::finish() {
  is_set = false;
  // The callback fields are copied and destroy() is called before any event runs, so the callbacks
  // work from locals and not from this entity's fields. Both targets are served when both are set.
  const engine::Handle<engine::Entity> target = cb_obj;
  const engine::TypeId type = cb_type;
  const int ev = cb_ev;
  destroy();
  if (engine::Entity* e = target.get()) e->event_user(ev);
  if (type != engine::kNoType) runtime().for_each_of_type(type, [ev](engine::Entity& e) { e.event_user(ev); });
}

}  // namespace br::runtime
