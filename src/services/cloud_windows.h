#pragma once
// The two windows of the cloud copy, drawn on the screen layer: the old-save dialog, which
// lets the player keep this device's progress (overwriting the cloud copy) or take the cloud
// copy, and the plaque that slides in after a cloud save the player asked for.
#include "platform/engine/engine.h"
#include "ui/text_drawer.h"
#include "ui/ui_elements.h"

namespace br::services {

class old_save_exists_window : public engine::Entity {
  BR_ENTITY_TYPE(old_save_exists_window, engine::Entity)
  static constexpr double kDepth = -400;

  ui::window_elements elements;
  engine::Handle<ui::castomize_button> cancel_button;
  engine::Handle<ui::castomize_button> download_button;

  /// This device's progress wins: it overwrites the cloud copy.
  void cancel();
  /// The cloud copy wins: it becomes the progress and the scene starts again.
  void download();

  void on_create() override;
  void on_destroy() override;
  void on_scene_end() override;
  void on_draw_gui() override;
};

class cloud_save_notification : public engine::Entity {
  BR_ENTITY_TYPE(cloud_save_notification, engine::Entity)
  static constexpr double kDepth = -2000;

  engine::Handle<ui::text_drawer> text;

  void on_create() override;
  void on_destroy() override;
  void on_draw_gui() override;
};

}  // namespace br::services
