// A backend without a device. It keeps each voice's play position in simulated time so that
// sounds end when they would on a device; loops and streams that loop never end.
#include <vector>

#include "platform/audio/backend.h"

namespace br::audio {
namespace {

// A voice number is an index into voices_, whose size is set once at construction. at() checks the
// index and throws std::out_of_range for a bad one.
class NullBackend final : public Backend {
 public:
  explicit NullBackend(int voices) : voices_(static_cast<std::size_t>(voices)) {}

  std::string_view name() const override { return "null"; }
  int voice_count() const override { return static_cast<int>(voices_.size()); }

  // Keeps only the length, not the samples. The returned index stays valid because no entry is
  // ever removed; the first upload gives 0.
  int upload(const Pcm& pcm) override {
    buffer_seconds_.push_back(pcm.seconds());
    return static_cast<int>(buffer_seconds_.size()) - 1;
  }

  void start_buffer(int voice, int buffer, bool loop) override {
    begin(voice, buffer_seconds_.at(static_cast<std::size_t>(buffer)), loop);
  }

  void start_stream(int voice, std::unique_ptr<VorbisStream> stream, bool loop) override {
    // Just the length is needed, so the stream is freed on return. 88200 frames at 44100 Hz give 2
    // seconds; a rate of 0 gives length 0, which ends at once unless looped.
    const double seconds = stream->rate() > 0 ? static_cast<double>(stream->frames()) / stream->rate() : 0;
    begin(voice, seconds, loop);
  }

  void pause(int voice) override { at(voice).paused = true; }
  void resume(int voice) override { at(voice).paused = false; }
  void stop(int voice) override { at(voice) = Voice{}; }
  // A voice that was never started, or was stopped, is not finished.
  bool finished(int voice) override {
    const Voice& v = at(voice);
    return v.started && !v.loop && v.position >= v.length;
  }
  void set_gain(int voice, double gain) override { at(voice).gain = gain; }
  void set_pitch(int voice, double pitch) override { at(voice).pitch = pitch; }
  void set_placement(int, const Placement&) override {}
  void set_listener(const Vec3&, const Vec3&, const Vec3&) override {}

  void update(double seconds) override {
    for (Voice& v : voices_) {
      // Pitch scales the speed: 0.5 s at pitch 2 advances 1 s. A looping voice's position grows
      // past its length, which finished() ignores.
      if (v.started && !v.paused) v.position += seconds * v.pitch;
    }
  }

  double device_gain(int voice) const override { return voices_.at(static_cast<std::size_t>(voice)).gain; }
  double device_pitch(int voice) const override { return voices_.at(static_cast<std::size_t>(voice)).pitch; }

 private:
  struct Voice {
    bool started = false;
    bool paused = false;
    bool loop = false;
    double length = 0;    // seconds
    double position = 0;  // seconds played
    double gain = 1;
    double pitch = 1;
  };

  Voice& at(int voice) { return voices_.at(static_cast<std::size_t>(voice)); }

  // Gain and pitch set before the start carry over into the new sound, while position and the
  // paused flag go back to their defaults.
  void begin(int voice, double length, bool loop) {
    Voice& v = at(voice);
    const double gain = v.gain;
    const double pitch = v.pitch;
    v = Voice{};
    v.started = true;
    v.loop = loop;
    v.length = length;
    v.gain = gain;
    v.pitch = pitch;
  }

  std::vector<Voice> voices_;
  std::vector<double> buffer_seconds_;
};

}  // namespace

std::unique_ptr<Backend> make_null_backend(int voices) { return std::make_unique<NullBackend>(voices); }

}  // namespace br::audio
