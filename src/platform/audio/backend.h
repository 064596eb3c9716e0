#pragma once
// The device side of the engine: a fixed pool of voices that play decoded buffers or streams.
// The engine keeps every handle, priority, ramp and pause decision; a backend only does what it
// is told to one voice at a time. Two backends exist: OpenAL Soft and a null one that keeps
// time without a device.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/audio/vorbis_file.h"

namespace br::audio {

/// A point or direction in the game's audio space (x right, y down, z towards the viewer).
using Vec3 = std::array<double, 3>;

/// Where a voice sounds from.
struct Placement {
  /// True: at the listener, untouched by distance (UI sounds, music).
  bool at_listener = true;
  Vec3 position{0.0, 0.0, 0.0};    ///< emitter position, in game pixels
  double reference_distance = 1;   ///< distance (pixels) up to which the gain is full
  double maximum_distance = 1000;  ///< distance (pixels) beyond which the gain stops falling
  double falloff_factor = 1;       ///< how steeply the gain falls between the two distances
};

class Backend {
 public:
  virtual ~Backend() = default;
  /// Short name for log lines ("OpenAL", "null").
  virtual std::string_view name() const = 0;
  /// Number of voices; voices are numbered 0 to voice_count() - 1.
  virtual int voice_count() const = 0;
  /// Stores decoded samples on the device; returns a buffer number, or -1 when it cannot.
  virtual int upload(const Pcm& pcm) = 0;
  /// Starts a stored buffer on a voice (the voice is idle).
  virtual void start_buffer(int voice, int buffer, bool loop) = 0;
  /// Starts a stream on a voice (the voice is idle); the voice owns the stream from now on.
  virtual void start_stream(int voice, std::unique_ptr<VorbisStream> stream, bool loop) = 0;
  /// Holds a playing voice where it is.
  virtual void pause(int voice) = 0;
  /// Continues a held voice.
  virtual void resume(int voice) = 0;
  /// Ends a voice at once and makes it idle.
  virtual void stop(int voice) = 0;
  /// True when a started voice has played to its end by itself.
  virtual bool finished(int voice) = 0;
  /// Gain given to the device for the voice (instance gain × emitter gain, before distance).
  virtual void set_gain(int voice, double gain) = 0;
  /// Playback speed and pitch factor (above 0).
  virtual void set_pitch(int voice, double pitch) = 0;
  /// Where the voice sounds from.
  virtual void set_placement(int voice, const Placement& placement) = 0;
  /// Listener position (pixels) and orientation (looking direction and up direction).
  virtual void set_listener(const Vec3& position, const Vec3& at, const Vec3& up) = 0;
  /// Called once per frame with the frame's length in seconds: refills streams (OpenAL) or
  /// advances the simulated play positions (null).
  virtual void update(double seconds) = 0;
  /// The gain the device was last given for the voice (for tests and diagnostics).
  virtual double device_gain(int voice) const = 0;
  /// The pitch the device was last given for the voice (for tests and diagnostics).
  virtual double device_pitch(int voice) const = 0;
};

/// A backend over OpenAL Soft's default (or named) device; nullptr with the reason in `error`
/// when no device or context can be opened.
std::unique_ptr<Backend> make_openal_backend(int voices, const char* device_name, std::string& error);

/// A backend without a device: voices play silently and end after their length.
std::unique_ptr<Backend> make_null_backend(int voices);

}  // namespace br::audio
