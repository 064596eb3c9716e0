#pragma once
// The menus' plain button: an image in the scene layer with the one-touch press rule and a
// release action.
#include <functional>
#include <string_view>

#include "platform/engine/engine.h"
#include "ui/ui_elements.h"

namespace br::menus {

/// How a menu button takes a press.
enum class press_rule {
  /// Dropped while another element holds a finger (mt_one_touch_init).
  one_touch,
  /// The button's default: the click on every press.
  every_press,
};

/// A button with the named image at (x, y) of the scene at that depth; `action` is its release
/// hook (none: the button only plays its click).
engine::Handle<ui::castomize_button> create_menu_button(double x, double y, double depth, std::string_view image,
                                                        std::function<void()> action,
                                                        press_rule rule = press_rule::one_touch);

/// Runs a screen hook, or logs that its screen is not there yet.
void open_or_log(const std::function<void()>& hook, std::string_view what);

}  // namespace br::menus
