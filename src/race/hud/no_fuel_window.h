#pragma once
// no_fuel_window: opened when the player's tank runs dry (the physics and all sounds already
// paused). A 5-second count runs down on a pie timer; a rewarded video buys more fuel (distance
// race) or a replay of the race (championship); skip, or the count reaching 0, ends the race
// and hands over to the results window a second later.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include "platform/engine/engine.h"

#include "ui/text_drawer.h"
#include "ui/ui_elements.h"

namespace br::race {

/// Frames of the count: 5 seconds.
inline constexpr int kNoFuelCountFrames = 300;

/// The seconds shown for a count of frames: ceil(count / 60).
int no_fuel_seconds(int countdown);
/// The pie timer's sector for a count, degrees: clamp(count / 300 × 360, 0, 360).
double no_fuel_sector_degrees(int countdown);

class no_fuel_window : public engine::Entity {
  BR_ENTITY_TYPE(no_fuel_window, engine::Entity)

  int countdown = kNoFuelCountFrames;  ///< frames left; -1 once ended
  int start_countdown = kNoFuelCountFrames;
  bool pause_countdown = false;  ///< true while a video plays
  ui::window_elements elements;
  engine::Handle<ui::castomize_button> video_button;
  engine::Handle<ui::castomize_button> skip_button;

  /// Window edges and the timer centre on the screen layer.
  double left() const;
  double top() const;
  double bottom() const;
  double timer_x() const { return x + 104; }
  double timer_y() const { return y + 60; }

  /// The video button's release: with a video ready the count holds and the video starts (the
  /// desktop build grants the reward at once as well).
  void video_released();
  /// A "reward" report reaching the video button.
  void reward_report(const nlohmann::json& report);
  /// The reward: more fuel (distance race) or the same race again (championship).
  void grant_reward();
  /// The skip button's release.
  void skip_released();
  /// Ends the race for the player: places, fade-out, results window a second later.
  void end_countdown();

  void on_create() override;
  void on_destroy() override;
  void on_draw_gui() override;

 private:
  void make_elements();
  void draw_timer(double time_ms);
};

/// Opens the window at the view centre at depth -10000 (the player car's empty-tank hand-over).
engine::Handle<no_fuel_window> open_no_fuel_window();

/// Pauses or resumes every sound that plays.
void pause_all_sounds();
void resume_all_sounds();

/// Makes a window's text on the screen layer (UI text colour, left-aligned unless centred).
engine::Handle<ui::text_drawer> make_window_text(const std::string& key, double x, double y, double depth,
                                                 double letter_height, double wrap, double fit, bool upscale,
                                                 int halign = 0);

}  // namespace br::race
