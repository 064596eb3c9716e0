#pragma once
// The prize chest's rules apart from any window: when the wait started (a start the device
// clock has not reached yet counts as now), when the chest opens, and what it holds.
#include "platform/engine/random.h"

namespace br::menus {

/// What one chest holds, drawn when its window opens.
struct chest_contents {
  int coins = 0;     ///< 500, 1000, 1500 or 2000
  int diamonds = 0;  ///< 3 to 7
};

/// chest_timer_set_in of the progress map, in days since 1970. A start later than `now` (the
/// clock was set back) would put the opening days away: it becomes `now`, and is saved so.
double chest_timer_start(double now);

/// When the chest opens: the start plus the 3-hour wait.
double chest_open_in(double now);

/// The chest is ready strictly after its opening time.
inline bool chest_ready(double open_in, double now) { return now > open_in; }

/// Draws a chest's contents, each amount equally likely.
chest_contents draw_chest_contents(engine::Random& random);

}  // namespace br::menus
