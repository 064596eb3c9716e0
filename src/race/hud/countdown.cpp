/*
 * Turns the frames left into a picture index, rounding up: 181 gives 3, 180 gives 2.
 */
#include "race/hud/countdown.h"

#include <cmath>

namespace br::race {

std::optional<int> countdown_frame(double countdown) {
  // Written as a negation so that NaN also gives none.
  if (!(countdown > 0)) return std::nullopt;
  return static_cast<int>(std::ceil(countdown / 60)) - 1;
}

}  // namespace br::race
