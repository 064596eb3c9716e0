#pragma once
// pause_window: the race's pause menu (continue, close, exit, retry, volume) over a dimming
// blocker, opened by the pause button with the physics and all sounds paused. While it is open
// the low-fuel alarm stays silent and the advert banner hidden. The volume window opened from it
// is smaller: while it is open the pause window's panel, buttons and title are not drawn, so
// they do not show around it.
//
// The pause button's action, shared by its release and the back key, opens and closes it; it
// does nothing once the player's race is ending (out-of-fuel window, results hand-over).
#include <vector>

#include "platform/engine/engine.h"
#include "ui/ui_elements.h"

namespace br::race {

class pause_window : public engine::Entity {
  BR_ENTITY_TYPE(pause_window, engine::Entity)
  ui::window_elements elements;

  /// Closes the window and runs the race again (banner back when adverts are on).
  void continue_action();
  /// Leaves the race for the menu it came from.
  void exit_action();
  /// Starts the race again (a championship from its first race, with new rivals).
  void retry_action();
  /// Opens the volume window in front of the volume button.
  void volume_action(double button_depth);

  void on_create() override;
  /// Timer 0: hides the banner again whenever the SDK shows it.
  void on_alarm(int index) override;
  /// 0: the scene restarts; 1: back to the menu (both follow an interstitial).
  void on_user_event(int n) override;
  void on_end_step() override;
  void on_destroy() override;
  void on_draw_gui() override;

 private:
  bool covered_by_volume_window() const;
  std::vector<engine::Handle<engine::Entity>> panel_parts_;  // hidden under the volume window
};

/// The pause button's action (release and back key).
void pause_button_action();

/// The pause button at the top right of the screen layer at `depth`.
engine::Handle<ui::castomize_button> create_pause_button(double depth);

/// True when a live entity of the type of that name exists (types of later screens).
bool entity_of_type_exists(const char* type_name);

}  // namespace br::race
