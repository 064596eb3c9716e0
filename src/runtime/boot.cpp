#include "runtime/boot.h"

#include "platform/app/platform.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "runtime/scenes.h"

namespace br::runtime {

namespace {

// Saves the progress map when it has been loaded this run (an earlier save would write the
// defaults over the player's file).
void save_loaded_progress() {
  if (!runtime_state().progress_loaded) return;
  save_setting();
}

}  // namespace

void boot(engine::Runtime& runtime, const BootOptions& options) {
  RuntimeHooks& hooks = runtime_state().hooks;
  if (!hooks.device_language) hooks.device_language = [] { return app::platform().device_language; };
  register_scenes(runtime);
  if (app::platform().os == sdk::Os::android && options.report_assets_copy) {
    // The stand-in asset-copy service: the shipped assets are already in place.
    runtime.reports().push(ReportKind::social, {{"id", "assets_copy"}});
  }
  runtime.start_scene("rm_start");
}

app::Size fitting_size() {
  const app::Platform& p = app::platform();
  return p.os == sdk::Os::desktop ? p.window : p.display;
}

void app_background(bool background) {
  if (background) save_loaded_progress();
}

void app_quit() { save_loaded_progress(); }

}  // namespace br::runtime
