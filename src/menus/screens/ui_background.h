#pragma once
// UI_background: the picture behind a menu screen. The garage and the driver screen show a
// picture file drawn for the widest view and never scaled; every other menu the built-in
// background, scaled up to cover a view larger than it was drawn for.
#include "platform/engine/engine.h"
#include "platform/gfx/types.h"

namespace br::menus {

/// The view the built-in background covers unscaled, scene pixels.
inline constexpr double kBackgroundPlainWidth = 1440;
inline constexpr double kBackgroundPlainHeight = 800;

/// Scale of the built-in background of image_w × image_h on a view of view_w × view_h: 1 up
/// to 1440 × 800, else the scale that covers the view.
double background_scale(double view_w, double view_h, double image_w, double image_h);

class UI_background : public engine::Entity {
  BR_ENTITY_TYPE(UI_background, engine::Entity)
  gfx::ImageId sprite_index = 0;
  /// The image was loaded from a picture file and goes with the background.
  bool is_loaded_sprite = false;

  void on_create() override;
  void on_destroy() override;
  void on_scene_end() override;
  void on_draw() override;
};

/// Creates the background of the current scene at its centre, behind the screen.
void create_ui_background();

}  // namespace br::menus
