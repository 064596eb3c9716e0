/*
 * Connects the race's end hook to open_final_window, passing the event on and dropping the handle.
 */
#include "menus/results/install_results.h"

#include "menus/results/final_window.h"
#include "race/scene/race_state.h"

namespace br::menus {

void install_results_window() {
  race::race_state().hooks.open_final_window = [](int custom_event) { open_final_window(custom_event); };
}

}  // namespace br::menus
