#pragma once
// The free-upgrade dialog for_free_window: opened by the card that carries the offer, in the
// middle of the screen layer over a dimming blocker. It offers the next level for coins (only
// when the coins sufficed at opening) and for one rewarded video; the video pays only for a
// video this dialog started, once.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "ui/ui_elements.h"

namespace br::menus {

class frame_upgrade;

class for_free_window : public engine::Entity {
  BR_ENTITY_TYPE(for_free_window, engine::Entity)

  engine::Handle<frame_upgrade> upgrade_btn_id;  ///< the card that opened it
  int detail_type = 0;
  std::string price_string;
  std::string level_text;  ///< the level followed by "/20"
  gfx::ImageId panel = 0;
  ui::window_elements elements;
  engine::Handle<ui::castomize_button> video_button;

  /// Builds the dialog after the card has set the fields above.
  void init();
  /// The video button's tap: with a video ready, show it (the desktop build pays at once).
  void video_tapped();
  /// A platform report: the "reward" ones are logged; a "congrat" for this dialog's video pays.
  void reward_report(const nlohmann::json& report);
  /// The free upgrade, then the dialog closes.
  void grant();

  void on_create() override;
  void on_destroy() override;
  void on_scene_end() override;
  void on_draw_gui() override;

 private:
  void add_coin_button(double x, double y);
  void add_video_button(double x, double y);
};

/// Opens the dialog for the card.
engine::Handle<for_free_window> open_free_upgrade_dialog(frame_upgrade& card);

/// Closes the open dialog; true when one was open (or was closed by this frame's back key), so
/// the screen behind leaves that back-key press alone.
bool close_free_upgrade_dialog();

}  // namespace br::menus
