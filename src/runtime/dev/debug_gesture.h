#pragma once
// debug_gesture_activator: the hidden debug tool that sets the diamond balance. Sixteen taps on
// the screen's quarters in the set order, each within half a second of the last, open a
// password prompt; the right password opens a number prompt whose answer becomes the balance.
// It hears every finger that goes down anywhere (buttons' taps too), but nothing while touch
// input is off. Without a password set (see debug_mode_settings.h) the prompts never open.
#include <string>

#include "runtime/controllers.h"

namespace br::runtime {

class debug_gesture_activator : public persistent_controller {
  BR_ENTITY_TYPE(debug_gesture_activator, persistent_controller)
  std::string combination;    ///< 16 quarters: 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right
  std::string password_hash;  ///< the set password's hash; empty: the mode never opens
  int combination_size = 0;
  int entered_combinations = 0;
  int clear_combination_timer = 30;  ///< frames a matching tap keeps the count
  int input_password_id = 0;         ///< open password prompt (0: none)
  int input_diamonds_id = 0;         ///< open number prompt (0: none)

  void on_create() override;
  /// Reads this frame's new fingers.
  void on_begin_step() override;
  /// Timer 0: the count falls back to 0.
  void on_alarm(int index) override;
  void on_async_dialog(const nlohmann::json& report) override;

  /// One press at a screen-layer point.
  void tap(double x, double y);
};

/// The quarter of the screen layer a point lies in (a middle line counts right or lower).
int screen_quarter(double x, double y, double view_width, double view_height);

}  // namespace br::runtime
