#pragma once
// Starting the game: what the host gives the runtime (OS flavour, renderer, audio, services,
// display and window), the scenes, and the first scene rm_start. The host and the tests call
// the same boot().
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/engine.h"
#include "platform/sdk/os.h"
#include "platform/sdk/services.h"

namespace br::gfx {
class Renderer;
struct View;
}  // namespace br::gfx
namespace br::audio {
class Engine;
}

namespace br::runtime {

/// A size in pixels.
struct PixelSize {
  int width = 0;
  int height = 0;
};

/// What the host hands the runtime at start-up. Every pointer may be null (logic tests); the
/// code that needs it then does without.
struct BootOptions {
  sdk::Os os = sdk::Os::android;        ///< the OS flavour the game behaves as
  gfx::Renderer* renderer = nullptr;    ///< drawing; null: nothing is drawn or captured
  audio::Engine* audio = nullptr;       ///< sounds; null: silent
  std::optional<sdk::Services> services;  ///< the phone services (stand-ins here)
  std::string data_root;                ///< the read-only data folder ("" in logic tests)
  /// The display's size in pixels; empty: 1024 × 575.
  std::function<PixelSize()> display_size;
  /// The window's size in pixels (the desktop flavour fits the view to it); empty: the display.
  std::function<PixelSize()> window_size;
  /// Resizes the window (desktop); empty: not resizable.
  std::function<void(PixelSize)> set_window_size;
  /// Called when setup_view fits a new view (the host sizes its input layer with it).
  std::function<void(const gfx::View&)> view_changed;
  /// Ends the app after the current frame.
  std::function<void()> quit;
  /// Android: the asset-copy service reports "assets_copy" after the first frame (the assets
  /// of this build are in place from the start). Tests turn it off to send it themselves.
  bool report_assets_copy = true;
};

/// The options of a game running on the platform record (renderer, audio, services, roots,
/// display and window from app::platform()).
BootOptions boot_options_from_platform();

/// Keeps the options, registers the game's scenes with the runtime and starts rm_start (its
/// start code runs at once, before the first frame).
void boot(engine::Runtime& runtime, const BootOptions& options);

/// The options given to the last boot (defaults before any).
const BootOptions& boot_options();
/// Replaces the kept options without starting anything (tests of single pieces).
void set_boot_options(const BootOptions& options);

/// The display size to fit views to: the window on desktop, else the display.
PixelSize fitting_size();

/// The app goes to the background (true) or comes back (false); going away saves progress.
void app_background(bool background);
/// The app is about to quit: progress is saved.
void app_quit();

}  // namespace br::runtime
