#pragma once
// The generic dialog: a panel on the screen layer that `get_dialog` fills with its buttons,
// one text and an optional picture for one of four named dialogs ("no_inet", "exit",
// "rate_us", "start_lang"). Its custom event 0 closes it with all its parts; the back key
// closes it while `track_back_key` is set. The parts are placed by index on the 1024 × 575
// layout.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gfx/types.h"
#include "ui/touch_pool.h"

namespace br::ui {

/// The text colour of a dialog's text.
inline constexpr gfx::Colour kDialogTextColour{120, 72, 41, 255};

class generic_dialog;

/// A dialog button: its image, its label image and the action it runs when tapped.
class generic_dialog_button : public mtObj {
  BR_ENTITY_TYPE(generic_dialog_button, mtObj)
  int ind = 0;                ///< index in the button position table
  gfx::ImageId spr = 0;       ///< the label image
  std::function<void()> use;  ///< the action
  void on_create() override;
  void on_mt_release_over() override;
  void on_draw_gui() override;
};

/// A dialog's text: a text image drawn in `col`; the image is also its collision mask.
class generic_dialog_text : public engine::Entity {
  BR_ENTITY_TYPE(generic_dialog_text, engine::Entity)
  int ind = 0;
  gfx::ImageId spr_text = 0;
  gfx::Colour col = kDialogTextColour;
  void on_draw_gui() override;
};

/// A dialog's picture.
class generic_dialog_picture : public engine::Entity {
  BR_ENTITY_TYPE(generic_dialog_picture, engine::Entity)
  int ind = 0;
  gfx::ImageId sprite_index = 0;
  void on_draw_gui() override;
};

class generic_dialog : public mtObj {
  BR_ENTITY_TYPE(generic_dialog, mtObj)
  bool track_back_key = true;          ///< the back key closes the dialog
  engine::Handle<engine::Entity> ist;  ///< an entity the dialog owns
  engine::Handle<engine::Entity> scr;  ///< a screen whose variable "obj" names an entity
  bool toast = true;                   ///< a no-network notice may be shown now
  /// The parts made by get_dialog and the blocker behind them.
  std::vector<engine::Handle<engine::Entity>> parts;

  void on_create() override;
  /// 0: closes the dialog and its parts.
  void on_user_event(int n) override;
  /// Timer 2: the next no-network notice may show.
  void on_alarm(int index) override;
  void on_draw_gui() override;
  void on_destroy() override;
  bool takes_back_key() const override { return track_back_key; }
  void on_back_key() override { event_user(0); }
};

/// Builds the named dialog in `dialog`; another name builds nothing. Returns whether it built.
bool get_dialog(generic_dialog& dialog, std::string_view name);

/// The positions of the parts by index; (0, 0) outside the tables.
std::pair<double, double> get_btn_pos(int index);
std::pair<double, double> get_text_pos(int index);
std::pair<double, double> get_pic_pos(int index);

/// The pre-rendered label or text image of that index (made on first use from the dialog
/// texts); the placeholder for an index without a text or without a renderer.
gfx::ImageId dialog_text_image(int index);
/// The text behind an index of dialog_text_image ("" for none).
std::string dialog_text(int index);

}  // namespace br::ui
