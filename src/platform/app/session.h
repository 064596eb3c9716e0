#pragma once
// A running game's platform parts, built together and installed in platform(): the entity
// runtime, a renderer (GL on a current context, or the recording null renderer), the audio
// engine (OpenAL, or silent), the text rasteriser, the phone-service stand-ins and the file
// roots. main.cpp drives one from the SDL host; tests drive one headless, frame by frame.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/app/platform.h"
#include "platform/app/size.h"
#include "platform/core/state_store.h"
#include "platform/engine/runtime.h"
#include "platform/input/input.h"
#include "platform/sdk/services.h"

namespace br::audio {
class Engine;
}
namespace br::gfx {
class Renderer;
}
namespace br::text {
class Rasteriser;
}

namespace br::app {

/// How a session starts.
struct SessionOptions {
  sdk::Os os = sdk::Os::android;    ///< the OS flavour the game behaves as
  std::filesystem::path data_root;  ///< the built data folder
  std::filesystem::path save_root;  ///< writable; created when missing
  double frame_rate = 60;           ///< frames per second of the runtime
  std::uint64_t seed = 0;           ///< seed of the runtime's random generator
  /// Microseconds since start; empty: a steady clock.
  std::function<std::int64_t()> clock_us;
  /// GL renderer on the current context; false: the recording null renderer.
  bool gl = false;
  /// Open the audio device; false: the silent engine.
  bool audio_device = false;
  std::string device_language = "en";  ///< the device's language code, as the OS gives it
  Size display{1024, 575};             ///< display size, pixels
  Size window{1024, 575};              ///< window (drawable) size, pixels
  /// Hand web pages to the system browser.
  bool open_web_pages = false;
};

/// The platform parts of one running game and the owner of the game's state: its StateStore
/// is current while the session lives, so platform(), runtime_state(), race_state() and every
/// other state struct and cache belong to it and end with it. A new session starts fresh.
class Session {
 public:
  /// Builds every part and installs them in platform().
  explicit Session(const SessionOptions& options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  /// False when the renderer could not start (no GL context).
  bool ready() const { return renderer_ != nullptr; }

  /// One frame: takes the input snapshot, moves the stand-ins' clocks, runs the runtime's
  /// logic phases, draws (when `drawn`, into `drawable` device pixels) and ends the frame
  /// (reports, scene change), then advances the audio engine.
  void frame(const input::Frame& input, bool drawn, Size drawable);

  /// The entity runtime.
  engine::Runtime& runtime() { return *runtime_; }
  /// The renderer; only when ready().
  gfx::Renderer& renderer() { return *renderer_; }
  /// The audio engine (silent when no device was asked for or none opened).
  audio::Engine& audio() { return *audio_; }
  /// The phone-service stand-ins, for scripting them.
  sdk::StandIns& stand_ins() { return *stand_ins_; }
  /// The input snapshot of the frame being run; entities read and consume it.
  input::Frame& input() { return input_; }
  /// The platform record (what platform() gives while this session is current).
  Platform& platform() { return states_.get<Platform>(); }
  /// The game's state structs.
  core::StateStore& states() { return states_; }

 private:
  core::StateStore states_;                   // first: the parts below and the game fill it as they start
  std::unique_ptr<engine::Runtime> runtime_;  // ended first by ~Session: entities may free GPU and audio parts
  std::unique_ptr<gfx::Renderer> renderer_;
  std::unique_ptr<audio::Engine> audio_;
  std::unique_ptr<text::Rasteriser> rasteriser_;
  std::unique_ptr<sdk::StandIns> stand_ins_;
  input::Frame input_;
  std::string drawn_scene_;  // the scene the renderer was last told of
  std::optional<std::chrono::steady_clock::time_point> last_drawn_start_;
  int steps_since_draw_ = 0;
};

}  // namespace br::app
