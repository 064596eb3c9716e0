/*
 * Plays sounds by matching each backend voice with a record at the same index in voices_, which
 * holds the instance, priority, gain ramp and pause state. A play call finds the sound entry,
 * takes a free or less important voice, sets it up and starts a buffer or a stream on it. Instance
 * handles are looked up by searching the voices, and a voice found to have finished is released on
 * the spot. Emitter changes are pushed at once to the voices that use the emitter, while ramps and
 * play positions move only in update(), which is meant to run once per frame.
 */
#include "platform/audio/engine.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/core/log.h"

namespace br::audio {

Engine::Engine(std::unique_ptr<Backend> backend, std::filesystem::path data_root)
    : backend_(std::move(backend)), sounds_dir_(std::move(data_root) / "sounds") {
  // The pool never changes size after this, so references into voices_ stay valid while voices are
  // released.
  voices_.resize(static_cast<std::size_t>(backend_->voice_count()));
}

Engine::~Engine() = default;

int Engine::voices_in_use() const {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.instance != 0; }));
}

// ---- sounds and streams ----

bool Engine::has_sound_file(std::string_view name) const {
  // With an error code the check gives false on a file system error instead of throwing.
  std::error_code ec;
  return !name.empty() && std::filesystem::is_regular_file(sounds_dir_ / (std::string(name) + ".ogg"), ec);
}

Sound Engine::add_sound(SoundEntry entry) {
  // Sounds, emitters and instances share one counter that starts at 1. So 0 can mean none, and a
  // smaller instance number means an older one.
  const std::uint64_t id = next_id_++;
  sounds_.emplace(id, std::move(entry));
  return Sound{id};
}

Sound Engine::sound(std::string_view name) {
  const std::string key(name);
  // A name that failed before is stored with id 0, so this returns an invalid Sound without
  // touching the disk again.
  if (auto found = sounds_by_name_.find(key); found != sounds_by_name_.end()) return Sound{found->second};

  const std::filesystem::path file = sounds_dir_ / (key + ".ogg");
  std::string error;
  SoundEntry entry{key, file};
  entry.by_name = true;
  bool ok = false;
  if (auto probe = VorbisStream::open(file, error)) {
    entry.seconds = static_cast<double>(probe->frames()) / probe->rate();
    // A 12 second sound is only probed here and gets no buffer; one of exactly 8 seconds is still
    // decoded whole.
    entry.streamed = entry.seconds > kStreamAboveSeconds;
    ok = entry.streamed;
  }
  // An empty error means the probe opened and the sound is short enough to decode. After a failed
  // open, the probe's own error is kept for the log line.
  if (!ok && error.empty()) {
    const Pcm pcm = decode_file(file, error);
    if (pcm.frames() > 0) {
      entry.seconds = pcm.seconds();
      entry.buffer = backend_->upload(pcm);
      ok = entry.buffer >= 0;
      if (!ok) error = "the device refused the samples";
    }
  }
  if (!ok) {
    log::line("audio: cannot load sound \"" + key + "\" from " + file.string() + ": " + error);
    sounds_by_name_.emplace(key, 0);
    return Sound{};
  }
  const Sound sound = add_sound(std::move(entry));
  sounds_by_name_.emplace(key, sound.value);
  return sound;
}

Sound Engine::open_stream(const std::filesystem::path& file) {
  std::string error;
  auto probe = VorbisStream::open(file, error);
  if (!probe) {
    log::line("audio: cannot open stream " + file.string() + ": " + error);
    return Sound{};
  }
  SoundEntry entry{file.string(), file};
  entry.streamed = true;
  entry.seconds = static_cast<double>(probe->frames()) / probe->rate();
  return add_sound(std::move(entry));
}

void Engine::free_stream(Sound stream) {
  auto found = sounds_.find(stream.value);
  if (found == sounds_.end() || found->second.by_name) return;
  // The voices end while the entry still exists, so none is left playing a sound id that names
  // nothing.
  stop(stream);
  sounds_.erase(found);
}

bool Engine::is_valid(Sound sound) const { return sounds_.contains(sound.value); }

std::string Engine::sound_name(Sound sound) const {
  auto found = sounds_.find(sound.value);
  return found == sounds_.end() ? std::string() : found->second.name;
}

double Engine::length_seconds(Sound sound) const {
  auto found = sounds_.find(sound.value);
  return found == sounds_.end() ? 0.0 : found->second.seconds;
}

// ---- playing ----

Instance Engine::play(Sound sound, int priority, bool loop) { return start(0, sound, priority, loop); }

Instance Engine::play_on(Emitter emitter, Sound sound, int priority, bool loop) {
  // Checked here because start() looks the emitter up with at(), which throws for an unknown id.
  if (!emitters_.contains(emitter.value)) return Instance{};
  return start(emitter.value, sound, priority, loop);
}

Instance Engine::start(std::uint64_t emitter, Sound sound, int priority, bool loop) {
  auto found = sounds_.find(sound.value);
  if (found == sounds_.end()) return Instance{};
  const SoundEntry& entry = found->second;

  // Opened before a voice is chosen, so a file that fails to open does not cost another instance
  // its voice. Each play opens its own stream, which lets one streamed sound overlap itself.
  std::unique_ptr<VorbisStream> stream;
  if (entry.streamed) {
    std::string error;
    stream = VorbisStream::open(entry.file, error);
    if (!stream) {
      log::line("audio: cannot open stream " + entry.file.string() + ": " + error);
      return Instance{};
    }
  }
  const int index = free_voice_for(priority);
  if (index < 0) return Instance{};

  Voice& v = voices_[static_cast<std::size_t>(index)];
  v = Voice{};
  v.instance = next_id_++;
  v.sound = sound.value;
  v.emitter = emitter;
  v.priority = priority;
  v.loop = loop;
  // Placement, pitch and gain are set before the start, so the new sound does not begin with what
  // the voice's last user left.
  if (emitter != 0) {
    const EmitterEntry& e = emitters_.at(emitter);
    backend_->set_placement(index, e.placement);
    backend_->set_pitch(index, e.pitch);
  } else {
    backend_->set_placement(index, Placement{});
    backend_->set_pitch(index, 1.0);
  }
  push_gain(index);
  if (stream)
    backend_->start_stream(index, std::move(stream), loop);
  else
    backend_->start_buffer(index, entry.buffer, loop);
  // Under a hold the voice is started and then paused with the flag pause_all() uses, so a later
  // resume_all() picks it up.
  if (held_) {
    backend_->pause(index);
    v.paused_by_all = true;
  }
  return Instance{v.instance};
}

// Returns the first idle voice, counting one that has just finished, or else evicts a victim. With
// priorities 5 (instance 7), 5 (instance 4) and 10 all playing, a new sound of priority 5 replaces
// instance 4, since equal priority is enough; one of priority 4 gets -1.
int Engine::free_voice_for(int priority) {
  int victim = -1;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (v.instance != 0 && backend_->finished(static_cast<int>(i))) release(static_cast<int>(i));
    if (v.instance == 0) return static_cast<int>(i);
    // Lowest priority first; among equals the oldest (smallest instance number).
    if (victim < 0 || v.priority < voices_[victim].priority ||
        (v.priority == voices_[victim].priority && v.instance < voices_[victim].instance)) {
      victim = static_cast<int>(i);
    }
  }
  if (victim < 0 || voices_[static_cast<std::size_t>(victim)].priority > priority) return -1;
  release(victim);
  return victim;
}

// Gives the voice index of a live instance, or -1. It also releases a voice that has finished, so
// even plain queries such as is_playing() can change the pool.
int Engine::voice_of(Instance instance) {
  if (!instance) return -1;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    if (voices_[i].instance != instance.value) continue;
    if (backend_->finished(static_cast<int>(i))) {
      release(static_cast<int>(i));
      return -1;
    }
    return static_cast<int>(i);
  }
  return -1;
}

// Stops the device voice and resets its record together, so both sides agree that the voice is
// idle.
void Engine::release(int voice) {
  backend_->stop(voice);
  voices_[static_cast<std::size_t>(voice)] = Voice{};
}

void Engine::push_gain(int voice) {
  const Voice& v = voices_[static_cast<std::size_t>(voice)];
  double gain = v.gain;
  // The emitter must still exist here. An instance gain of 0.5 on an emitter of gain 0.8 sends
  // 0.4.
  if (v.emitter != 0) gain *= emitters_.at(v.emitter).gain;
  backend_->set_gain(voice, gain);
}

void Engine::stop(Instance instance) {
  if (const int voice = voice_of(instance); voice >= 0) release(voice);
}

void Engine::stop(Sound sound) {
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    if (voices_[i].instance != 0 && voices_[i].sound == sound.value) release(static_cast<int>(i));
  }
}

void Engine::stop_all() {
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    if (voices_[i].instance != 0) release(static_cast<int>(i));
  }
}

bool Engine::is_playing(Instance instance) { return voice_of(instance) >= 0; }

bool Engine::is_paused(Instance instance) {
  const int voice = voice_of(instance);
  return voice >= 0 && voices_[static_cast<std::size_t>(voice)].paused_by_all;
}

bool Engine::is_playing(Sound sound) {
  if (!sound) return false;
  for (const Voice& v : voices_) {
    if (v.instance != 0 && v.sound == sound.value && is_playing(Instance{v.instance})) return true;
  }
  return false;
}

void Engine::set_gain(Instance instance, double gain, double milliseconds) {
  const int voice = voice_of(instance);
  if (voice < 0) return;
  Voice& v = voices_[static_cast<std::size_t>(voice)];
  // NaN and infinity become silence, and negative gains are raised to 0.
  gain = std::isfinite(gain) ? std::max(0.0, gain) : 0.0;
  // Written as a negation so that a NaN duration also applies at once. Asking for the current gain
  // ends any ramp in progress.
  if (!(milliseconds > 0) || gain == v.gain) {
    v.gain = gain;
    v.ramp_rate = 0;
    push_gain(voice);
    return;
  }
  v.ramp_target = gain;
  // The rate is in gain per second: going from 1.0 to 0.2 over 400 ms gives 0.8 / 0.4 = 2, so a
  // frame of 0.01 s moves the gain by 0.02.
  v.ramp_rate = std::abs(gain - v.gain) / (milliseconds / 1000.0);
}

double Engine::gain(Instance instance) {
  const int voice = voice_of(instance);
  return voice < 0 ? 0.0 : voices_[static_cast<std::size_t>(voice)].gain;
}

double Engine::effective_gain(Instance instance) {
  const int voice = voice_of(instance);
  return voice < 0 ? 0.0 : backend_->device_gain(voice);
}

double Engine::effective_pitch(Instance instance) {
  const int voice = voice_of(instance);
  return voice < 0 ? 0.0 : backend_->device_pitch(voice);
}

// ---- pausing ----

void Engine::pause_all() {
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    // Voices already paused are skipped, and voice_of() releases a finished one instead of letting
    // it be paused.
    if (v.instance == 0 || v.paused_by_all || voice_of(Instance{v.instance}) < 0) continue;
    backend_->pause(static_cast<int>(i));
    v.paused_by_all = true;
  }
}

void Engine::resume_all() {
  if (held_) return;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (v.instance == 0 || !v.paused_by_all) continue;
    backend_->resume(static_cast<int>(i));
    v.paused_by_all = false;
  }
}

// ---- emitters and listener ----

Emitter Engine::create_emitter() {
  const std::uint64_t id = next_id_++;
  emitters_.emplace(id, EmitterEntry{});
  return Emitter{id};
}

void Engine::free_emitter(Emitter emitter) {
  if (!emitters_.contains(emitter.value)) return;
  // Voices go before the entry, because push_gain() would throw for a voice whose emitter is gone.
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    if (voices_[i].instance != 0 && voices_[i].emitter == emitter.value) release(static_cast<int>(i));
  }
  emitters_.erase(emitter.value);
}

// Sends an emitter's current settings to each voice playing on it. The emitter must exist, so
// callers look it up first.
void Engine::push_emitter(std::uint64_t emitter) {
  const EmitterEntry& e = emitters_.at(emitter);
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    if (voices_[i].instance == 0 || voices_[i].emitter != emitter) continue;
    const int voice = static_cast<int>(i);
    backend_->set_placement(voice, e.placement);
    backend_->set_pitch(voice, e.pitch);
    push_gain(voice);
  }
}

void Engine::set_emitter_position(Emitter emitter, double x, double y, double z) {
  auto found = emitters_.find(emitter.value);
  if (found == emitters_.end()) return;
  found->second.placement.position = {x, y, z};
  push_emitter(emitter.value);
}

void Engine::set_emitter_falloff(Emitter emitter, double reference, double maximum, double factor) {
  auto found = emitters_.find(emitter.value);
  if (found == emitters_.end()) return;
  Placement& p = found->second.placement;
  p.reference_distance = std::max(0.0, reference);
  // Keeps the maximum from falling below the reference: 200 and 50 become 200 and 200.
  p.maximum_distance = std::max(p.reference_distance, maximum);
  p.falloff_factor = std::max(0.0, factor);
  push_emitter(emitter.value);
}

void Engine::set_emitter_gain(Emitter emitter, double gain) {
  auto found = emitters_.find(emitter.value);
  if (found == emitters_.end()) return;
  found->second.gain = std::isfinite(gain) ? std::max(0.0, gain) : 0.0;
  push_emitter(emitter.value);
}

void Engine::set_emitter_pitch(Emitter emitter, double pitch) {
  auto found = emitters_.find(emitter.value);
  if (found == emitters_.end()) return;
  // A pitch of 0 becomes 0.01, while NaN or infinity falls back to normal pitch.
  found->second.pitch = std::isfinite(pitch) ? std::max(kMinimumPitch, pitch) : 1.0;
  push_emitter(emitter.value);
}

bool Engine::is_valid(Emitter emitter) const { return emitters_.contains(emitter.value); }

void Engine::set_listener_position(double x, double y, double z) {
  listener_position_ = {x, y, z};
  // The backend takes position and orientation in one call, so the engine remembers both and
  // resends the unchanged part.
  backend_->set_listener(listener_position_, listener_at_, listener_up_);
}

void Engine::set_listener_orientation(const Vec3& at, const Vec3& up) {
  listener_at_ = at;
  listener_up_ = up;
  backend_->set_listener(listener_position_, listener_at_, listener_up_);
}

// ---- per frame ----

void Engine::update(double seconds) {
  // Ramps move for paused instances too, so a fade started before a pause may be over when the
  // sound resumes.
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (v.instance == 0 || v.ramp_rate == 0) continue;
    const double step = v.ramp_rate * std::max(0.0, seconds);
    // The last step lands exactly on the target, which prevents overshoot and ends the ramp.
    if (std::abs(v.ramp_target - v.gain) <= step) {
      v.gain = v.ramp_target;
      v.ramp_rate = 0;
    } else {
      v.gain += v.ramp_target > v.gain ? step : -step;
    }
    push_gain(static_cast<int>(i));
  }
  // Runs before the check for finished voices, so a sound that ends during this frame is released
  // in the same call.
  backend_->update(seconds);
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (v.instance == 0) continue;
    if (backend_->finished(static_cast<int>(i))) {
      release(static_cast<int>(i));
      continue;
    }
    if (v.paused_by_all) continue;
    // Position counts seconds of the sound, not of real time: at pitch 2, a frame of 0.02 s adds
    // 0.04.
    v.position += std::max(0.0, seconds) * backend_->device_pitch(static_cast<int>(i));
    const double length = length_seconds(Sound{v.sound});
    // With a length of 3 s, a position of 3.5 wraps to 0.5 when looping and otherwise stays at 3
    // until the backend reports the end.
    if (length > 0 && v.position >= length) v.position = v.loop ? std::fmod(v.position, length) : length;
  }
}

double Engine::play_position(Instance instance) {
  const int index = voice_of(instance);
  return index < 0 ? 0 : voices_[static_cast<std::size_t>(index)].position;
}

std::unique_ptr<Engine> make_engine(const EngineConfig& config) {
  // At least one voice is asked for, even when the configuration says 0 or less.
  const int voices = std::max(1, config.voices);
  if (!config.force_null) {
    std::string error;
    auto backend =
        make_openal_backend(voices, config.device_name.empty() ? nullptr : config.device_name.c_str(), error);
    if (backend) return std::make_unique<Engine>(std::move(backend), config.data_root);
    log::line("audio: " + error + ", sound is off (null engine)");
  }
  // Reached when the null backend was asked for or the device failed to open; the voice count is
  // the same either way.
  return std::make_unique<Engine>(make_null_backend(voices), config.data_root);
}

}  // namespace br::audio
