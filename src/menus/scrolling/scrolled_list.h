#pragma once
// The two halves of a scrolled list (the driver grid, the shop's row of cards): the list
// itself, an invisible touch band that a finger drags, and the buttons on it, which take a
// tap but hand a drag over to the list.
#include <array>

#include "menus/scrolling/cutout_draw.h"
#include "menus/scrolling/list_scroll.h"
#include "ui/ui_elements.h"

namespace br::menus {

/// The list: its band's top-left corner is the element's position.
class scrolled_list : public ui::mtObj {
  BR_ENTITY_TYPE(scrolled_list, ui::mtObj)
  list_axis axis = list_axis::vertical;
  /// The touch band's size, pixels.
  double band_width = 0, band_height = 0;
  list_scroll list;

  /// A button passes its finger on: from here the list follows that very finger.
  void take_drag(int finger, double position);
  /// The holding finger's position along the axis.
  double finger_along() const { return axis == list_axis::vertical ? mt_mouse_y : mt_mouse_x; }

  bool hit_test(double px, double py) const override;
  std::optional<ui::TouchArea> touch_area() const override {
    return ui::TouchArea{x, y, x + band_width, y + band_height};
  }
  void on_mt_press() override { list.start_drag(finger_along()); }
  void on_mt_global_release() override { list.end_drag(); }
};

/// A button on a list. A press is dropped (no press look, no release) while another element
/// holds a finger or when it lands outside the list's band; a finger that moves more than
/// kItemGiveUpPx along the list is handed over to the list, and the button's release never
/// comes.
class list_item_button : public ui::castomize_button {
  BR_ENTITY_TYPE(list_item_button, ui::castomize_button)
  /// The list's band along its axis (low, high): the button takes presses and is drawn only
  /// inside it.
  std::array<double, 2> cutout_coords{0, 0};
  /// Its place with the list at its start.
  double rest_x = 0, rest_y = 0;
  /// The finger's position along the list at the press.
  double press_at = 0;
  /// The list it stands on.
  engine::Handle<scrolled_list> list_owner;

  bool hit_test(double px, double py) const override;
  void on_mt_press() override;
  void on_step() override;

 protected:
  list_axis axis() const;
  double along(double px, double py) const { return axis() == list_axis::vertical ? py : px; }
};

}  // namespace br::menus
