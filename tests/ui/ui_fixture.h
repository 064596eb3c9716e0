#pragma once
// A headless run (a fresh session, so fresh runtime and UI state) with the touch pool, the
// frame-rate factor of 60 frames per second, and small registered images to give elements their hit areas.
#include <string>

#include "platform/gfx/image_registry.h"
#include "platform/gfx/renderer.h"
#include "runtime/runtime_state.h"
#include "runtime/sound_manager.h"
#include "support/headless.h"
#include "ui/touch_pool.h"
#include "ui/ui_elements.h"
#include "ui/ui_state.h"

namespace br::ui::testing {

class UiTest : public test::HeadlessTest {
 protected:
  UiTest() {
    runtime::runtime_state().coef_framerate = 0.5;
    pool = runtime().create<touch_pool>(0, 0, 0);
  }

  /// A one-frame image of w × h with its origin at the centre.
  gfx::ImageId image(double w, double h) {
    gfx::ImageInfo info;
    info.name = "test_box_" + std::to_string(++images_made_);
    info.width = w;
    info.height = h;
    info.xorigin = w / 2;
    info.yorigin = h / 2;
    info.bbox_right = static_cast<int>(w) - 1;
    info.bbox_bottom = static_cast<int>(h) - 1;
    info.frames.push_back(gfx::Frame{gfx::SourceKind::placeholder, 0, 0, 0, static_cast<int>(w), static_cast<int>(h)});
    return session().renderer().images().add(info);
  }

  /// A screen-layer button of 100 × 60 at (x, y) that counts its presses and clicks.
  castomize_button& button(double x, double y, double depth) {
    castomize_button& b = *runtime().create<castomize_button>(x, y, depth).get();
    b.sprite_index = image(100, 60);
    b.mt_gui = b.draw_in_gui = true;
    b.left_pressed_handler = [](castomize_button& self) {
      self.set_var("presses", self.var("presses").value_or(0) + 1);
    };
    b.left_released_handler = [](castomize_button& self) {
      self.set_var("clicks", self.var("clicks").value_or(0) + 1);
    };
    return b;
  }
  static int presses(const engine::Entity& e) { return static_cast<int>(e.var("presses").value_or(0)); }
  static int clicks(const engine::Entity& e) { return static_cast<int>(e.var("clicks").value_or(0)); }

  engine::Handle<touch_pool> pool;

 private:
  int images_made_ = 0;
};

}  // namespace br::ui::testing
