#pragma once
// The platform as game code sees it: one record, filled by the Session that owns it (in the
// game or in a test harness with null backends), reached through platform(). Game code asks it
// for the renderer in draw handlers, the audio engine, this frame's input snapshot, the
// phone-service stand-ins, the flavour, the display and the window: it is the
// one source of each. The file roots are storage's (storage::root_folder).
#include <functional>
#include <string>

#include "platform/app/size.h"
#include "platform/sdk/os.h"
#include "platform/sdk/services.h"

namespace br::engine {
class Runtime;
}
namespace br::gfx {
class Renderer;
}
namespace br::audio {
class Engine;
}
namespace br::text {
class Rasteriser;
}
namespace br::input {
struct Frame;
class InputSource;
}  // namespace br::input

namespace br::app {

/// How long the last frames took, measured by the session that runs them (wall clock).
struct FrameTimes {
  double frame_ms = 0;     ///< from the start of the drawn frame before the last to the last's
  double update_ms = 0;    ///< the update phases of the last step
  double draw_ms = 0;      ///< the draw phases of the last drawn frame, the renderer's flush included
  int draw_calls = 0;      ///< draw calls of the last drawn frame
  int steps_per_draw = 1;  ///< steps run for the last drawn frame (more when drawing is slow)
};

struct Platform {
  /// The OS flavour the game behaves as (--os).
  sdk::Os os = sdk::Os::android;
  /// The entity runtime.
  engine::Runtime* runtime = nullptr;
  /// The renderer: GL in the game, the recording null renderer in logic tests.
  gfx::Renderer* renderer = nullptr;
  /// The audio engine (OpenAL or silent).
  audio::Engine* audio = nullptr;
  /// The native text rasteriser with the shipped face chain.
  text::Rasteriser* rasteriser = nullptr;
  /// The phone services (stand-ins here).
  sdk::Services services{};
  /// The stand-ins themselves, for code that injects reports (tests script them through it).
  sdk::StandIns* stand_ins = nullptr;
  /// This frame's input snapshot; touch code may consume presses from it.
  input::Frame* input = nullptr;
  /// The input source, told the screen layer's size when the view changes.
  input::InputSource* input_source = nullptr;
  /// The device language as the platform reports it ("en", "pt", ...).
  std::string device_language = "en";
  /// Display and window sizes in pixels (the host keeps the window's current).
  Size display{1024, 575};
  Size window{1024, 575};
  /// The session's measure of the last frames, for the desktop's debug overlay.
  FrameTimes frame_times;
  /// Frames per second the run starts with (--fps); the game sets it once its controllers stand.
  double start_frame_rate = 60;
  /// Resizes the window (desktop); absent where the platform cannot.
  std::function<void(int width, int height)> set_window_size;
  /// Starts or stops text input (the text's area in window units); absent where there is none.
  std::function<void(bool on, int x, int y, int width, int height)> set_text_input;
  /// Ends the game after the current frame.
  std::function<void()> quit;
};

/// The platform record of the current session (a logic test's own core::StateStore holds an
/// empty one: no renderer, no audio, no services).
Platform& platform();

/// The renderer of platform(); null where nothing is drawn (logic tests without one).
inline gfx::Renderer* renderer() { return platform().renderer; }

}  // namespace br::app
