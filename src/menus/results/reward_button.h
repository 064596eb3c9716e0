#pragma once
// The x2 and x3 buttons of the results windows: a tap starts a rewarded video when one is
// ready (the desktop build pays at once), and that video's "congrat" report pays the window's
// bonus once. Reward reports go to every button that exists; a button pays only for the video
// it started itself (runtime/rewarded_video.h).
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "ui/ui_elements.h"

namespace br::menus {

class reward_button : public ui::castomize_button {
  BR_ENTITY_TYPE(reward_button, ui::castomize_button)

  /// True once the bonus was paid: the button is greyed and does nothing more.
  bool reward_viewed = false;
  /// The window's bonus, run once by reward_watched_handler.
  std::function<void()> grant;

  /// The tap: with a video ready, show it (the desktop build pays at once instead).
  void released();
  /// A platform report: the "reward" ones are logged and a "congrat" for this button's video pays.
  void reward_report(const nlohmann::json& report);
  /// Pays the bonus unless it was paid already.
  void reward_watched_handler();

  /// Greyed while paid or while no video is ready.
  bool greyed() const;
  void draw_reward_button();
};

/// A reward button in the screen layer with the video image `image` and the amount label
/// `amount` at its lower right.
engine::Handle<reward_button> create_reward_button(double x, double y, double depth, const char* image,
                                                   const std::string& amount, std::function<void()> grant);

}  // namespace br::menus
