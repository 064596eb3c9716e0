#pragma once
// Fitting each scene's view to the display: the scene stays whole and centred, and the wider
// dimension of the display shows more around it.
namespace br::runtime {

/// A view fitted around a scene, in scene pixels.
struct FittedView {
  double width = 0;    ///< never smaller than the scene's width
  double height = 0;   ///< never smaller than the scene's height
  double delta_w = 0;  ///< left edge (0 or negative)
  double delta_h = 0;  ///< top edge (0 or negative)
};

/// The view of a scene of scene_w × scene_h on a display of display_w × display_h.
FittedView fit_view(double display_w, double display_h, double scene_w, double scene_h);

/// Fits the current scene's view to the display (the window on desktop), sets the view globals
/// (view_delta_w, view_delta_h, view_width, view_height, view_right, view_bottom) and gives the
/// renderer its camera and screen-layer size.
void setup_view();

/// An empty operation kept for callers of the older start-up.
inline void setup_view_start() {}

}  // namespace br::runtime
