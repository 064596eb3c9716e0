#pragma once
// The advertising controller: one banner at the top centre of the display in the race scene,
// framed by a glowing border the game draws; interstitials on request with a 30-second
// cool-down and a one-shot callback; the SDK's reports turned into advert counters. The
// rewarded video starts through show_reward; the screen that offered it grants the reward.
#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/gfx/types.h"
#include "runtime/controllers.h"

namespace br::services {

/// The advertising SDK's application keys (9 hexadecimal digits; not secrets).
inline constexpr const char* kAdvertKeyIos = "5a1c0e9b7";
inline constexpr const char* kAdvertKeyAndroid = "3f82d6c41";
/// Colour of the banner's frame.
inline constexpr gfx::Colour kBannerFrameColour{233, 255, 166, 255};

class advert_mediation : public runtime::mediation {
  BR_ENTITY_TYPE(advert_mediation, runtime::mediation)

  enum Event { kBannerHide = 0, kBannerShow = 1, kInterstitialRequest = 10, kRewardRequest = 11 };
  enum Timer { kAddBanner = 1, kPlaceBanner = 3, kRemoveBanner = 4, kLoadInterstitial = 5, kCoolDown = 10 };

  bool time_inter = true;  ///< the interstitial cool-down is over
  /// "sta" of the last interstitial load report; false (none) after a shown one closed.
  nlohmann::json int_load = false;
  engine::Handle<engine::Entity> cb_obj;  ///< the next interstitial's callback entity
  int cb_ev = -1;                         ///< its custom event; -1 none
  double b_width = 0;                     ///< banner size, display pixels
  double b_height = 0;
  double xx_pad = 0;  ///< banner's top-left corner, display pixels
  double yy_pad = 0;
  long long banner_show_time_counter = 0;  ///< frames of banner display this run
  long long banner_show_minutes = 0;       ///< whole minutes of banner display reported

  /// True when an interstitial may show now: adverts on, cool-down over, one loaded.
  bool interstitial_ready() const;
  /// True while a loaded interstitial waits (int_load is 1).
  bool interstitial_loaded() const;
  /// Forgets the callback of the next interstitial.
  void clear_callback();
  /// Places and shows the banner for that scene (the race scene only, no results window open).
  void set_banner_position(const std::string& scene);

  void on_create() override;
  void on_alarm(int index) override;
  void on_step() override;
  void on_user_event(int n) override;
  void on_async_social(const nlohmann::json& report) override;
  void on_scene_start() override;
  void on_scene_end() override;
  void on_draw_gui_end() override;

 private:
  void run_callback();
  void draw_banner();
};

/// The 21 vertices of the banner's frame (a triangle strip) around a banner of w × h display
/// pixels at (x, y): a solid border, then a soft band fading to alpha 0.2 with cut corners.
std::array<gfx::Vertex, 21> banner_frame_vertices(double x, double y, double w, double h);

/// Starts a rewarded video: counts it, asks the SDK and locks touch for 0.6 seconds. Callers
/// check that a video is ready.
void show_reward();

/// The one advertising controller, or null before start-up made it.
advert_mediation* mediation_controller();

}  // namespace br::services
