#pragma once
// Plugs the menus into the runtime's start-up: every scene's screen comes from the screen
// builder, which also hears the back key, the money functions refresh the counters, and a
// race's end opens the results window.
// Called once before boot().
namespace br::menus {

void install();

}  // namespace br::menus
