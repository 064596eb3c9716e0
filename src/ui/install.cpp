/*
 * Fills the hook tables of the runtime, the UI state and the developer keys, so that the runtime
 * can reach the UI toolkit through callbacks.
 */
#include "ui/install.h"

#include "runtime/dev/developer_keys.h"
#include "runtime/exit_prompt.h"
#include "runtime/runtime_state.h"
#include "ui/dev/debug_overlay.h"
#include "ui/dev/touch_areas.h"
#include "ui/exit_prompt_view.h"
#include "ui/text_atlas.h"
#include "ui/touch_pool.h"
#include "ui/ui_state.h"

namespace br::ui {

void install() {
  auto& makers = runtime::runtime_state().hooks.controller_makers;
  // Installing creates no controller: each maker creates its entity when it is called with a
  // running engine.
  makers["mtPool"] = [](engine::Runtime& rt) { rt.create<touch_pool>(0, 0, 0); };
  makers["surfaces_controller"] = [](engine::Runtime& rt) { rt.create<text_atlas_controller>(0, 0, 0); };
  ui_state().hooks.exit_prompt_back_key = [] { runtime::exit_prompt_back_key(); };
  runtime::set_exit_prompt_view(build_exit_prompt_view);
  auto& dev = runtime::developer_keys_state().hooks;
  dev.draw_touch_areas = draw_touch_areas;
  dev.draw_debug_overlay = draw_debug_overlay;
}

}  // namespace br::ui
