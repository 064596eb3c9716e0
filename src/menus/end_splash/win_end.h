#pragma once
// win_end: the end splash. It plays its animation, stops on frame 38, shows an interstitial
// when one may show (with a 5-second fallback), then goes on to the main menu with the
// cross-fade and the image purge; it frees itself when its animation ends.
#include <functional>
#include <memory>
#include <string>

#include "platform/anim/skeleton_player.h"
#include "platform/engine/engine.h"

namespace br::menus {

/// The advertising controller's side of the splash. Empty hooks: the race's interstitial
/// hooks and the adverts service answer.
struct EndSplashHooks {
  /// The cool-down between interstitials is over.
  std::function<bool()> interstitial_time;
  /// An interstitial is loaded.
  std::function<bool()> interstitial_loaded;
  /// Asks for an interstitial to be loaded in that many seconds.
  std::function<void(double seconds)> load_interstitial_in;
  /// Forgets the interstitial callback (cb_obj, cb_ev).
  std::function<void()> clear_interstitial_callback;
};
struct EndSplashState {
  EndSplashHooks hooks;
};
EndSplashState& end_splash_state();

/// The splash's stop frame and the interstitial fallback.
inline constexpr double kWinEndStopFrame = 38;
inline constexpr double kWinEndFallbackSeconds = 5;
inline constexpr const char* kWinEndAnimation = "UI/win_end/zastavka.json";

class win_end : public engine::Entity {
  BR_ENTITY_TYPE(win_end, engine::Entity)
  bool ps = false;  ///< the animation has reached its stop frame
  std::string rm;   ///< the scene that follows
  anim::SkeletonPlayer animation;
  bool has_animation = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  /// 1: leave for `rm`.
  void on_user_event(int n) override;
  void on_destroy() override;
  void on_draw_gui() override;

 private:
  bool leaving_ = false;
};

}  // namespace br::menus
