#pragma once
// The audio engine: sounds by name, streams, playing instances with priority, loop and gain
// ramps, positional emitters and a listener, and pause-all/resume-all. It runs over OpenAL Soft
// or, when no device opens, over a null backend that plays silently but keeps time.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/backend.h"
#include "platform/audio/handles.h"

namespace br::audio {

/// Default priority of a played sound; a higher number is more important.
inline constexpr int kDefaultPriority = 10;
/// Lowest pitch the engine passes on; asking for 0 (or less) gives this.
inline constexpr double kMinimumPitch = 0.01;
/// Sounds longer than this (seconds) are decoded while they play instead of all at load.
inline constexpr double kStreamAboveSeconds = 8.0;

/// How `make_engine` builds an engine.
struct EngineConfig {
  /// The data root; sounds are read from its "sounds/" folder as <name>.ogg.
  std::filesystem::path data_root;
  /// Number of voices (sounds that can play at once).
  int voices = 32;
  /// OpenAL device to open; empty means the default device.
  std::string device_name;
  /// Skip the device and use the null backend at once (tests, muted runs).
  bool force_null = false;
};

/// Plays the game's sounds; every call is safe with handles that ended or were freed.
class Engine {
 public:
  /// An engine over the given backend, reading sounds from <data_root>/sounds/.
  Engine(std::unique_ptr<Backend> backend, std::filesystem::path data_root);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// "OpenAL" or "null".
  std::string_view backend_name() const { return backend_->name(); }
  /// Number of voices of the pool.
  int voice_count() const { return backend_->voice_count(); }
  /// Voices now taken by playing or paused instances.
  int voices_in_use() const;

  // ---- sounds and streams ----
  /// True when <data_root>/sounds/<name>.ogg exists (no loading, no log line).
  bool has_sound_file(std::string_view name) const;
  /// The sound named by its file stem ("snd_coin" reads sounds/snd_coin.ogg), loaded on the
  /// first ask. A missing or undecodable file logs one line and gives an invalid (empty) Sound;
  /// later asks for the same name give the same answer without logging again.
  Sound sound(std::string_view name);
  /// Opens a file to be decoded while it plays (music). Invalid, with one log line, when the
  /// file is missing or not Ogg Vorbis.
  Sound open_stream(const std::filesystem::path& file);
  /// Stops every instance of a stream and forgets it; its handle then names nothing. Sounds
  /// loaded by name stay loaded (this is a no-op for them).
  void free_stream(Sound stream);
  /// True for a sound that loaded and has not been freed.
  bool is_valid(Sound sound) const;
  /// The name of a sound (its file stem, or the stream's file path); empty when invalid.
  std::string sound_name(Sound sound) const;
  /// Length of a sound in seconds; 0 when invalid.
  double length_seconds(Sound sound) const;

  // ---- playing ----
  /// Starts a sound at the listener, at instance gain 1. When every voice is taken, the
  /// instance of lowest priority (then the oldest) is stopped for it, unless all of them
  /// outrank this one. Gives none for an invalid sound or when no voice is free.
  Instance play(Sound sound, int priority = kDefaultPriority, bool loop = false);
  /// As play(), but on an emitter: positioned, with its distance falloff, gain and pitch.
  Instance play_on(Emitter emitter, Sound sound, int priority = kDefaultPriority, bool loop = false);
  /// Ends an instance; no-op for one that already ended.
  void stop(Instance instance);
  /// Ends every instance of a sound.
  void stop(Sound sound);
  /// Ends every instance.
  void stop_all();
  /// True while the instance plays or is paused.
  bool is_playing(Instance instance);
  /// True while the instance is held by pause_all().
  bool is_paused(Instance instance);
  /// Seconds played of the instance (a looping one starts again at 0); stands still while
  /// paused; 0 for an instance that ended.
  double play_position(Instance instance);
  /// True while any instance of the sound plays or is paused.
  bool is_playing(Sound sound);
  /// Moves the instance gain to `gain` (at least 0) linearly over `milliseconds` of frames
  /// (0: at once). A new call replaces a ramp in progress, starting from the current gain.
  void set_gain(Instance instance, double gain, double milliseconds = 0);
  /// The instance gain now (mid-ramp included); 0 for an instance that ended.
  double gain(Instance instance);
  /// The gain the device plays the instance at: instance gain × emitter gain (before distance).
  double effective_gain(Instance instance);
  /// The pitch the device plays the instance at (emitter pitch, clamped; 1 at the listener).
  double effective_pitch(Instance instance);

  // ---- pausing ----
  /// Pauses every instance that is playing now; later plays are not affected.
  void pause_all();
  /// Resumes the instances pause_all() paused that are still alive; nothing else. Does nothing
  /// while held.
  void resume_all();
  /// Holds the sound (true) while something covers the game, as an advert does: every play
  /// starts paused, as if pause_all() had paused it, and resume_all() waits until the hold ends
  /// (false), which resumes nothing by itself.
  void hold(bool on) { held_ = on; }
  /// True while held.
  bool held() const { return held_; }

  // ---- emitters and listener ----
  /// A new emitter at (0, 0, 0): reference distance 1, maximum 1000, falloff 1, gain 1, pitch 1.
  Emitter create_emitter();
  /// Stops the emitter's instances and forgets it.
  void free_emitter(Emitter emitter);
  /// Moves an emitter (pixels); its instances follow.
  void set_emitter_position(Emitter emitter, double x, double y, double z = 0);
  /// Distance falloff of the linear model: full gain to `reference` pixels, falling with
  /// `factor` until `maximum` pixels.
  void set_emitter_falloff(Emitter emitter, double reference, double maximum, double factor);
  /// Gain of an emitter, multiplied into its instances' gain.
  void set_emitter_gain(Emitter emitter, double gain);
  /// Pitch of an emitter's instances; values at or below 0 become kMinimumPitch.
  void set_emitter_pitch(Emitter emitter, double pitch);
  /// True while the emitter exists.
  bool is_valid(Emitter emitter) const;
  /// Listener position in pixels.
  void set_listener_position(double x, double y, double z = 0);
  /// Listener orientation: the looking direction and the up direction.
  void set_listener_orientation(const Vec3& at, const Vec3& up);

  // ---- per frame ----
  /// Once per frame: advances gain ramps by `seconds`, refills streams and frees the voices of
  /// instances that ended.
  void update(double seconds);

 private:
  struct SoundEntry {
    std::string name;
    std::filesystem::path file;
    bool streamed = false;  // decoded while playing
    bool by_name = false;   // loaded by sound(); kept for the whole run
    int buffer = -1;
    double seconds = 0;
  };
  struct EmitterEntry {
    Placement placement{false};
    double gain = 1;
    double pitch = 1;
  };
  struct Voice {
    std::uint64_t instance = 0;  // 0: free
    std::uint64_t sound = 0;
    std::uint64_t emitter = 0;
    int priority = 0;
    double gain = 1;
    double ramp_target = 1;
    double ramp_rate = 0;  // gain per second towards the target; 0: no ramp
    bool paused_by_all = false;
    bool loop = false;
    double position = 0;  // seconds played (kept by update)
  };

  Sound add_sound(SoundEntry entry);
  Instance start(std::uint64_t emitter, Sound sound, int priority, bool loop);
  int free_voice_for(int priority);
  int voice_of(Instance instance);
  void release(int voice);
  void push_gain(int voice);
  void push_emitter(std::uint64_t emitter);

  std::unique_ptr<Backend> backend_;
  std::filesystem::path sounds_dir_;
  std::uint64_t next_id_ = 1;
  std::unordered_map<std::uint64_t, SoundEntry> sounds_;
  std::unordered_map<std::string, std::uint64_t> sounds_by_name_;  // 0: failed to load
  std::unordered_map<std::uint64_t, EmitterEntry> emitters_;
  std::vector<Voice> voices_;
  bool held_ = false;
  Vec3 listener_position_{0.0, 0.0, 0.0};
  Vec3 listener_at_{0.0, 0.0, -1.0};
  Vec3 listener_up_{0.0, 1.0, 0.0};
};

/// The engine for the game: OpenAL Soft when a device opens, else (after one log line) the
/// null backend.
std::unique_ptr<Engine> make_engine(const EngineConfig& config);

}  // namespace br::audio
