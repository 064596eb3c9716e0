#pragma once
// Small parts the race menus, the garage, the driver screen and the shop share: a screen
// title, the big labelled buttons at the bottom corners, a frame stretched with the view, and
// the call of a controller that another part of the menus makes.
#include <functional>
#include <string_view>

#include "platform/engine/engine.h"
#include "ui/text_drawer.h"
#include "ui/ui_elements.h"

namespace br::menus {

/// Letter height of the screen titles and of the bottom buttons' labels, pixels.
inline constexpr double kTitleLetterHeight = 34;
inline constexpr double kButtonLetterHeight = 30;

/// A white outlined title of the text key at (x, y) of the scene, shrunk to `max_width`;
/// `halign` 0 left, 1 centre, 2 right.
engine::Handle<ui::text_drawer> create_screen_title(std::string_view key, double x, double y, double max_width,
                                                    int halign, double depth);

/// A labelled button of the scene: the image with the text of `key` on it, one depth step in
/// front, kept in its text_id so it shrinks with the press; the default press hook (click).
engine::Handle<ui::castomize_button> create_text_button(double x, double y, double depth, std::string_view image,
                                                        std::string_view key);

/// A frame at the view's top-left corner whose design-view picture is widened and heightened
/// by the view's extra size.
engine::Handle<ui::castomize_decoration> create_stretched_frame(std::string_view image, double depth);

/// Runs a controller's maker at (x, y), or logs one line that it is not there yet.
void make_controller(const std::function<void(double, double)>& maker, std::string_view what, double x, double y);

}  // namespace br::menus
