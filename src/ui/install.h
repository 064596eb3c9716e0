#pragma once
// Plugs the UI toolkit into the runtime's start-up: the touch pool becomes the game's mtPool
// controller and the back key reaches the exit prompt first. Called once before boot().
namespace br::ui {

void install();

}  // namespace br::ui
