#pragma once
// main_menu_account: the profile window over the main menu. It shows the player's driver, the
// nickname (a tap asks for a new one through the platform's text prompt), three award tiles
// (championship place, cup score with its league emblem, racer title) and a list of seven
// statistics that a finger drags up and down. It changes nothing but the nickname.
#include <string>
#include <vector>

#include "platform/anim/skeleton_player.h"
#include "platform/engine/engine.h"
#include "ui/touch_pool.h"
#include "ui/ui_elements.h"

namespace br::menus {

class main_menu_account : public ui::mtObj {
  BR_ENTITY_TYPE(main_menu_account, ui::mtObj)
  ui::window_elements elements;
  /// The statistics list's offset, from -shift_draw_statistic_max to 0, and its reach.
  double shift_draw_statistic = 0;
  double shift_draw_statistic_max = 0;
  /// A finger drags the list, and its last y.
  bool now_pressed = false;
  double pressed_y = 0;
  /// The list's field images (their rest positions) and texts, in creation order.
  struct stat_field {
    double x = 0, y = 0;
  };
  std::vector<stat_field> background_fields_list;
  std::vector<engine::Handle<ui::text_drawer>> text_fields_list;
  std::vector<double> text_rest_y;
  /// The nickname's text and the id of the prompt asking for a new one (-1 none).
  engine::Handle<ui::text_drawer> nickname_text;
  int nickname_prompt_id = -1;
  /// The driver figure.
  anim::SkeletonPlayer figure;

  /// Takes a prompt answer {id, status, result}: a new nickname when it is this window's
  /// prompt, entered, and something is left once cleaned (saved).
  void take_nickname_answer(const nlohmann::json& answer);

  bool hit_test(double px, double py) const override;
  void on_create() override;
  void on_user_event(int n) override;
  void on_step() override;
  void on_draw() override;
  void on_destroy() override;
  void on_mt_press() override;
  void on_mt_global_release() override;

 private:
  void nickname_event();
  void award_tiles_event();
  void statistics_event();
};

/// Opens the profile window at (x, y) of the scene at that depth.
void create_profile_window(double x, double y, double depth);

}  // namespace br::menus
