#pragma once
// open_chest_window: the prize chest opened over the main menu. The chest plays its opening,
// then the diamonds and coins it holds fade in, then CLAIM, the only way out, which pays them
// and starts the next 3-hour wait. Should the opening never report its end (no animation, a
// broken file), the contents come all the same a few seconds later.
#include <vector>

#include "platform/anim/skeleton_player.h"
#include "platform/engine/engine.h"
#include "platform/gfx/types.h"
#include "ui/ui_elements.h"

namespace br::menus {

/// Longest wait for the opening animation before the contents show anyway, seconds.
inline constexpr double kChestOpeningFallbackSeconds = 3;

class open_chest_window : public engine::Entity {
  BR_ENTITY_TYPE(open_chest_window, engine::Entity)
  ui::window_elements elements;
  /// The chest figure ("open", then "idle_open").
  anim::SkeletonPlayer chest;
  /// The contents have been shown (show_elements ran).
  bool elements_shown = false;
  /// Frames since the window opened (the fallback counts them).
  int frames_open = 0;
  /// Frames since show_elements ran: the fields fade in over 0.7 seconds, then CLAIM does.
  int frames_shown = 0;
  std::vector<engine::Handle<ui::castomize_decoration>> fields;
  engine::Handle<ui::castomize_button> claim;
  gfx::ImageId window_image = 0;

  /// Pays the contents, restarts the wait from now and gives the chest button its video
  /// button again; saves.
  void claim_reward();
  /// The two reward fields, and 0.7 seconds later CLAIM; runs once.
  void show_elements();

  void on_create() override;
  void on_step() override;
  void on_destroy() override;
  void on_draw() override;
};

/// Opens the chest window at (x, y) of the scene at that depth.
void create_chest_window(double x, double y, double depth);

}  // namespace br::menus
