#pragma once
// main_menu_settings: the settings window over the main menu. It opens the volume window, goes
// to the language screen, holds the cloud button and links to the terms-of-use and privacy
// pages (online only). Its close action, also the back key's, closes an open volume window
// first and the settings window only when none is open.
#include "menus/windows/settings/cloud_button.h"
#include "platform/engine/engine.h"
#include "platform/gfx/types.h"
#include "ui/ui_elements.h"

namespace br::menus {

class main_menu_settings : public engine::Entity {
  BR_ENTITY_TYPE(main_menu_settings, engine::Entity)
  ui::window_elements elements;
  /// The window's cloud button (cloud_storage_btn).
  engine::Handle<menus::cloud_storage_btn> cloud_button;
  gfx::ImageId window_image = 0;

  /// Closes the volume window when one is open, else this window.
  void close_action();
  /// Opens the volume window in front of this one.
  void open_volume();

  void on_create() override;
  void on_destroy() override;
  void on_draw() override;
};

/// Opens the settings window at (x, y) of the scene at that depth.
void create_settings_window(double x, double y, double depth);

}  // namespace br::menus
