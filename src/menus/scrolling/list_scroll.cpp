/*
 * Each step turns finger movement into a velocity, or lets the last velocity decay, and applies it
 * to an offset clamped to the list's range.
 */
#include "menus/scrolling/list_scroll.h"

#include <algorithm>
#include <cmath>

#include "platform/core/numbers.h"

namespace br::menus {

bool moved_past_give_up(double distance) {
  const double d = std::abs(distance);
  return d > kItemGiveUpPx && !br::eq(d, kItemGiveUpPx);
}

void list_scroll::start_drag(double position) {
  left_pressed = true;
  touch = position;
  // Seeding the previous position lets the drag's first step measure a move from the press.
  touch_previous = position;
  has_previous = true;
}

void list_scroll::step(double finger) {
  if (left_pressed) {
    touch_current = finger;
    // Previous minus current: a finger going from 300 to 280 gives velocity 20, and shift drops by
    // 20.
    if (has_previous) velocity = std::clamp(touch_previous - touch_current, -kMaxListVelocity, kMaxListVelocity);
    touch_previous = touch_current;
    has_previous = true;
  } else {
    has_previous = false;
    velocity *= inertia;
    if (std::abs(velocity) < kListStopVelocity) velocity = 0;
  }
  if (max_shift <= 0) {
    shift = 0;
    return;
  }
  shift = std::clamp(shift - velocity, -max_shift, 0.0);
}

void list_scroll::jump_to(double part) {
  velocity = 0;
  shift = max_shift > 0 ? -std::clamp(part, 0.0, 1.0) * max_shift : 0;
}

double list_scroll::part() const { return max_shift > 0 ? std::abs(shift) / max_shift : 0; }

}  // namespace br::menus
