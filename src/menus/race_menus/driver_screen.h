#pragma once
// The driver screen (rm_skin_change): the money counters, the window frame, BACK (not while
// the garage's hint is due), APPLY, the title, the driver grid and, on the right, the chosen
// driver standing and looping its place clips.
#include <string>

#include "platform/anim/skeleton_player.h"
#include "platform/engine/engine.h"
#include "ui/ui_elements.h"

namespace br::menus {

/// Scale of the preview figure.
inline constexpr double kPreviewScale = 0.8066152;

/// The clip the preview plays after `clip`: first_place, idle, third_place, first_place...
const char* next_preview_clip(std::string_view clip);

/// The preview figure of temp_selected_skin, over its shadow.
class driver_preview_figure : public ui::castomize_decoration {
  BR_ENTITY_TYPE(driver_preview_figure, ui::castomize_decoration)
  /// The skeleton shown (a name of drivers_profile_arr; empty until the first step).
  std::string shown;
  anim::SkeletonPlayer figure;

  void on_step() override;
  void on_draw() override;
};

/// Builds the driver screen in its order (the builder's custom event 4).
void build_driver_screen();

/// APPLY: the candidate becomes the driver, the garage's hint is done; saved; to the garage.
void apply_driver();

}  // namespace br::menus
