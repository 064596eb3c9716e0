#pragma once
// Plugs the race world into the runtime's start-up: the car data read at start-up are checked
// by the race's own rules, and terrain_room sets up a race. Called once before boot().
namespace br::race {

void install();

}  // namespace br::race
