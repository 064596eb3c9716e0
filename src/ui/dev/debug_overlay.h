#pragma once
// The desktop flavour's debug overlay (D): what a developer looks at when a screen runs slow
// or grows heavy: the frame time and rate, the update and draw time, the steps per drawn
// frame, the draw calls, the entities and the texture memory, in a dark panel at the top-left
// corner, its letters the same size in window pixels whatever the window's size.
#include <string>
#include <vector>

namespace br::ui {

/// Letters stand at least this many window pixels tall, more in a large window.
inline constexpr double kOverlayMinLetterPx = 16;
/// In a tall window they take this share of its height.
inline constexpr double kOverlayLetterShareOfWindow = 1.0 / 40;

/// The overlay's lines now, from the platform's frame times, the runtime and the renderer.
std::vector<std::string> debug_overlay_lines();
/// Letter height in screen-layer units for a screen layer `layer_height` tall shown in a
/// window `window_height` pixels tall.
double debug_overlay_letter_height(double layer_height, double window_height);
/// Draws the overlay on the screen layer.
void draw_debug_overlay();

}  // namespace br::ui
