#pragma once
// The driver grid of the driver screen: `skin_change_controller`, an invisible touch band that
// scrolls a grid of driver buttons `skin_btn` (three to a row, then one coming-soon button)
// up and down, with a `scrollbar_vertical` beside it. A tap on a driver makes it the
// candidate `temp_selected_skin` (the screen's APPLY stores it) and takes its "new" badge.
#include <array>
#include <vector>

#include "menus/scrolling/scrollbar.h"
#include "menus/scrolling/scrolled_list.h"
#include "ui/ui_elements.h"

namespace br::menus {

/// The drivers in grid order; the button after them is the coming-soon button.
inline constexpr std::array<int, 7> kGridDrivers = {3, 4, 5, 6, 0, 1, 2};
/// Driver of the coming-soon button (it stands for no driver).
inline constexpr int kComingSoonDriver = -1;
/// Depth of the grid controller on the driver screen.
inline constexpr double kDriverGridDepth = -50;

class skin_change_controller;

/// One cell of the grid.
class skin_btn : public list_item_button {
  BR_ENTITY_TYPE(skin_btn, list_item_button)
  /// The driver it chooses; kComingSoonDriver for the coming-soon button.
  int driver = kComingSoonDriver;
  /// Its "new" badge (drawn by the button), or none.
  engine::Handle<ui::simple_decoration> new_sign;
  /// Its driver's picture, one frame per driver, unselected and selected.
  gfx::ImageId image_unselected = 0, image_selected = 0;

  void on_mt_global_release() override;
  void on_step() override;
  void on_draw() override;
  void on_destroy() override;

 private:
  void choose();
};

/// The grid: a vertical list whose band (its top-left corner at the controller's position)
/// grows with the view.
class skin_change_controller : public scrolled_list {
  BR_ENTITY_TYPE(skin_change_controller, scrolled_list)
  /// A button's size: the coming-soon button image's.
  double button_width = 0, button_height = 0;
  std::vector<engine::Handle<skin_btn>> buttons;
  engine::Handle<scrollbar_vertical> scrollbar;

  void on_create() override;
  void on_step() override;
  void on_scene_end() override { destroy(); }
  void on_destroy() override;
};

/// Makes the grid with its band's top-left corner at (x, y) of the scene.
engine::Handle<skin_change_controller> create_driver_grid(double x, double y);

}  // namespace br::menus
