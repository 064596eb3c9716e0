#pragma once
// Starting the game: the scenes and the first scene rm_start. Everything the host provides
// (OS flavour, renderer, audio, services, roots, display and window) is read from the one
// platform record, app::platform(); the host and the tests call the same boot().
#include "platform/app/size.h"
#include "platform/engine/engine.h"

namespace br::runtime {

/// What boot() does beyond reading the platform record.
struct BootOptions {
  /// Android: the asset-copy service reports "assets_copy" after the first frame (the assets
  /// of this build are in place from the start). Tests turn it off to send it themselves.
  bool report_assets_copy = true;
};

/// Registers the game's scenes with the runtime and starts rm_start (its start code runs at
/// once, before the first frame).
void boot(engine::Runtime& runtime, const BootOptions& options = {});

/// The display size to fit views to: the window on desktop, else the display.
app::Size fitting_size();

/// The app goes to the background (true) or comes back (false); going away saves progress.
void app_background(bool background);
/// The app is about to quit: progress is saved.
void app_quit();

}  // namespace br::runtime
