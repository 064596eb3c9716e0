#pragma once
// The window frame of the garage and the driver screen: the menu background over the whole
// view with the frame's opening cut out of it, so the scene's own background picture shows
// through the opening, and the frame drawn over the cut. All of it is drawn once into a
// render target of the view's size when the frame is made, and again at the first draw after
// the target has been lost (that frame shows nothing of it).
#include "platform/engine/engine.h"
#include "platform/gfx/types.h"
#include "ui/ui_elements.h"

namespace br::menus {

/// Frames of the frame picture: the art, and the opening's mask (opaque where it is open).
inline constexpr int kFrameArt = 0;
inline constexpr int kFrameOpening = 1;

class menu_window_frame : public ui::castomize_decoration {
  BR_ENTITY_TYPE(menu_window_frame, ui::castomize_decoration)
  /// The view-sized picture of the background with its cut and the frame (0: none yet).
  gfx::TargetId surface = 0;
  gfx::ImageId background = 0;
  double frame_width = 1024;  ///< the view's size when made
  double frame_height = 575;

  void on_create() override;
  void on_draw() override;
  void on_destroy() override;

  /// Draws the background, the cut and the frame into a new target.
  void build_surface();
};

/// The window frame at the view's top-left corner at that depth.
engine::Handle<menu_window_frame> create_window_frame(double depth);

}  // namespace br::menus
