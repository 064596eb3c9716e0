/*
 * Keeps the prize chest's clock and draws its contents. Times are in days, and the start lives in
 * the progress map, so it lasts between runs.
 */
#include "menus/windows/chest/chest_rules.h"

#include <array>
#include <cmath>

#include "menus/main_menu/chest_button.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"

namespace br::menus {

double chest_timer_start(double now) {
  const double start = runtime::progress_number("chest_timer_set_in", now);
  // A NaN or infinite start fails this test just as a future one does, and is replaced by now.
  if (std::isfinite(start) && start <= now) return start;
  log::line("chest: the chest was set at " + br::to_text(start) + ", after now; its wait starts now");
  runtime::runtime_state().gameProgress["chest_timer_set_in"] = now;
  runtime::save_setting();
  return now;
}

// Asking for the opening time can write the save, since chest_timer_start may replace the start. A
// start at day 100.5 plus three hours, 0.125 days, opens at 100.625.
double chest_open_in(double now) { return chest_timer_start(now) + kChestWaitDays; }

chest_contents draw_chest_contents(engine::Random& random) {
  static constexpr std::array<int, 4> kCoins{500, 1000, 1500, 2000};
  constexpr int kFewestDiamonds = 3, kMostDiamonds = 7;
  chest_contents out;
  out.coins = kCoins[random.index(kCoins.size())];
  out.diamonds = static_cast<int>(random.irandom_range(kFewestDiamonds, kMostDiamonds));
  return out;
}

}  // namespace br::menus
