#pragma once
// The SDL host: the window with its OpenGL ES 3.0 context, the fixed-step main loop, the
// device's language, display and window sizes, the data and save roots, and the app's quit
// and background events. It knows nothing of the game: the caller gives it a frame callback.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/app/options.h"
#include "platform/app/size.h"
#include "platform/input/input.h"

struct SDL_Window;
namespace br::input {
class SdlInput;
}

namespace br::app {

/// What the loop calls.
struct HostCallbacks {
  /// One fixed frame of the game with its input. When `drawn` is true the frame is shown: it
  /// draws into the default framebuffer, of `drawable` device pixels, before the host shows
  /// it. Frames stepped to catch up after a stall are not drawn.
  std::function<void(const input::Frame& input, bool drawn, Size drawable)> frame;
  /// The app goes to the background (true: minimised, hidden or about to be suspended) or
  /// comes back (false).
  std::function<void(bool background)> on_background;
  /// The frame rate the game wants now; read every loop. Empty: the --fps value.
  std::function<double()> frame_rate;
};

class Host {
 public:
  /// Opens SDL, the window and the GL context. On failure returns null and sets `error` to a
  /// message that names the fix (no display: set DISPLAY, or SDL_VIDEODRIVER=offscreen).
  static std::unique_ptr<Host> open(const Options& options, std::string& error);
  /// The save folder the options name (--save-dir, else the platform's folder for the game),
  /// without opening a window; empty, with `error` set, when there is none.
  static std::filesystem::path save_root_for(const Options& options, std::string& error);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  /// Runs until quit (window closed, request_quit, or --frames reached). With --frames every
  /// loop steps and draws exactly one frame, unpaced; otherwise real time is paced at the
  /// frame rate. Writes --screenshot after the last frame's draw. Returns the process exit code:
  /// 0, or 1 when the screenshot could not be written (or the run quit before its last frame).
  int run(const HostCallbacks& callbacks);
  /// Ends the loop after the current frame.
  void request_quit() { quit_ = true; }

  /// Frames stepped so far.
  std::int64_t frames_stepped() const { return frames_; }
  const Options& options() const { return options_; }
  sdk::Os os() const { return options_.os; }
  /// The device's language code ("en", "ru", ...).
  const std::string& language() const { return language_; }
  /// The read-only data folder beside the binary.
  const std::filesystem::path& data_root() const { return data_root_; }
  /// The writable save folder (--save-dir, else the user's preference folder).
  const std::filesystem::path& save_root() const { return save_root_; }
  /// The display's size in pixels.
  Size display_size() const;
  /// The window's size in window units (the units of mouse events).
  Size window_size() const;
  /// The window's drawable size in device pixels.
  Size drawable_size() const;
  /// Resizes the window (window units).
  void set_window_size(Size size);
  /// Sets the window's title.
  void set_title(const std::string& title);
  /// Starts (with the text's area in window units, where the input method puts its window)
  /// or stops text input: typed text and the input method's composition reach the frames.
  void set_text_input(bool on, int x = 0, int y = 0, int width = 0, int height = 0);
  /// The input source fed by this host's events (set its screen-layer size when the view
  /// changes; 1024 x 575 until then).
  input::InputSource& input();

 private:
  Host();
  void pump_events(const HostCallbacks& callbacks);
  void set_background(bool background, const HostCallbacks& callbacks);
  void run_frame(const HostCallbacks& callbacks, bool drawn);

  Options options_;
  SDL_Window* window_ = nullptr;
  void* gl_context_ = nullptr;  // SDL_GLContext
  std::unique_ptr<input::SdlInput> input_;
  std::string language_ = "en";
  std::filesystem::path data_root_;
  std::filesystem::path save_root_;
  std::int64_t frames_ = 0;
  bool quit_ = false;
  bool background_ = false;
};

}  // namespace br::app
