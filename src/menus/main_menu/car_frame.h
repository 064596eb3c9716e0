#pragma once
// The main menu's framed car picture: a picture file drawn for the widest view, shown through
// the sky mask inside the main menu's frame. Both the frame and the mask stretch with the
// view; the picture is centred and never scaled. The picture goes through a render target of
// the frame's size, which may be lost: it is then built again and shows from the next frame.
#include "platform/engine/engine.h"
#include "platform/gfx/types.h"

namespace br::menus {

class main_menu_car_frame : public engine::Entity {
  BR_ENTITY_TYPE(main_menu_car_frame, engine::Entity)
  gfx::ImageId frame_image = 0;
  gfx::ImageId mask_image = 0;
  /// The loaded car picture.
  gfx::ImageId car_picture = 0;
  /// The masked picture; 0 until the first draw builds it.
  gfx::TargetId surface = 0;
  /// Stretched size: the design frame plus the view's extra width and height.
  double frame_width = 1024;
  double frame_height = 575;

  /// Makes the target and draws the masked picture into it.
  void build_surface();

  void on_create() override;
  void on_destroy() override;
  void on_scene_end() override;
  void on_draw() override;
};

/// The framed car picture at the view's top-left corner at that depth.
engine::Handle<main_menu_car_frame> create_main_menu_car_frame(double depth);

}  // namespace br::menus
