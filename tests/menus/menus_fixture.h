#pragma once
// A headless run of the menus as start-up leaves them: the scenes, the persistent touch pool
// and text atlas owner, the UI toolkit's and the menus' hooks, a player with a few coins, and
// a clock of our own (days since 1970) for the prize chest.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "menus/menus_start.h"
#include "menus/menus_state.h"
#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "runtime/runtime_state.h"
#include "runtime/scenes.h"
#include "support/headless.h"
#include "ui/install.h"
#include "ui/text_atlas.h"
#include "ui/touch_pool.h"
#include "ui/ui_elements.h"

namespace br::menus::testing {

/// A date-time well inside the range of the clock, days since 1970.
inline constexpr double kToday = 20000.25;
inline constexpr double kSecond = 1.0 / 86400;

class MenusTest : public test::HeadlessTest {
 protected:
  MenusTest() {
    runtime::RuntimeState& st = runtime::runtime_state();
    st.coef_framerate = 0.5;
    st.gameProgress = {{"coins", 1234},
                       {"diamonds", 56},
                       {"chest_timer_set_in", kToday},
                       {"new_distance_race_track", -1},
                       {"current_tournament_level", 0}};
    st.hooks.now_days = [this] { return now_days; };
    start_menus(runtime());
    app::platform().quit = [this] { ++quits; };
  }

  /// Starts a scene and runs its first frame.
  void open(const std::string& scene) {
    runtime().start_scene(scene);
    step();
  }

  /// The living buttons whose image has that name.
  std::vector<ui::castomize_button*> buttons_with(const std::string& image) {
    std::vector<ui::castomize_button*> out;
    const gfx::ImageId id = session().renderer().image(image);
    runtime().for_each_of<ui::castomize_button>([&](ui::castomize_button& b) {
      if (b.sprite_index == id) out.push_back(&b);
    });
    return out;
  }
  ui::castomize_button* button_with(const std::string& image) {
    const auto found = buttons_with(image);
    return found.size() == 1 ? found.front() : nullptr;
  }

  /// Taps the middle of a scene-layer button (the view is the design view).
  void tap_on(const ui::castomize_button& b) {
    tap(0, b.x, b.y);
    step(3);
  }

  double now_days = kToday;
  int quits = 0;
};

}  // namespace br::menus::testing
