/*
 * Ties each scene name to the code that runs when the scene starts. The start scene fits the
 * window and the view and then creates the splash. The menu scenes and terrain_room go through
 * create_first_instances_in_room, while the remaining ones only set up the view, three of them
 * also calling an optional hook.
 */
#include "runtime/scenes.h"

#include <string>

#include "platform/app/platform.h"
#include "runtime/boot.h"
#include "runtime/runtime_state.h"
#include "runtime/startup_splash.h"
#include "runtime/view.h"

namespace br::runtime {

namespace {

// Wider desktop displays get a window 1.8 times larger before the view is fitted.
constexpr int kLargeDisplayWidth = 1920;
constexpr double kLargeWindowFactor = 1.8;

void start_rm_start(engine::Runtime& rt) {
  const app::Platform& platform = app::platform();
  if (platform.os == sdk::Os::desktop && platform.set_window_size && platform.display.width > kLargeDisplayWidth) {
    // The factor applies to the current window size, not to the display: a window 1024 wide
    // becomes 1843, as the cast drops the fraction.
    platform.set_window_size(static_cast<int>(platform.window.width * kLargeWindowFactor),
                             static_cast<int>(platform.window.height * kLargeWindowFactor));
  }
  setup_view();
  rt.create<startup_splash>(rt.scene_width() / 2, rt.scene_height() / 2, 0);
}

void start_menu_scene(engine::Runtime&) { create_first_instances_in_room(); }

}  // namespace

void register_scenes(engine::Runtime& runtime) {
  runtime.add_scene("rm_start", kSceneWidth, kSceneHeight, start_rm_start);
  runtime.add_scene("rm_free_res", kSceneWidth, kSceneHeight, [](engine::Runtime&) { setup_view(); });
  for (const char* name : {"rm_main_menu", "rm_championship_race_menu", "rm_distance_race_menu", "rm_garage",
                           "rm_skin_change", "rm_select_language", "rm_shop", "terrain_room"}) {
    runtime.add_scene(name, kSceneWidth, kSceneHeight, start_menu_scene);
  }
  for (const char* name : {"rm_menu", "rm_parental", "rm_langSel"}) {
    // The lambda owns a copy of the name because it outlives the loop variable. The hook is looked
    // up at each start, so one installed after registration still counts.
    runtime.add_scene(name, kSceneWidth, kSceneHeight, [scene = std::string(name)](engine::Runtime&) {
      setup_view();
      if (const auto& start = runtime_state().hooks.older_scene_start) start(scene);
    });
  }
}

}  // namespace br::runtime
