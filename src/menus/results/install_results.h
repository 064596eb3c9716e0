#pragma once
// Puts the results windows on the race's hand-over: a race's end opens the real window.

namespace br::menus {

/// Installs the results window on the race's hooks (once per session, before boot).
void install_results_window();

}  // namespace br::menus
