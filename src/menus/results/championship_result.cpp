// The championship race result: the live standings of the tournament, the progress road, the
// coins with their x2 bonus and NEXT RACE / RESULTS.
#include "menus/results/final_window.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "locale/get_text.h"
#include "locale/nickname.h"
#include "menus/results/results_state.h"
#include "menus/results/results_window_support.h"
#include "menus/results/reward_button.h"
#include "platform/app/platform.h"
#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "race/scene/race_state.h"
#include "race/scene/score_records.h"
#include "race/world/arch.h"
#include "runtime/money.h"
#include "runtime/progress_map.h"
#include "runtime/scene_change.h"

namespace br::menus {

using namespace results_detail;

namespace {

// Championship race result: the progress road's car bases by race, px of the design view, and
// the random spread of each opponent's car around its base.
constexpr double kRoadCarBase[3] = {400, 685, 880};
constexpr int kRoadCarSpread = 50;
// The standings table, from its centre: the columns (place and nickname, three races, total)
// and the four rows, px.
constexpr double kTableY = 215;
constexpr double kTableColumns[5] = {-300, 20, 110, 200, 300};
constexpr double kTableHeadY = -106;
constexpr double kTableRows[4] = {-62, -11, 39, 90};
// A race's column head and its mark share the column pitch (90 px): the head is fitted to
// this width and the mark (20 px at its scale) stands this far right of the head's end.
constexpr double kRaceHeadFit = 62;
constexpr double kRaceMarkHalfWidth = 10, kRaceMarkGap = 2;
constexpr double kRaceMarkMinDx = 36;  // from the column's centre, for a short head
// The place label ("1. ") is right-aligned at the first column and the nickname starts just
// right of it. A rasterised label is the picture of its ink, so its trailing blank takes no
// room there: the nickname leaves that blank itself, about this many letter heights wide.
constexpr double kNicknameGap = 4;
constexpr double kBlankPerLetterHeight = 0.28;
constexpr double kPlaceLetters = 22, kNicknameLetters = 20;

}  // namespace

void final_window::championship_result() {
  window_type = kChampionshipResult;
  auto& st = rs();
  // A new tournament starts with no place: a missing player row must not show the last one.
  if (st.cur_lap_championship <= 0) results_state().touarament_place = 0;
  const int lap = std::clamp(st.cur_lap_championship, 0, 2);
  enemies_arr.clear();
  if (st.tourament_enemies_data_map.is_object())
    for (const auto& [name, record] : st.tourament_enemies_data_map.items()) enemies_arr.push_back(name);
  cars_x_arr.clear();
  for (std::size_t i = 0; i < enemies_arr.size(); ++i)
    cars_x_arr.push_back(kRoadCarBase[lap] +
                         static_cast<double>(runtime().random().irandom_range(-kRoadCarSpread, kRoadCarSpread)));

  double meters = 0;
  race::sp_start* start = runtime().first_of<race::sp_start>();
  if (race::race_car* car = player_car(); car && start) meters = championship_distance(car->x, start->x);
  apply_championship_distance(meters);

  const double cx = centre_x();
  make_title(
      numbered("nth_tournament_CAPS", static_cast<int>(runtime::progress_number("current_tournament_level")) + 1), cx,
      42);
  if (ui::text_drawer* t = title_text.get()) {  // over the race itself: light letters
    t->color_text = gfx::c_white;
    outline_in_ink(*t);
  }
  for (int j = 0; j < 3; ++j) {
    auto head = make_text(numbered("race_no_no_caps", j + 1), cx + kTableColumns[j + 1], kTableY + kTableHeadY, 20, 1,
                          true, kRaceHeadFit, gfx::c_white);
    double half = 0;
    if (const ui::text_drawer* t = head.get()) half = drawn_half_width(*t);
    race_mark_x[static_cast<size_t>(j)] =
        cx + kTableColumns[j + 1] + std::max(kRaceMarkMinDx, half + kRaceMarkGap + kRaceMarkHalfWidth);
  }
  make_text(locale::get_text("general_norm"), cx + kTableColumns[4], kTableY + kTableHeadY, 20, 1, true, 80,
            gfx::c_white);

  add_bottom_button(cx, 535, "spr_next_race_btn", 0, lap >= 2 ? "results_CAPS" : "next_race_CAPS",
                    &final_window::next_race_pressed);

  make_text(locale::get_text("coins_CAPS"), cx - 270, 385, 24, 0, true, 130, gfx::c_white);
  money_text = make_text(whole(st.earnings_coins), cx - 80, 385, 32, 0, true, -1, gfx::c_white);
  reward = create_reward_button(cx + 250, 385, depth - 10, "spr_x2_btn", whole(st.earnings_coins * 2), [this] {
    runtime::add_coins(rs().earnings_coins);
    rs().earnings_coins *= 2;  // the tournament's own coins (clean_earnings_coins) stay the picked-up ones
    if (ui::text_drawer* t = money_text.get()) ui::refresh_text(*t, whole(rs().earnings_coins));
    runtime::save_setting();
  });
  elements.add_element(reward);
}

std::vector<standing_row> final_window::live_standings() const {
  auto rows = standings_order(rs().tourament_data_score_map, player_nickname());
  results_state().touarament_place = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].player) continue;
    results_state().touarament_place = static_cast<int>(i) + 1;
    rs().laps_championship_score = rows[i].points;
  }
  return rows;
}

void final_window::draw_championship() {
  gfx::Renderer* r = app::renderer();
  const double cx = centre_x(), a = image_alpha;
  const double shift = (rs().view_width - 1024) / 2;  // the progress road is laid out on the design view
  r->draw_image_ext(r->image("spr_result_plashka"), 0, cx - 75, 385, 1, 1, 0, gfx::c_white, a);
  r->draw_image_ext(r->image("spr_finsh_table"), 0, cx, kTableY, 1, 1, 0, gfx::c_white, a);
  const auto rows = live_standings();
  for (std::size_t i = 0; i < rows.size() && i < 4; ++i) {
    const standing_row& row = rows[i];
    const gfx::Colour colour = row.player ? kPlayerRow : gfx::c_white;
    const double ry = kTableY + kTableRows[i];
    ui::text_drawer* place = cached_text("place", std::to_string(i + 1) + ". ", kPlaceLetters, 2);
    draw_text_at(place, cx + kTableColumns[0], ry, colour);
    const double blank = place && place->is_text_render ? kBlankPerLetterHeight * kPlaceLetters : 0;
    draw_text_at(cached_text("nick", locale::cut_nickname(row.nickname, rs().locale), kNicknameLetters, 0),
                 cx + kTableColumns[0] + kNicknameGap + blank, ry, colour);
    for (std::size_t j = 0; j < row.places.size() && j < 3; ++j)
      draw_text_at(cached_text("score", score_label(row.places[j]), 22, 1), cx + kTableColumns[j + 1], ry, colour);
    draw_text_at(cached_text("total", std::to_string(row.points), 22, 1), cx + kTableColumns[4], ry, colour);
  }
  r->draw_image_ext(r->image("spr_coin_menu"), 0, cx - 105, 385, 0.75, 0.75, 0, gfx::c_white, a);
  const int lap = rs().cur_lap_championship;
  const char* marks[3] = {"spr_mark_on", lap >= 1 ? "spr_mark_on" : "spr_mark_off",
                          lap >= 2 ? "spr_mark_on" : "spr_mark_off"};
  for (int j = 0; j < 3; ++j)
    r->draw_image_ext(r->image(marks[j]), 0, race_mark_x[static_cast<size_t>(j)], kTableY + kTableHeadY - 10, 0.5, 0.5,
                      0, gfx::c_white, a);
  draw_title_flags();

  const double road_y = 472;
  r->draw_image_ext(r->image("spr_final_window_road"), 0, shift + 640, road_y, 1, 1, 0, gfx::c_white, a);
  r->draw_image_ext(r->image("spr_start_0"), 0, shift + 400, road_y - 6, 1, 1, 0, gfx::c_white, a);
  r->draw_image_ext(r->image("spr_mark_2_on"), 0, shift + 600, road_y, 0.8, 0.8, 0, gfx::c_white, a);
  r->draw_image_ext(r->image(lap >= 1 ? "spr_mark_3_on" : "spr_mark_3_off"), 0, shift + 770, road_y, 0.8, 0.8, 0,
                    gfx::c_white, a);
  r->draw_image_ext(r->image("spr_finish_0"), 0, shift + 900, road_y - 6, 1, 1, 0, gfx::c_white, a);
  const JsonReader rivals(rs().tourament_enemies_data_map, "rival records");
  for (std::size_t i = 0; i < enemies_arr.size() && i < cars_x_arr.size(); ++i) {
    const JsonReader rival = rivals.object(enemies_arr[i]);
    if (!rival.raw("car_info").is_object()) continue;  // the player's own record has no car
    const double body = rival.object("car_info").get("car_level_body", 0.0);
    r->draw_image_ext(r->image("spr_cup_car"), std::clamp(body, 0.0, 7.0), shift + cars_x_arr[i], road_y + 2, 0.8, 0.8,
                      0, gfx::c_white, a);
  }
  r->draw_image_ext(r->image("spr_start_finish_1"), 0, shift + 370, road_y - 14, 1, 1, 0, gfx::c_white, a);
  r->draw_image_ext(r->image("spr_start_finish_1"), 0, shift + 930, road_y - 14, 1, 1, 0, gfx::c_white, a);
}

void final_window::finish_next_race() {
  engine::Runtime& rt = runtime();
  auto& st = rs();
  rt.for_each_of<final_window>([](final_window& w) { w.destroy(); });
  if (st.cur_lap_championship >= 2) {
    live_standings();  // as the last draw left them, also when no frame was drawn since
    const int place = results_state().touarament_place;
    const double points = st.laps_championship_score;
    open_final_window(kTournamentResult);
    advance_tournament_ladder(place, points);
    return;
  }
  st.cur_lap_championship += 1;
  if (race::race_state().hooks.select_load_path_chempionship_map)
    race::race_state().hooks.select_load_path_chempionship_map();
  rt.restart_scene();
}

}  // namespace br::menus
