#include "runtime/boot.h"

#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/gfx/view.h"
#include "platform/input/input.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "runtime/scenes.h"

namespace br::runtime {

namespace {

BootOptions& kept_options() {
  static BootOptions options;
  return options;
}

// Saves the progress map when it has been loaded this run (an earlier save would write the
// defaults over the player's file).
void save_loaded_progress() {
  if (!runtime_state().progress_loaded) return;
  save_setting();
}

}  // namespace

void boot(engine::Runtime& runtime, const BootOptions& options) {
  kept_options() = options;
  RuntimeHooks& hooks = runtime_state().hooks;
  if (!hooks.device_language) hooks.device_language = [] { return app::platform().device_language; };
  register_scenes(runtime);
  if (options.os == sdk::Os::android && options.report_assets_copy) {
    // The stand-in asset-copy service: the shipped assets are already in place.
    runtime.reports().push(ReportKind::social, {{"id", "assets_copy"}});
  }
  runtime.start_scene("rm_start");
}

BootOptions boot_options_from_platform() {
  app::Platform& p = app::platform();
  BootOptions options;
  options.os = p.os;
  options.renderer = p.renderer;
  options.audio = p.audio;
  options.services = p.services;
  options.data_root = p.data_root.string();
  options.display_size = [] { return PixelSize{app::platform().display.width, app::platform().display.height}; };
  options.window_size = [] { return PixelSize{app::platform().window.width, app::platform().window.height}; };
  if (p.set_window_size) {
    options.set_window_size = [](PixelSize size) {
      if (app::platform().set_window_size) app::platform().set_window_size(size.width, size.height);
    };
  }
  options.view_changed = [](const gfx::View& view) {
    if (app::platform().input_source) {
      app::platform().input_source->set_screen_layer_size(view.screen_width, view.screen_height);
    }
  };
  options.quit = [] {
    if (app::platform().quit) app::platform().quit();
  };
  return options;
}

const BootOptions& boot_options() { return kept_options(); }

void set_boot_options(const BootOptions& options) { kept_options() = options; }

PixelSize fitting_size() {
  const BootOptions& options = kept_options();
  if (options.os == sdk::Os::desktop && options.window_size) return options.window_size();
  if (options.display_size) return options.display_size();
  return {1024, 575};
}

void app_background(bool background) {
  if (background) save_loaded_progress();
}

void app_quit() { save_loaded_progress(); }

}  // namespace br::runtime
