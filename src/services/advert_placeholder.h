#pragma once
// The stand-in SDK's placeholder adverts, drawn by the game in the screen layer: a banner
// picture where the SDK puts its banner, and a card over the whole screen while an
// interstitial or a rewarded video "plays", with a countdown and a close button. The card
// takes every touch and the back key while it is up, as an advert does, and for a moment after
// it closes: a child's second tap on the close button must not reach the game beneath.
#include "platform/gfx/renderer.h"
#include "ui/text_drawer.h"
#include "ui/touch_pool.h"

namespace br::services {

/// The card: made while the stand-in SDK shows an interstitial or a video, gone with it.
class advert_placeholder_card : public ui::mtObj {
  BR_ENTITY_TYPE(advert_placeholder_card, ui::mtObj)

  /// Frontmost of everything: the card covers the game.
  static constexpr double kDepth = -1e7;
  /// The close button's centre from the top-right corner, and its touch radius, pixels.
  static constexpr double kCloseInset = 62;
  static constexpr double kCloseRadius = 52;
  /// How long the closed card still takes the touches meant for it, seconds.
  static constexpr double kCloseGuardSeconds = 0.5;

  /// The seconds left on the countdown shown (0 once it ran out).
  int seconds_left = -1;
  /// The countdown's digits.
  engine::Handle<ui::text_drawer> countdown_text;

  /// Frames left of the guard after the advert ended; -1 while it shows.
  long long guard_frames = -1;

  /// True while the advert shows (not during the guard after it).
  bool showing() const;
  /// True when the close button is up: an interstitial at once, a video after its countdown.
  bool can_close() const;
  bool hit_test(double px, double py) const override;
  std::optional<ui::TouchArea> touch_area() const override;
  /// The back key does nothing under the card: a video or an interstitial is not left that way.
  bool holds_back_key() const override { return true; }
  void on_create() override;
  void on_step() override;
  void on_destroy() override;
  void on_scene_end() override;
  void on_mt_release_over() override;
  void on_draw_gui() override;
};

/// Makes the card when the stand-in SDK shows one and none is up (run every frame).
void keep_placeholder_card(engine::Runtime& rt);
/// Draws the placeholder banner picture over the banner's rectangle (display pixels).
void draw_placeholder_banner(gfx::Renderer& r, double x, double y, double w, double h);

}  // namespace br::services
