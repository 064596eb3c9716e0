/*
 * Moves the road by subtracting one velocity per step, whether it came from a finger, inertia or a
 * glide.
 */
#include "menus/championship_map/map_scroll.h"

#include <algorithm>
#include <cmath>

namespace br::menus {

double map_max_shift_x(double segment_pitch, double extra_width) {
  return std::max(0.0, (kMapSegments - 1) * segment_pitch - extra_width - kMapRightReservePx);
}

double map_glide_velocity(double distance) {
  // Inverts the geometric sum of 36 decaying frames: 100 px starts at about 7.55. Since step
  // decays before moving, 36 frames cover 93 %.
  const double share_per_frame = (1 - kMapInertia) / (1 - std::pow(kMapInertia, kMapGlideFrames));
  return std::abs(distance) * share_per_frame * (distance < 0 ? -1 : 1);
}

void map_scroll::clamp() { shift_x = std::clamp(shift_x, -std::max(0.0, max_shift_x), 0.0); }

void map_scroll::step(double finger_x) {
  if (left_pressed) {
    touchX_current = finger_x;
    if (touchX_previous)
      velocity = std::clamp(*touchX_previous - touchX_current, -kMapMaxVelocityPx, kMapMaxVelocityPx);
    touchX_previous = touchX_current;
  } else {
    // Keeps the next drag from measuring against this one's last position.
    touchX_previous.reset();
    velocity *= kMapInertia;
    if (std::abs(velocity) < kMapStopVelocityPx) velocity = 0;
  }
  shift_x -= velocity;
  clamp();
}

}  // namespace br::menus
