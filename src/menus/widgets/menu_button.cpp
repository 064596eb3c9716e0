/*
 * Makes the image buttons shared by the menu screens and runs screen hooks that may be unset.
 * Creation returns an empty handle without a runtime, so callers have to test the handle before
 * using the button.
 */
#include "menus/widgets/menu_button.h"

#include <string>

#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"

namespace br::menus {

engine::Handle<ui::castomize_button> create_menu_button(double x, double y, double depth, std::string_view image,
                                                        std::function<void()> action, press_rule rule) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  auto handle = rt->create<ui::castomize_button>(x, y, depth);
  ui::castomize_button* b = handle.get();
  if (!b) return handle;
  // Without a renderer the button is still created and takes its press rule and action; it just
  // gets no image here.
  if (gfx::Renderer* r = app::renderer()) b->sprite_index = r->image(image);
  if (rule == press_rule::one_touch) ui::mt_one_touch_init(*b);
  if (action) b->left_released_handler = [action = std::move(action)](ui::castomize_button&) { action(); };
  return handle;
}

void open_or_log(const std::function<void()>& hook, std::string_view what) {
  if (hook) {
    const auto copy = hook;  // the hook may leave the scene and replace itself
    copy();
    return;
  }
  log::line("menus: " + std::string(what) + " is not built yet");
}

}  // namespace br::menus
