#pragma once
// Connects the subsystems to each other through the runtime's hooks, once, before boot():
// later subsystems plug their controllers and screens into the earlier ones they build on.
#include "menus/results/install_results.h"
#include "race/scene/install.h"
#include "runtime/locale_install.h"
#include "ui/install.h"

namespace br {

inline void install_subsystems() {
  runtime::install_locale();
  ui::install();
  race::install();
  menus::install_results_window();
}

}  // namespace br
