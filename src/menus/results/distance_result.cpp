// The distance race result: the coins with their x2 bonus, the distance and the record.
#include "menus/results/final_window.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "locale/get_text.h"
#include "menus/results/results_state.h"
#include "menus/results/results_window_support.h"
#include "menus/results/reward_button.h"
#include "platform/app/platform.h"
#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "race/scene/race_state.h"
#include "runtime/money.h"
#include "runtime/progress_map.h"
#include "runtime/scene_change.h"

namespace br::menus {

using namespace results_detail;

// Saves the run and fills the window with its labels and buttons. The kind is set first because
// centre_x and centre_y, used for the layout below, depend on it.
void final_window::distance_result() {
  window_type = kDistanceResult;
  // Whole metres, or 0 without a player car: a run of 1234.8 is counted, compared and shown as
  // 1234.
  const double meters = player_car() ? std::floor(player_car()->meters) : 0;
  // Saving comes before the labels, so the record already includes this run: with 900 stored and
  // 1200 driven, both lines read 1200.
  const double record = apply_distance_result(meters, static_cast<int>(rs().paralax_style));
  const double cx = centre_x(), cy = centre_y();
  make_title(locale::get_text(location_name_key(rs().paralax_style)), centre_x(), cy - 160);

  make_text(locale::get_text("coins_CAPS"), cx - 150, cy - 105, 27, 1, true, 230);
  money_text = make_text(whole(rs().earnings_coins), cx - 130, cy - 50, 34, 0, true);
  // The order inside the handler matters. With 120 coins it pays 120 more and then sets the
  // counter to 240; doubling first would pay 240.
  reward = create_reward_button(cx - 150, cy + 45, depth - 10, "spr_x2_btn", whole(rs().earnings_coins * 2), [this] {
    runtime::add_coins(rs().earnings_coins);
    rs().earnings_coins *= 2;
    if (ui::text_drawer* t = money_text.get()) ui::refresh_text(*t, whole(rs().earnings_coins));
    runtime::save_setting();  // a paid video must not wait for a later save
  });
  elements.add_element(reward);

  make_text(locale::get_text("distance_CAPS"), cx + 150, cy - 105, 27, 1, true, 230);
  make_text(whole(meters) + " m", cx + 130, cy - 50, 34, 0, true);
  make_text(locale::get_text("personal_record_CAPS"), cx + 150, cy + 5, arabic() ? 22 : 27, 1, true, 250);
  make_text(whole(record) + " m", cx + 130, cy + 55, 34, 0, true);

  add_bottom_button(cx - 170, cy + 195, "spr_close_volume_settings", 0, "restart_CAPS", &final_window::restart_pressed);
  add_bottom_button(cx + 170, cy + 195, "spr_close_volume_settings", 1, "next_CAPS", &final_window::next_pressed);
}

// Draws the pictures only, since the labels are visible texts that draw themselves. The offsets
// pair with those in distance_result: the coin at cx - 160 belongs to the amount at cx - 130, so
// move them together.
void final_window::draw_distance() const {
  gfx::Renderer* r = app::renderer();
  const double cx = centre_x(), cy = centre_y(), a = image_alpha;
  r->draw_image_ext(r->image("spr_final_window"), 0, cx, cy, 1, 1, 0, gfx::c_white, a);
  r->draw_image_ext(r->image("spr_coin_menu"), 0, cx - 160, cy - 50, 0.8, 0.8, 0, gfx::c_white, a);
  r->draw_image_ext(r->image("spr_results_distance"), 0, cx + 100, cy - 52, 0.8, 0.8, 0, gfx::c_white, a);
  r->draw_image_ext(r->image("spr_results_cup"), 0, cx + 100, cy + 53, 0.8, 0.8, 0, gfx::c_white, a);
  draw_title_flags();
}

void final_window::finish_distance_next() { runtime::room_goto_ext("rm_distance_race_menu"); }

}  // namespace br::menus
