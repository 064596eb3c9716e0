// The OpenAL Soft backend. One context per engine; sources are made once and reused as voices.
// Streams keep a small queue of buffers that update() refills from the decoder.
#include <AL/al.h>
#include <AL/alc.h>

#include <vector>

#include "platform/audio/backend.h"

namespace br::audio {
namespace {

constexpr int kStreamBuffers = 4;
constexpr std::size_t kStreamBlockFrames = 8192;  // 4 × 8192 frames ≈ 0.74 s at 44.1 kHz

ALenum format_of(int channels) { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

// Voice numbers index voices_, which is filled in the constructor and never resized. The AL calls
// act on the current context, so the one passed in must already be current when the constructor
// runs.
class OpenAlBackend final : public Backend {
 public:
  OpenAlBackend(ALCdevice* device, ALCcontext* context, int voices) : device_(device), context_(context) {
    alDistanceModel(AL_LINEAR_DISTANCE);  // linear, not clamped to the reference distance
    for (int i = 0; i < voices; ++i) {
      ALuint source = 0;
      // OpenAL holds an error until it is read, so this clears an older one that would otherwise
      // be blamed on alGenSources.
      alGetError();
      alGenSources(1, &source);
      if (alGetError() != AL_NO_ERROR) break;  // the device has fewer sources: use those
      Voice v;
      v.source = source;
      voices_.push_back(std::move(v));
    }
  }

  ~OpenAlBackend() override {
    // The order matters: a buffer still attached to a source cannot be deleted, so sources are
    // stopped, detached and deleted before the buffers. The context goes after the objects in it,
    // and the device last.
    for (Voice& v : voices_) {
      alSourceStop(v.source);
      alSourcei(v.source, AL_BUFFER, 0);
      alDeleteSources(1, &v.source);
      if (v.stream_buffers[0] != 0) alDeleteBuffers(kStreamBuffers, v.stream_buffers.data());
    }
    if (!buffers_.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  std::string_view name() const override { return "OpenAL"; }
  int voice_count() const override { return static_cast<int>(voices_.size()); }

  // Returns an index into buffers_, or -1 when OpenAL refuses the buffer or its data. Uploaded
  // buffers live until the backend is destroyed, so an index stays valid and several voices can
  // share it.
  int upload(const Pcm& pcm) override {
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return -1;
    alBufferData(buffer, format_of(pcm.channels), pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t)), pcm.rate);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      return -1;
    }
    buffers_.push_back(buffer);
    return static_cast<int>(buffers_.size()) - 1;
  }

  // Call stop() first on a voice that was in use: OpenAL refuses to change AL_BUFFER on a playing
  // or paused source, and a leftover stream would keep being refilled by update().
  void start_buffer(int voice, int buffer, bool loop) override {
    Voice& v = at(voice);
    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffers_.at(static_cast<std::size_t>(buffer))));
    alSourcei(v.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(v.source);
    v.started = true;
  }

  void start_stream(int voice, std::unique_ptr<VorbisStream> stream, bool loop) override {
    Voice& v = at(voice);
    // The queue's buffers are made on the voice's first stream and reused for later ones. That
    // relies on stop() having emptied the queue, as OpenAL refuses new data for a buffer that is
    // still queued.
    if (v.stream_buffers[0] == 0) alGenBuffers(kStreamBuffers, v.stream_buffers.data());
    v.stream = std::move(stream);
    v.loop = loop;
    v.stream_ended = false;
    alSourcei(v.source, AL_LOOPING, AL_FALSE);  // the decoder loops, the source never does
    // A short stream fills fewer buffers. With 10000 frames and no loop, the first takes 8192, the
    // second 1808, and the third gets nothing and ends the filling.
    for (ALuint buffer : v.stream_buffers) {
      if (!fill(v, buffer)) break;
      alSourceQueueBuffers(v.source, 1, &buffer);
    }
    alSourcePlay(v.source);
    v.started = true;
  }

  void pause(int voice) override {
    // The flag keeps refill() from restarting the source and finished() from reporting an end
    // while the voice is paused.
    at(voice).paused = true;
    alSourcePause(at(voice).source);
  }

  void resume(int voice) override {
    at(voice).paused = false;
    alSourcePlay(at(voice).source);
  }

  void stop(int voice) override {
    Voice& v = at(voice);
    alSourceStop(v.source);
    // OpenAL accepts this only on a source that is not playing or paused, hence the stop before
    // it. Gain and pitch stay as they were.
    alSourcei(v.source, AL_BUFFER, 0);  // also empties a stream's queue
    v.stream.reset();
    v.started = false;
    v.paused = false;
    v.stream_ended = false;
  }

  bool finished(int voice) override {
    Voice& v = at(voice);
    if (!v.started || v.paused) return false;
    // A stopped source means the end only once the decoder has run out. Before that the queue has
    // merely run dry, and the next update() refills and restarts it.
    if (v.stream && !v.stream_ended) return false;
    return state(v) == AL_STOPPED;
  }

  void set_gain(int voice, double gain) override {
    at(voice).gain = gain;
    alSourcef(at(voice).source, AL_GAIN, static_cast<ALfloat>(gain));
  }

  void set_pitch(int voice, double pitch) override {
    at(voice).pitch = pitch;
    alSourcef(at(voice).source, AL_PITCH, static_cast<ALfloat>(pitch));
  }

  void set_placement(int voice, const Placement& p) override {
    const ALuint s = at(voice).source;
    // A relative position of zero puts the sound at the listener wherever it moves, and zero
    // rolloff switches distance attenuation off, so distances left from an earlier placement have
    // no effect.
    if (p.at_listener) {
      alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(s, AL_POSITION, 0.f, 0.f, 0.f);
      alSourcef(s, AL_ROLLOFF_FACTOR, 0.f);
      return;
    }
    alSourcei(s, AL_SOURCE_RELATIVE, AL_FALSE);
    alSource3f(s, AL_POSITION, static_cast<ALfloat>(p.position[0]), static_cast<ALfloat>(p.position[1]),
               static_cast<ALfloat>(p.position[2]));
    // Under the linear model the gain is 1 - falloff × (distance - reference) / (maximum -
    // reference). With reference 10, maximum 110 and falloff 1, a source 60 away plays at 0.5.
    alSourcef(s, AL_REFERENCE_DISTANCE, static_cast<ALfloat>(p.reference_distance));
    alSourcef(s, AL_MAX_DISTANCE, static_cast<ALfloat>(p.maximum_distance));
    alSourcef(s, AL_ROLLOFF_FACTOR, static_cast<ALfloat>(p.falloff_factor));
  }

  void set_listener(const Vec3& position, const Vec3& at_dir, const Vec3& up) override {
    alListener3f(AL_POSITION, static_cast<ALfloat>(position[0]), static_cast<ALfloat>(position[1]),
                 static_cast<ALfloat>(position[2]));
    // OpenAL takes both vectors in one array of six floats, the facing direction first and then
    // up.
    const ALfloat orientation[6] = {static_cast<ALfloat>(at_dir[0]), static_cast<ALfloat>(at_dir[1]),
                                    static_cast<ALfloat>(at_dir[2]), static_cast<ALfloat>(up[0]),
                                    static_cast<ALfloat>(up[1]),     static_cast<ALfloat>(up[2])};
    alListenerfv(AL_ORIENTATION, orientation);
  }

  void update(double) override {
    for (Voice& v : voices_) {
      if (v.started && v.stream) refill(v);
    }
  }

  // Asks OpenAL rather than the stored field, so the result is the value the source really holds,
  // rounded to float.
  double device_gain(int voice) const override {
    ALfloat gain = 0;
    alGetSourcef(voices_.at(static_cast<std::size_t>(voice)).source, AL_GAIN, &gain);
    return gain;
  }

  double device_pitch(int voice) const override {
    ALfloat pitch = 0;
    alGetSourcef(voices_.at(static_cast<std::size_t>(voice)).source, AL_PITCH, &pitch);
    return pitch;
  }

 private:
  struct Voice {
    ALuint source = 0;
    // All zero until the voice plays its first stream; the destructor tests the first entry to
    // know whether there is anything to delete.
    std::array<ALuint, kStreamBuffers> stream_buffers{};
    std::unique_ptr<VorbisStream> stream;
    std::vector<std::int16_t> scratch;
    bool started = false;
    bool paused = false;
    bool loop = false;
    bool stream_ended = false;
    double gain = 1;
    double pitch = 1;
  };

  Voice& at(int voice) { return voices_.at(static_cast<std::size_t>(voice)); }

  static ALint state(const Voice& v) {
    ALint s = AL_INITIAL;
    alGetSourcei(v.source, AL_SOURCE_STATE, &s);
    return s;
  }

  // Decodes the next block into `buffer`; false once the stream has nothing more.
  static bool fill(Voice& v, ALuint buffer) {
    const int channels = v.stream->channels();
    v.scratch.resize(kStreamBlockFrames * static_cast<std::size_t>(channels));
    // When looping, read() wraps to the start by itself, so a short block means the file yielded
    // nothing more.
    const std::size_t got = v.stream->read(v.scratch.data(), kStreamBlockFrames, v.loop);
    if (got == 0) {
      v.stream_ended = true;
      return false;
    }
    alBufferData(buffer, format_of(channels), v.scratch.data(),
                 static_cast<ALsizei>(got * channels * sizeof(std::int16_t)), v.stream->rate());
    // A short block is still queued; the flag only stops further decoding. finished() then waits
    // until the queue has played out.
    if (got < kStreamBlockFrames) v.stream_ended = true;
    return true;
  }

  // Takes played buffers off the front of the queue and puts them back at its end with new data,
  // which keeps the blocks in order. Once the stream has ended they are left off, so the queue
  // drains and the source stops for good.
  static void refill(Voice& v) {
    ALint processed = 0;
    alGetSourcei(v.source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(v.source, 1, &buffer);
      if (!v.stream_ended && fill(v, buffer)) alSourceQueueBuffers(v.source, 1, &buffer);
    }
    // A late frame can drain the queue; the source then stops and must be started again.
    ALint queued = 0;
    alGetSourcei(v.source, AL_BUFFERS_QUEUED, &queued);
    if (!v.paused && queued > 0 && state(v) == AL_STOPPED) alSourcePlay(v.source);
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<Voice> voices_;
  std::vector<ALuint> buffers_;
};

}  // namespace

// A null device_name opens the default device. On failure the result is nullptr with the reason in
// error.
std::unique_ptr<Backend> make_openal_backend(int voices, const char* device_name, std::string& error) {
  ALCdevice* device = alcOpenDevice(device_name);
  if (!device) {
    error = device_name ? std::string("cannot open the audio device \"") + device_name + "\"" : "no audio device";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  // The context has to be current before the backend is built, because its constructor already
  // creates sources. Until then the device and context are released by hand.
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    error = "cannot create an audio context";
    return nullptr;
  }
  auto backend = std::make_unique<OpenAlBackend>(device, context, voices);
  // From here the backend owns the device and context, so returning lets its destructor close
  // both.
  if (backend->voice_count() == 0) {
    error = "the audio device gives no sources";
    return nullptr;
  }
  return backend;
}

}  // namespace br::audio
