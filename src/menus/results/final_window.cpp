#include "menus/results/final_window.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "locale/get_text.h"
#include "menus/results/results_state.h"
#include "menus/results/reward_button.h"
#include "platform/anim/skeleton_draw.h"
#include "platform/anim/skeleton_library.h"
#include "platform/app/platform.h"
#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "race/car/race_car.h"
#include "race/scene/race_state.h"
#include "race/scene/score_records.h"
#include "race/world/arch.h"
#include "runtime/money.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "runtime/scene_change.h"
#include "runtime/sound_manager.h"

namespace br::menus {

namespace {

runtime::RuntimeState& rs() { return runtime::runtime_state(); }

race::race_car* player_car() { return engine::handle_cast<race::race_car>(rs().player_car_id).get(); }

std::string player_nickname() {
  if (race::race_car* car = player_car()) return car->nickname;
  return runtime::progress_text("user_nickname");
}

bool arabic() { return rs().locale == "ar"; }

std::string whole(double value) { return std::to_string(static_cast<long long>(std::floor(value))); }

/// A text of the table with its "_" replaced by a number.
std::string numbered(const char* key, int number) {
  std::string text = locale::get_text(key);
  if (const auto at = text.find('_'); at != std::string::npos) text.replace(at, 1, std::to_string(number));
  return text;
}

const char* location_name_key(double location) {
  if (location == 1) return "aquapark_race";
  if (location == 2) return "winter_race";
  return "village_race";
}

constexpr gfx::Colour kInk{31, 36, 64, 255};
constexpr gfx::Colour kPlayerRow{248, 211, 8, 255};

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
// The tournament result: where its window image is placed relative to its centre.
constexpr double kTourOffsetX = 312, kTourOffsetY = -100;
// The podium figures' scale and the podium steps (x from the pedestal's centre, feet y from
// its top): first in the middle, second right, third left.
constexpr double kFigureScale = 0.85;
constexpr double kPodiumX[3] = {0, 110, -110};
constexpr double kPodiumFeetY[3] = {32, 72, 92};
const char* const kPodiumClips[3] = {"first_place", "second_place", "third_place"};

}  // namespace

double final_window::centre_x() const { return window_type == kTournamentResult ? x - kTourOffsetX : x; }
double final_window::centre_y() const { return window_type == kTournamentResult ? y - kTourOffsetY : y; }

engine::Handle<final_window> open_final_window(int custom_event) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  double wx = rs().view_width / 2, wy = rs().view_height / 2;
  if (custom_event == kTournamentResult) wx += kTourOffsetX, wy += kTourOffsetY;
  auto window = rt->create<final_window>(wx, wy, kFinalWindowDepth);
  if (final_window* w = window.get()) w->result_event(custom_event);
  return window;
}

void final_window::on_create() {
  elements.add_element(ui::create_block_touchscreen(depth + 5, true, handle()));
  if (rs().ad != 0) {
    if (sdk::Adverts* ads = app::platform().services.adverts) ads->set_banner_visible(false);
  }
}

void final_window::result_event(int custom_event) {
  if (custom_event == kDistanceResult) distance_result();
  if (custom_event == kChampionshipResult) championship_result();
  if (custom_event == kTournamentResult) tournament_result();
}

engine::Handle<ui::text_drawer> final_window::make_text(const std::string& text, double tx, double ty, double letters,
                                                        int halign, bool visible, double fit, gfx::Colour colour) {
  auto handle = runtime().create<ui::text_drawer>(tx, ty, depth - 2);
  if (ui::text_drawer* t = handle.get()) {
    t->static_text = text;
    t->symbol_height = letters;
    t->halign = halign;
    t->max_width = 1000;
    t->max_width_value = fit;
    t->color_text = colour;
    t->draw_in_gui = true;
    t->visible = visible;
    t->init_text();
  }
  return elements.add_element(handle);
}

ui::text_drawer* final_window::cached_text(const std::string& style, const std::string& text, double letters,
                                           int halign) {
  auto& slot = map_text_indexes[style + '\n' + text];
  // White, so the row's colour tints it when drawn.
  if (!slot.get()) slot = make_text(text, 0, 0, letters, halign, false, style == "nick" ? 190 : -1, gfx::c_white);
  return slot.get();
}

void final_window::draw_text_at(ui::text_drawer* t, double tx, double ty, gfx::Colour colour) const {
  if (!t) return;
  t->x = tx;
  t->y = ty;
  t->image_blend = colour;
  t->alpha = image_alpha;
  t->draw_generated_text();
}

void final_window::make_title(const std::string& text, double ty) {
  title_text = make_text(text, centre_x(), ty, 34, 1, true, 460);
  double half = 120;
  if (ui::text_drawer* t = title_text.get()) half = std::max(40.0, (t->surface_width - t->surface_border) / 2);
  header_decor_x = {centre_x() - half - 48, centre_x() + half + 48};
}

void final_window::add_bottom_button(double bx, double by, const char* image, int frame, const char* label_key,
                                     void (final_window::*press)()) {
  gfx::Renderer* r = app::renderer();
  auto button = ui::create_labelled_button(bx, by, depth - 10, r ? r->image(image) : 0, locale::get_text(label_key),
                                           true, ui::label_holding::child_element, [](ui::text_drawer& t) {
                                             t.symbol_height = 26;
                                             t.max_width_value = 150;
                                             t.color_text = gfx::c_white;
                                             t.outline_width = 3;
                                             t.color_outline = kInk;
                                           });
  if (ui::castomize_button* b = button.get()) {
    b->image_index = frame;
    ui::mt_one_touch_init(*b);
    const auto self = handle_as<final_window>();
    b->left_released_handler = [self, press](ui::castomize_button&) {
      if (final_window* w = self.get()) (w->*press)();
    };
  }
  elements.add_element(button);
}

// ---- distance race result ----

void final_window::distance_result() {
  window_type = kDistanceResult;
  const double meters = player_car() ? std::floor(player_car()->meters) : 0;
  const double record = apply_distance_result(meters, static_cast<int>(rs().paralax_style));
  const double cx = centre_x(), cy = centre_y();
  make_title(locale::get_text(location_name_key(rs().paralax_style)), cy - 160);

  make_text(locale::get_text("coins_CAPS"), cx - 150, cy - 105, 27, 1, true, 230);
  money_text = make_text(whole(rs().earnings_coins), cx - 130, cy - 50, 34, 0, true);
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

void final_window::draw_distance() const {
  gfx::Renderer* r = app::renderer();
  const double cx = centre_x(), cy = centre_y(), a = image_alpha;
  r->draw_image_ext(r->image("spr_final_window"), 0, cx, cy, 1, 1, 0, gfx::c_white, a);
  r->draw_image_ext(r->image("spr_coin_menu"), 0, cx - 160, cy - 50, 0.8, 0.8, 0, gfx::c_white, a);
  r->draw_image_ext(r->image("spr_results_distance"), 0, cx + 100, cy - 52, 0.8, 0.8, 0, gfx::c_white, a);
  r->draw_image_ext(r->image("spr_results_cup"), 0, cx + 100, cy + 53, 0.8, 0.8, 0, gfx::c_white, a);
  draw_title_flags();
}

// ---- championship race result ----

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
      numbered("nth_tournament_CAPS", static_cast<int>(runtime::progress_number("current_tournament_level")) + 1), 42);
  for (int j = 0; j < 3; ++j)
    make_text(numbered("race_no_no_caps", j + 1), cx + kTableColumns[j + 1], kTableY + kTableHeadY, 20, 1, true, 80,
              gfx::c_white);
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
    draw_text_at(cached_text("place", std::to_string(i + 1) + ". ", 22, 2), cx + kTableColumns[0], ry, colour);
    draw_text_at(cached_text("nick", row.nickname, arabic() ? 16 : 20, 0), cx + kTableColumns[0] + 4, ry, colour);
    for (std::size_t j = 0; j < row.places.size() && j < 3; ++j)
      draw_text_at(cached_text("score", score_label(row.places[j]), 22, 1), cx + kTableColumns[j + 1], ry, colour);
    draw_text_at(cached_text("total", std::to_string(row.points), 22, 1), cx + kTableColumns[4], ry, colour);
  }
  r->draw_image_ext(r->image("spr_coin_menu"), 0, cx - 105, 385, 0.75, 0.75, 0, gfx::c_white, a);
  const int lap = rs().cur_lap_championship;
  const char* marks[3] = {"spr_mark_on", lap >= 1 ? "spr_mark_on" : "spr_mark_off",
                          lap >= 2 ? "spr_mark_on" : "spr_mark_off"};
  for (int j = 0; j < 3; ++j)
    r->draw_image_ext(r->image(marks[j]), 0, cx + kTableColumns[j + 1] + 36, kTableY + kTableHeadY - 10, 0.5, 0.5, 0,
                      gfx::c_white, a);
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

// ---- tournament result ----

void final_window::tournament_result() {
  window_type = kTournamentResult;
  auto& st = rs();
  const int place = results_state().touarament_place;
  money_x = menus::money_x(x, st.clean_earnings_coins);
  runtime::sm().play("snd_last_car");
  count_tournament_won(place);
  const double cx = centre_x(), cy = centre_y();
  make_title(
      numbered("nth_tournament_CAPS", static_cast<int>(runtime::progress_number("current_tournament_level")) + 1),
      cy - 200);

  const std::string me = player_nickname();
  if (!st.tourament_enemies_data_map.is_object()) st.tourament_enemies_data_map = nlohmann::json::object();
  nlohmann::json mine = race::data_enemy_constructor(
      static_cast<int>(std::clamp(runtime::progress_number("user_skin"), 0.0, 6.0)), nullptr, 0, runtime().random());
  mine["total_score"] = st.laps_championship_score;
  st.tourament_enemies_data_map[me] = mine;

  final_rows = standings_order(st.tourament_data_score_map, me);
  for (std::size_t i = 0; i < 4; ++i) {
    const double ry = cy - 150 + 52.0 * static_cast<double>(i);
    if (i >= final_rows.size()) continue;
    const standing_row& row = final_rows[i];
    const gfx::Colour colour = row.player ? kPlayerRow : gfx::c_white;
    make_text(std::to_string(i + 1) + ". " + row.nickname, cx - 10, ry, arabic() ? 18 : 22, 0, true, 230, colour);
    make_text(std::to_string(row.points), cx + 340, ry, 24, 1, true, -1, colour);
  }
  for (std::size_t i = 0; i < podium.size(); ++i) {
    int driver = 1;
    if (i < final_rows.size())
      driver =
          JsonReader(st.tourament_enemies_data_map, "rival records").object(final_rows[i].nickname).get("driver_n", 1);
    if (driver < 0 || driver >= static_cast<int>(st.drivers_profile_arr.size())) driver = 1;
    if (driver >= static_cast<int>(st.drivers_profile_arr.size())) continue;
    podium[i].set_skeleton(driver_figures().get(st.drivers_profile_arr[driver]));
    podium[i].set_game_fps(runtime().frame_rate());
    podium[i].set_clip(kPodiumClips[i]);
  }
  make_text(numbered("nth_place_CAPS", place), cx - 215, cy - 168, 28, 1, true, 200);

  make_text(locale::get_text("tournament_coins_CAPS"), cx + 190, cy + 65, 22, 1, true, 380);
  money_text = make_text(whole(st.clean_earnings_coins), money_x + 5, cy + 108, 30, 0, true, -1, gfx::c_white);
  reward =
      create_reward_button(cx + 290, cy + 185, depth - 10, "spr_x3_btn", whole(st.clean_earnings_coins * 3), [this] {
        runtime::add_coins(rs().clean_earnings_coins * 2);
        rs().clean_earnings_coins *= 3;
        money_x = menus::money_x(x, rs().clean_earnings_coins);
        if (ui::text_drawer* t = money_text.get()) {
          ui::refresh_text(*t, whole(rs().clean_earnings_coins));
          t->x = money_x + 5;
        }
        runtime::save_setting();  // a paid video must not wait for NEXT's save
      });
  elements.add_element(reward);
  add_bottom_button(cx + 85, cy + 185, "spr_close_volume_settings", 1, "next_CAPS", &final_window::next_pressed);
}

void final_window::draw_tournament() {
  gfx::Renderer* r = app::renderer();
  const double cx = centre_x(), cy = centre_y(), a = image_alpha;
  r->draw_image_ext(r->image("spr_final_tour_window_2"), 0, x, y, 1, 1, 0, gfx::c_white, a);
  draw_title_flags();
  const std::string my_emblem = get_player_tournament_emblem();
  for (std::size_t i = 0; i < final_rows.size() && i < 4; ++i) {
    const double ry = cy - 150 + 52.0 * static_cast<double>(i);
    r->draw_rectangle(cx - 25, ry - 22, cx + 385, ry + 22,
                      i % 2 ? gfx::Colour{63, 147, 216, 255} : gfx::Colour{77, 163, 232, 255}, a);
    const std::string emblem = final_rows[i].player ? my_emblem
                                                    : JsonReader(rs().tourament_enemies_data_map, "rival records")
                                                          .object(final_rows[i].nickname)
                                                          .get("level_emblem", "spr_order_wood_mini");
    r->draw_image_ext(r->image(emblem), 0, cx + 270, ry, 0.8, 0.8, 0, gfx::c_white, a);
  }
  const double px = cx - 215, top = cy + 92;
  r->draw_image_ext(r->image("spr_pedestal"), 0, px, top + 75, 1, 1, 0, gfx::c_white, a);
  for (std::size_t i = 0; i < podium.size(); ++i) {
    if (!podium[i].skeleton()) continue;
    anim::FigurePlacement place;
    place.x = px + kPodiumX[i];
    place.y = top + kPodiumFeetY[i];
    place.xscale = place.yscale = kFigureScale;
    place.alpha = a;
    anim::draw_skeleton(*r, podium[i], place);
  }
  r->draw_image_ext(r->image("spr_stars_1_big"), 0, px - 135, cy - 168, 0.8, 0.8, 0, gfx::c_white, a);
  r->draw_image_ext(r->image("spr_stars_2_big"), 0, px + 135, cy - 168, 0.8, 0.8, 0, gfx::c_white, a);
  r->draw_image_ext(r->image("spr_result_plashka"), 0, cx + 190, cy + 108, 0.85, 1, 0, gfx::c_white, a);
  r->draw_image_ext(r->image("spr_coin_menu"), 0, money_x - 5 - 17, cy + 108, 0.7, 0.7, 0, gfx::c_white, a);
  if (results_state().touarament_place == 1 || results_state().touarament_place == 2)
    r->draw_image_ext(r->image("spr_super"), 0, cx + 155, cy + 160, 0.45, 0.45, 0, gfx::c_white, a);
}

void final_window::draw_title_flags() const {
  gfx::Renderer* r = app::renderer();
  const double ty = title_text.get() ? title_text.get()->y : centre_y();
  r->draw_image_ext(r->image("spr_flag_1"), 0, header_decor_x[0], ty, 1, 1, 0, gfx::c_white, image_alpha);
  r->draw_image_ext(r->image("spr_flag_2"), 0, header_decor_x[1], ty, 1, 1, 0, gfx::c_white, image_alpha);
}

void final_window::on_draw_gui() {
  if (!app::renderer()) {
    if (window_type == kChampionshipResult) live_standings();  // the globals RESULTS reads, even without a screen
    return;
  }
  if (window_type == kDistanceResult) draw_distance();
  if (window_type == kChampionshipResult) draw_championship();
  if (window_type == kTournamentResult) draw_tournament();
}

// ---- buttons and lifetime ----

void final_window::on_step() {
  for (auto& figure : podium)
    if (figure.skeleton()) figure.advance();
}

void final_window::on_end_step() { run_pending(); }

void final_window::run_pending() {
  const action now = std::exchange(pending_, action::none);
  if (now == action::restart) runtime().restart_scene();
  if (now == action::next) window_type == kTournamentResult ? finish_tournament_next() : finish_distance_next();
  if (now == action::next_race) finish_next_race();
}

void final_window::finish_distance_next() { runtime::room_goto_ext("rm_distance_race_menu"); }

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

void final_window::finish_tournament_next() {
  auto& st = rs();
  if (st.hooks.create_free_reward) st.hooks.create_free_reward();
  st.cur_lap_championship = -1;
  st.clean_earnings_coins = 0;
  const bool ladder_restarted = runtime::progress_number("current_tournament_level") == 0;
  runtime::room_goto_ext(ladder_restarted ? std::string("rm_main_menu") : runtime::get_room_menu_exit());
  st.tourament_enemies_data_map = nlohmann::json::object();
  log::line("cup_score = " + whole(runtime::progress_number("cup_score")));
  st.laps_championship_score = 0;
  st.tourament_data_score_map = nlohmann::json::object();
  results_state().touarament_place = 0;
  runtime::save_setting();
  const auto& hooks = race::race_state().hooks;
  if (st.ad != 0 && hooks.interstitial_ready && hooks.interstitial_ready() && hooks.show_interstitial)
    hooks.show_interstitial({}, -1);
}

void final_window::on_destroy() {
  elements.destroy_elements();
  map_text_indexes.clear();
}

}  // namespace br::menus
