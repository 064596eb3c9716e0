#pragma once
// The main menu's prize-chest button: it opens 3 hours after chest_timer_set_in, shows the
// time left on its clock plate, and while it waits carries a video button that moves the
// opening 30 minutes sooner for each video watched.
#include <string>

#include "platform/engine/engine.h"
#include "ui/ui_elements.h"

namespace br::menus {

/// The wait after the chest was last set, and what one video takes off it, in days.
inline constexpr double kChestWaitDays = 3.0 / 24;
inline constexpr double kVideoShortcutDays = 30.0 / (24 * 60);

class open_now_button;

class chest_button : public ui::castomize_button {
  BR_ENTITY_TYPE(chest_button, ui::castomize_button)
  /// When the chest opens: chest_timer_set_in + 3 hours (days since 1970, UTC).
  double open_in = 0;
  /// The chest is ready.
  bool is_available = false;
  /// The video button while the chest waits.
  engine::Handle<open_now_button> reward_btn;

  /// Reads open_in and is_available from the progress map and the clock.
  void recompute();
  /// The time left as "hh:mm:ss"; "00:00:00" once the chest is ready, which also ends the
  /// video button. Runs at every draw.
  std::string get_string_time();
  /// Makes the video button 50 right of and 35 above the chest, just in front of it.
  void create_reward_btn();

  void on_create() override;
};

class open_now_button : public ui::castomize_button {
  BR_ENTITY_TYPE(open_now_button, ui::castomize_button)
  engine::Handle<chest_button> chest_btn;
  double start_x = 0;
  double start_y = 0;

  /// A granted video: the chest opens 30 minutes sooner (saved).
  void reward_watched_handler();

  void on_create() override;
};

/// The chest button at (x, y) of the scene.
engine::Handle<chest_button> create_chest_button(double x, double y);

}  // namespace br::menus
