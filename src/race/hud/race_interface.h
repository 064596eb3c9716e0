#pragma once
// race_interface: the HUD of a race, drawn on the screen layer at its own alpha: the
// speedometer, the fuel gauge with its low-fuel warning (a red blink and a looping alarm),
// the power gauge, the metres left (championship) or the current and best distance (distance
// race), and the wallet's coin counter. The needles are moved by the player's car through
// race_state(); pickups pulse the gauges. Its on-create installs the car's hand-over that
// opens the out-of-fuel window.
//
// race_countdown: a 3-2-1 counter that unlocks every car at its end (nothing creates it).
#include <string>
#include <vector>

#include "platform/audio/handles.h"
#include "platform/engine/engine.h"
#include "platform/gfx/types.h"

namespace br::race {

/// Needle angle of the fuel gauge below which the low-fuel warning is on (fuel < ~32.1).
inline constexpr double kLowFuelAngle = 0;

/// The red blink of the low fuel gauge at `time_ms`: white toward (255, 100, 100) by
/// 0.7 × |sin(time / 200)|.
gfx::Colour low_fuel_tint(double time_ms);

/// The scale that fits a text of text_w × text_h into a field of field_w × field_h: the
/// smaller of the width and height ratios (1 for an empty text).
double fit_scale(double text_w, double text_h, double field_w, double field_h);

/// One line of the distance display: its text, whether it is yellow, and its y offset from
/// the record position.
struct RecordLine {
  std::string text;
  bool yellow = false;
  double dy = 0;
};
/// The distance display for `meters` against the location's `best`: "NOW" (white, 15 above)
/// and "BEST" (yellow, 15 below) until meters passes best, then one yellow "NOW" line.
std::vector<RecordLine> record_lines(double meters, double best);

/// The two fonts of race texts: the number font and the main text font.
enum class HudFont { numbers, main };
enum class HudAlign { left, centre };
/// Size of a one-line text at scale 1, pixels.
struct HudTextSize {
  double width = 0;
  double height = 0;
};
/// A text's size in a race font at scale 1.
HudTextSize measure_hud_text(HudFont font, const std::string& text);
/// Draws a one-line text on the current layer: left end (left) or middle (centre) at x, its
/// line centred on y, at a scale, in a colour at an alpha.
void draw_hud_text(HudFont font, const std::string& text, double x, double y, double scale, HudAlign align,
                   gfx::Colour colour, double alpha);

/// An easing pulse after one frame: it keeps 0.8 of itself.
inline double ease_pulse(double pulse, int steps = 1) {
  for (int i = 0; i < steps; ++i) pulse -= pulse * 0.2;
  return pulse;
}

class race_interface : public engine::Entity {
  BR_ENTITY_TYPE(race_interface, engine::Entity)
  static void entity_vars(engine::Vars<race_interface>& v);

  double fuel_indicator_add_scale = 0;  ///< fuel gauge pulse after refuelling
  double add_scale_coins = 0;           ///< coin counter pulse after a payment
  /// The low-fuel alarm is on (the loop was started and not stopped since).
  bool low_fuel_alarm = false;
  audio::Instance low_fuel_sound;

  /// Screen-layer places (cx = view_width / 2, H = view_height).
  double speedometer_x() const;
  double speedometer_y() const;
  double fuel_indicator_x() const;  ///< also where a flying fuel can goes
  double fuel_indicator_y() const;
  double power_x() const;
  double power_y() const;
  static constexpr double coins_x = 127;  ///< the coin counter; target of coins and medals
  static constexpr double coins_y = 46;

  /// The low-fuel warning for the needle now: starts the alarm when the needle is below 0
  /// (unless it plays, the HUD's allow_fuel_sound is off or a pause window is open), stops it
  /// otherwise. Returns whether the gauge blinks.
  bool low_fuel_step();
  /// Stops the alarm if it plays.
  void stop_low_fuel_alarm();

  void on_create() override;
  void on_destroy() override;
  void on_draw_gui() override;

 private:
  void draw_gauges(double time_ms);
  void draw_coins();
  void draw_distance();
};

/// The living HUD's fuel gauge centre, else its place on a 1024 × 575 view.
void fuel_indicator_position(double& x, double& y);

class race_countdown : public engine::Entity {
  BR_ENTITY_TYPE(race_countdown, engine::Entity)
  int count = 3;  ///< the number shown
  void on_create() override;
  void on_alarm(int index) override;
  void on_draw_gui() override;
};

}  // namespace br::race
