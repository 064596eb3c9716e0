#include "runtime/boot.h"

#include "platform/core/log.h"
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
  register_scenes(runtime);
  if (options.os == sdk::Os::android && options.report_assets_copy) {
    // The stand-in asset-copy service: the shipped assets are already in place.
    runtime.reports().push(ReportKind::social, {{"id", "assets_copy"}});
  }
  runtime.start_scene("rm_start");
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
