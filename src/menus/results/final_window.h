#pragma once
// final_window: the results window the race opens over its scene a second after the end.
// Three kinds: the distance race result (type 0), the championship race result (type 5, the
// live standings of the tournament) and, after a tournament's third race, the tournament
// result (type 4, final standings and podium). Its buttons go on to the next race, restart
// the race or leave for the menus; its x2 / x3 buttons pay a video bonus.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "menus/results/results_rules.h"
#include "platform/anim/skeleton_player.h"
#include "platform/engine/engine.h"
#include "ui/text_drawer.h"
#include "ui/ui_elements.h"

namespace br::menus {

class reward_button;

/// Window kinds (the custom event that fills the window).
inline constexpr int kDistanceResult = 0;
inline constexpr int kTournamentResult = 4;
inline constexpr int kChampionshipResult = 5;
/// Depth of every results window.
inline constexpr double kFinalWindowDepth = -10000;

class final_window : public engine::Entity {
  BR_ENTITY_TYPE(final_window, engine::Entity)

  /// The kind shown: -1 when made, then 0, 5 or 4 (the custom event that filled it).
  int window_type = -1;
  ui::window_elements elements;
  /// [left x, right x] of the flags beside the title.
  std::array<double, 2> header_decor_x{0, 0};
  /// [left x, right x] of the stars beside the podium's place title (type 4).
  std::array<double, 2> pedestal_head_decor_x{0, 0};
  /// x of each race's mark, just right of its column head (type 5).
  std::array<double, 3> race_mark_x{0, 0, 0};
  /// The opponents' small cars on the progress road and their nicknames (type 5).
  std::vector<double> cars_x_arr;
  std::vector<std::string> enemies_arr;
  /// Hidden texts drawn by the window, by style and text (a nickname "+20" and the score
  /// label "+20" are different entries).
  std::map<std::string, engine::Handle<ui::text_drawer>> map_text_indexes;
  /// The coin amount shown (every type) and, for type 4, its x.
  engine::Handle<ui::text_drawer> money_text;
  double money_x = 0;
  engine::Handle<ui::text_drawer> title_text;
  engine::Handle<reward_button> reward;
  /// Final standings and the three podium figures (type 4).
  std::vector<standing_row> final_rows;
  std::array<anim::SkeletonPlayer, 3> podium;

  /// Fills the window as the result `custom_event` (0, 5 or 4).
  void result_event(int custom_event);

  // Button actions. They only ask: the window acts in its own end step, after the hook that
  // asked has returned, so no hook runs on inside a window it destroyed.
  void restart_pressed() { pending_ = action::restart; }
  void next_pressed() { pending_ = action::next; }
  void next_race_pressed() { pending_ = action::next_race; }

  /// The standings the championship race result shows now; sets touarament_place and
  /// laps_championship_score from the player's row.
  std::vector<standing_row> live_standings() const;
  /// The window's centre on the screen layer.
  double centre_x() const;
  double centre_y() const;

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_destroy() override;
  void on_draw_gui() override;

 private:
  enum class action { none, restart, next, next_race };
  action pending_ = action::none;

  void distance_result();
  void championship_result();
  void tournament_result();
  void run_pending();
  void finish_distance_next();
  void finish_next_race();
  void finish_tournament_next();

  engine::Handle<ui::text_drawer> make_text(const std::string& text, double x, double y, double letters, int halign,
                                            bool visible, double fit = -1,
                                            gfx::Colour colour = gfx::Colour{31, 36, 64, 255});
  /// A hidden text of the cache, made on first need.
  ui::text_drawer* cached_text(const std::string& style, const std::string& text, double letters, int halign);
  /// The title at (x, y), with the flags beside it; `fit` limits its width.
  void make_title(const std::string& text, double x, double y, double fit = 460);
  /// Gives a text a dark edge and renders it again (light texts over the race or the table).
  static void outline_in_ink(ui::text_drawer& t);
  /// Half the width a text is drawn at, pixels (for decorations beside it).
  static double drawn_half_width(const ui::text_drawer& t);
  void add_bottom_button(double x, double y, const char* image, int frame, const char* label_key,
                         void (final_window::*press)());

  void draw_title_flags() const;
  void draw_distance() const;
  void draw_championship();
  void draw_tournament();
  void draw_text_at(ui::text_drawer* t, double x, double y, gfx::Colour colour) const;
};

/// Opens a results window at the view centre, depth -10000, and fills it with `custom_event`.
engine::Handle<final_window> open_final_window(int custom_event);

}  // namespace br::menus
