// The tournament result: the final standings with emblems, the podium, the coins of the
// tournament with their x3 bonus, and NEXT back to the menus.
#include "menus/results/final_window.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "locale/get_text.h"
#include "locale/nickname.h"
#include "menus/results/results_state.h"
#include "menus/results/results_window_support.h"
#include "menus/results/reward_button.h"
#include "menus/widgets/money_counter.h"
#include "platform/anim/skeleton_draw.h"
#include "platform/anim/skeleton_library.h"
#include "platform/app/platform.h"
#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "race/scene/race_state.h"
#include "race/scene/score_records.h"
#include "runtime/money.h"
#include "runtime/progress_map.h"
#include "runtime/scene_change.h"
#include "runtime/sound_manager.h"

namespace br::menus {

using namespace results_detail;

namespace {

// Two columns inside the window's white panel (from the window's centre): the podium with
// its place title on the left, the title, standings, coins and NEXT on the right.
constexpr double kPodiumColumnX = -215;
constexpr double kTableColumnX = 180;  // the middle of the standings rows
constexpr double kHeadRowY = -190;     // the title and the place title, under the panel's top
constexpr double kTitleFit = 230;      // keeps the flags inside the panel
constexpr double kPlaceTitleFit = 200;
constexpr double kStarsGap = 8, kStarsHalfWidth = 24;  // stars at scale 0.8 beside the place title
constexpr double kFirstRowY = -135, kRowPitch = 50;
// The pedestal's top edge from the window's centre, and each figure's feet on its block
// (from the pedestal's top): first in the middle, second right, third left.
constexpr double kPedestalTopY = 92;
constexpr double kFigureScale = 0.85;
constexpr double kPodiumX[3] = {0, 110, -110};
// Y grows downwards, so the winner has the smallest offset: its feet stand at 92 + 32 = 124 px
// below the window's centre, the third's at 184.
constexpr double kPodiumFeetY[3] = {32, 72, 92};
// Clips, offsets and standings rows share one index: 0 is the first place.
const char* const kPodiumClips[3] = {"first_place", "second_place", "third_place"};

}  // namespace

// Builds the window once: it counts the win, adds the player's own record to the rivals' records,
// orders the standings, then makes the texts, the podium figures and the buttons. Pictures are
// left to draw_tournament(), which reads final_rows, podium, money_x and pedestal_head_decor_x set
// here.
void final_window::tournament_result() {
  window_type = kTournamentResult;
  auto& st = rs();
  const int place = results_state().touarament_place;
  // The x depends on the amount shown, so it has to be computed again whenever the coins change.
  // The namespace is spelled out because the member money_x hides the function.
  money_x = menus::money_x(x, st.clean_earnings_coins);
  runtime::sm().play("snd_last_car");
  count_tournament_won(place);
  const double cx = centre_x(), cy = centre_y();
  make_title(
      numbered("nth_tournament_CAPS", static_cast<int>(runtime::progress_number("current_tournament_level")) + 1),
      cx + kTableColumnX, cy + kHeadRowY, kTitleFit);

  const std::string me = player_nickname();
  // Indexing with a string key throws in nlohmann::json when the value is neither an object nor
  // null, so anything else is replaced first.
  if (!st.tourament_enemies_data_map.is_object()) st.tourament_enemies_data_map = nlohmann::json::object();
  nlohmann::json mine = race::data_enemy_constructor(
      static_cast<int>(std::clamp(runtime::progress_number("user_skin"), 0.0, 6.0)), nullptr, 0, runtime().random());
  mine["total_score"] = st.laps_championship_score;
  // Stored under the player's nickname, the same key the standings row carries, so the podium loop
  // finds the player's driver just as it finds a rival's.
  st.tourament_enemies_data_map[me] = mine;

  final_rows = standings_order(st.tourament_data_score_map, me);
  for (std::size_t i = 0; i < 4; ++i) {
    // Row centres lie at -135, -85, -35 and 15 from the window's centre.
    const double ry = cy + kFirstRowY + kRowPitch * static_cast<double>(i);
    // With fewer than four racers the remaining rows stay empty.
    if (i >= final_rows.size()) continue;
    const standing_row& row = final_rows[i];
    const gfx::Colour colour = row.player ? kPlayerRow : gfx::c_white;
    make_text(std::to_string(i + 1) + ". " + locale::cut_nickname(row.nickname, rs().locale), cx - 10, ry,
              arabic() ? 18 : 22, 0, true, 230, colour);
    make_text(std::to_string(row.points), cx + 340, ry, 24, 1, true, -1, colour);
  }
  for (std::size_t i = 0; i < podium.size(); ++i) {
    // Driver 1 stands in when there is no such row, when the record has no "driver_n", or when its
    // number lies outside the profile list.
    int driver = 1;
    if (i < final_rows.size())
      driver =
          JsonReader(st.tourament_enemies_data_map, "rival records").object(final_rows[i].nickname).get("driver_n", 1);
    if (driver < 0 || driver >= static_cast<int>(st.drivers_profile_arr.size())) driver = 1;
    // The fallback itself can be out of range if the list has fewer than two profiles; the figure
    // then gets no skeleton and draw_tournament() passes over it.
    if (driver >= static_cast<int>(st.drivers_profile_arr.size())) continue;
    podium[i].set_skeleton(driver_figures().get(st.drivers_profile_arr[driver]));
    // The figure is given the game's frame rate, so its clip can be timed to the frames drawn.
    podium[i].set_game_fps(runtime().frame_rate());
    podium[i].set_clip(kPodiumClips[i]);
  }
  auto place_title =
      make_text(numbered("nth_place_CAPS", place), cx + kPodiumColumnX, cy + kHeadRowY, 28, 1, true, kPlaceTitleFit);
  // Used only if the title's entity could not be made.
  double half = 60;
  if (const ui::text_drawer* t = place_title.get()) half = drawn_half_width(*t);
  // The stars sit beside the title as it is really drawn. With a half width of 60 they are at -215
  // - 60 - 8 - 24 = -307 and -215 + 60 + 8 + 24 = -123 from the centre.
  pedestal_head_decor_x = {cx + kPodiumColumnX - half - kStarsGap - kStarsHalfWidth,
                           cx + kPodiumColumnX + half + kStarsGap + kStarsHalfWidth};

  make_text(locale::get_text("tournament_coins_CAPS"), cx + 190, cy + 65, 22, 1, true, 380);
  money_text = make_text(whole(st.clean_earnings_coins), money_x + 5, cy + 108, 30, 0, true, -1, gfx::c_white);
  // The label shows the tripled amount while the bonus adds only the two missing parts: with 150
  // coins the button reads 450, a payment adds 300, and the window then shows 450.
  reward =
      create_reward_button(cx + 290, cy + 185, depth - 10, "spr_x3_btn", whole(st.clean_earnings_coins * 3), [this] {
        runtime::add_coins(rs().clean_earnings_coins * 2);
        // Tripled after the payment; the other way round, add_coins would get six times the
        // earnings.
        rs().clean_earnings_coins *= 3;
        money_x = menus::money_x(x, rs().clean_earnings_coins);
        if (ui::text_drawer* t = money_text.get()) {
          // The longer number needs a new x, and the coin picture follows by itself because it is
          // drawn from money_x.
          ui::refresh_text(*t, whole(rs().clean_earnings_coins));
          t->x = money_x + 5;
        }
        runtime::save_setting();  // a paid video must not wait for NEXT's save
      });
  elements.add_element(reward);
  add_bottom_button(cx + 85, cy + 185, "spr_close_volume_settings", 1, "next_CAPS", &final_window::next_pressed);
}

// Draws from back to front: the panel, the title flags, the row bands with their emblems, the
// pedestal, the figures on it, then the decorations and the coins.
void final_window::draw_tournament() {
  gfx::Renderer* r = app::renderer();
  const double cx = centre_x(), cy = centre_y(), a = image_alpha;
  r->draw_image_ext(r->image("spr_final_tour_window_2"), 0, x, y, 1, 1, 0, gfx::c_white, a);
  draw_title_flags();
  // Read once per draw and not per row, from the live cup score; rivals' emblems come from their
  // stored records, with the wooden one as default.
  const std::string my_emblem = get_player_tournament_emblem();
  for (std::size_t i = 0; i < final_rows.size() && i < 4; ++i) {
    const double ry = cy + kFirstRowY + kRowPitch * static_cast<double>(i);
    // Bands are 44 px high at a pitch of 50, which leaves a 6 px gap; even and odd rows alternate
    // in colour.
    r->draw_rectangle(cx - 25, ry - 22, cx + 385, ry + 22,
                      i % 2 ? gfx::Colour{63, 147, 216, 255} : gfx::Colour{77, 163, 232, 255}, a);
    const std::string emblem = final_rows[i].player ? my_emblem
                                                    : JsonReader(rs().tourament_enemies_data_map, "rival records")
                                                          .object(final_rows[i].nickname)
                                                          .get("level_emblem", "spr_order_wood_mini");
    r->draw_image_ext(r->image(emblem), 0, cx + 270, ry, 0.8, 0.8, 0, gfx::c_white, a);
  }
  const double px = cx + kPodiumColumnX, top = cy + kPedestalTopY;
  r->draw_image_ext(r->image("spr_pedestal"), 0, px, top + 75, 1, 1, 0, gfx::c_white, a);
  for (std::size_t i = 0; i < podium.size(); ++i) {
    // A figure whose profile was not found has no skeleton and leaves its block empty.
    if (!podium[i].skeleton()) continue;
    anim::FigurePlacement place;
    place.x = px + kPodiumX[i];
    place.y = top + kPodiumFeetY[i];
    place.xscale = place.yscale = kFigureScale;
    place.alpha = a;
    anim::draw_skeleton(*r, podium[i], place);
  }
  r->draw_image_ext(r->image("spr_stars_1_big"), 0, pedestal_head_decor_x[0], cy + kHeadRowY, 0.8, 0.8, 0, gfx::c_white,
                    a);
  r->draw_image_ext(r->image("spr_stars_2_big"), 0, pedestal_head_decor_x[1], cy + kHeadRowY, 0.8, 0.8, 0, gfx::c_white,
                    a);
  r->draw_image_ext(r->image("spr_result_plashka"), 0, cx + 190, cy + 108, 0.85, 1, 0, gfx::c_white, a);
  // The coin's x is 27 px left of the number's, which starts at money_x + 5.
  r->draw_image_ext(r->image("spr_coin_menu"), 0, money_x - 5 - 17, cy + 108, 0.7, 0.7, 0, gfx::c_white, a);
  // Only the first two places get this mark; place 0, a player without a row, gets none.
  if (results_state().touarament_place == 1 || results_state().touarament_place == 2)
    r->draw_image_ext(r->image("spr_super"), 0, cx + 155, cy + 160, 0.45, 0.45, 0, gfx::c_white, a);
}

// Closes the tournament and leaves the window. The free-reward hook runs before the coins, scores
// and place are reset, so it still finds the tournament's values. The save comes after the resets.
void final_window::finish_tournament_next() {
  auto& st = rs();
  if (st.hooks.create_free_reward) st.hooks.create_free_reward();
  st.cur_lap_championship = -1;
  st.clean_earnings_coins = 0;
  // The ladder returns to level 0 after the fifteenth tournament, so 0 here leads to the main menu
  // instead of the usual exit room.
  const bool ladder_restarted = runtime::progress_number("current_tournament_level") == 0;
  runtime::room_goto_ext(ladder_restarted ? std::string("rm_main_menu") : runtime::get_room_menu_exit());
  // Records, scores and place are emptied together, so the next tournament's standings do not
  // start with these racers.
  st.tourament_enemies_data_map = nlohmann::json::object();
  log::line(std::string("cup_score = ").append(whole(runtime::progress_number("cup_score"))));
  st.laps_championship_score = 0;
  st.tourament_data_score_map = nlohmann::json::object();
  results_state().touarament_place = 0;
  runtime::save_setting();
  const auto& hooks = race::race_state().hooks;
  // The advert is optional: it needs a non-zero ad setting, both hooks installed, and one reported
  // ready. Testing each hook first matters because calling an empty std::function throws.
  if (st.ad != 0 && hooks.interstitial_ready && hooks.interstitial_ready() && hooks.show_interstitial)
    hooks.show_interstitial({}, -1);
}

}  // namespace br::menus
