#include "menus/scrolling/scrolled_list.h"

#include "runtime/sound_manager.h"
#include "ui/touch_pool.h"

namespace br::menus {

void scrolled_list::take_drag(int finger, double position) {
  mt_devId_p = finger;
  if (axis == list_axis::vertical) {
    mt_mouse_y = mt_mouse_yprev = position;
  } else {
    mt_mouse_x = mt_mouse_xprev = position;
  }
  mt_over = hit_test(mt_mouse_x, mt_mouse_y);
  list.start_drag(position);
}

bool scrolled_list::hit_test(double px, double py) const {
  return px >= x && px <= x + band_width && py >= y && py <= y + band_height;
}

list_axis list_item_button::axis() const {
  const scrolled_list* l = list_owner.get();
  return l ? l->axis : list_axis::vertical;
}

bool list_item_button::hit_test(double px, double py) const {
  // The part scrolled out of the band is not there for the finger.
  const double a = along(px, py);
  return a >= cutout_coords[0] && a <= cutout_coords[1] && castomize_button::hit_test(px, py);
}

void list_item_button::on_mt_press() {
  const double a = along(mt_mouse_x, mt_mouse_y);
  if (ui::another_element_holds_a_finger(this) || a < cutout_coords[0] || a > cutout_coords[1]) {
    mt_devId_p = -1;
    mt_over = false;
    return;
  }
  press_at = a;
  runtime::sm().play("snd_click");
}

void list_item_button::on_step() {
  castomize_button::on_step();
  if (mt_devId_p == -1 || !mt_over) return;
  const double a = along(mt_mouse_x, mt_mouse_y);
  if (!moved_past_give_up(a - press_at)) return;
  // A drag, not a tap: the list takes this very finger and the button lets it go.
  if (scrolled_list* l = list_owner.get()) l->take_drag(mt_devId_p, a);
  mt_devId_p = -1;
  mt_over = false;
}

}  // namespace br::menus
