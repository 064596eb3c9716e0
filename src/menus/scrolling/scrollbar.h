#pragma once
// The scrollbar beside a scrolled list: a bar with a pointer that shows how far the list is
// scrolled. A press on the bar outside the pointer makes the pointer jump under the finger;
// dragging the pointer scrolls the list with it.
#include "menus/scrolling/cutout_draw.h"
#include "menus/scrolling/list_scroll.h"
#include "menus/scrolling/scrolled_list.h"
#include "ui/touch_pool.h"

namespace br::menus {

/// The bar and its pointer; the element's position is the bar's top-left corner.
class list_scrollbar : public ui::mtObj {
  BR_ENTITY_TYPE(list_scrollbar, ui::mtObj)

  /// The list it shows and moves; the bar runs along the list's axis.
  engine::Handle<scrolled_list> list_owner;
  list_axis axis = list_axis::vertical;
  gfx::ImageId bar_image = 0;
  gfx::ImageId pointer_image = 0;
  /// The bar's length along the axis (stretched to the list's), pixels.
  double bar_length = 0;
  /// The pointer is being dragged.
  bool md = false;
  /// Finger minus pointer start at the press.
  double press_diff = 0;
  /// The pointer's start (top or left edge) and its size along the axis.
  double scroll_pointer = 0;
  double scroll_pointer_size = 0;

  /// Sets the bar's images and length and puts the pointer at the bar's start.
  void set_up(gfx::ImageId bar, gfx::ImageId pointer, double length);
  /// Where the bar starts along the axis, and the pointer's travel (max - start).
  double bar_start() const;
  double pointer_travel() const;

  bool hit_test(double px, double py) const override;
  std::optional<ui::TouchArea> touch_area() const override;
  void on_mt_press() override;
  void on_mt_global_release() override { md = false; }
  void on_step() override;
  void on_scene_end() override { destroy(); }
  void on_draw() override;

 private:
  list_scroll* list() const;
  double finger() const { return axis == list_axis::vertical ? mt_mouse_y : mt_mouse_x; }
  double thickness() const;
  void scroll_list_to_pointer();
};

/// The driver grid's bar (up and down) and the shop row's (left and right).
class scrollbar_vertical : public list_scrollbar {
  BR_ENTITY_TYPE(scrollbar_vertical, list_scrollbar)
};
class scrollbar_horizontal : public list_scrollbar {
  BR_ENTITY_TYPE(scrollbar_horizontal, list_scrollbar)
};

}  // namespace br::menus
