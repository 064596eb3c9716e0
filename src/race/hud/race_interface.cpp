/*
 * Draws the race HUD and runs its low-fuel alarm. Each GUI draw reads the needle angles from the
 * race state, the distance from the player's car and the coins from the saved progress, so the HUD
 * keeps no copy of them. What it does keep is the alarm's state and two scale pulses, which other
 * code raises and the draw lets decay. The race type decides where the distance appears: 0 puts it
 * under the power gauge, 1 beside the cup. A separate countdown entity unlocks the cars.
 */
#include "race/hud/race_interface.h"

#include <algorithm>
#include <cmath>

#include "platform/app/platform.h"
#include "platform/audio/engine.h"
#include "platform/core/numbers.h"
#include "platform/gfx/renderer.h"
#include "platform/text/text_layout.h"
#include "race/car/race_car.h"
#include "race/hud/no_fuel_window.h"
#include "race/hud/pickup_support.h"
#include "race/scene/race_state.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "runtime/sound_manager.h"
#include "runtime/utilities.h"
#include "ui/fonts.h"

namespace br::race {

namespace {

const runtime::RuntimeState& rs() { return runtime::runtime_state(); }

race_car* player_car() { return engine::handle_cast<race_car>(runtime::runtime_state().player_car_id).get(); }

double image_width(gfx::Renderer& r, const char* name) { return r.images().info(r.image(name)).width; }
double image_height(gfx::Renderer& r, const char* name) { return r.images().info(r.image(name)).height; }

// The location's best distance in metres (the progress map's list by location).
double location_best() {
  const nlohmann::json* list = runtime::progress_value("endless_race_progress");
  // The parallax style doubles as the location's index in the list, and a negative one counts as
  // location 0.
  const auto index = static_cast<std::size_t>(std::max(0.0, rs().paralax_style));
  // A missing, malformed or too short list reads as a best of 0, so any distance above 0 then
  // shows as a record.
  if (!list || !list->is_array() || index >= list->size() || !(*list)[index].is_number()) return 0;
  return (*list)[index].get<double>();
}

// Font pixels per drawn pixel at scale 1: the number font is drawn at 0.2 to 0.3, so its
// letters stand twice the font's line height at scale 1.
double font_factor(HudFont font) { return font == HudFont::numbers ? 2.0 : 1.0; }
ui::GameFont& game_font(HudFont font) {
  return ui::fonts().font(font == HudFont::numbers ? ui::font_numbers : ui::font_text);
}

}  // namespace

HudTextSize measure_hud_text(HudFont font, const std::string& text) {
  const text::TextSize size = text::measure_text(game_font(font).metrics(), text, 0, ui::font_line_height);
  return {size.width * font_factor(font), size.height * font_factor(font)};
}

void draw_hud_text(HudFont font, const std::string& text, double x, double y, double scale, HudAlign align,
                   gfx::Colour colour, double alpha) {
  gfx::Renderer* r = app::renderer();
  if (!r || text.empty()) return;
  ui::GameFont& f = game_font(font);
  const text::TextBlock block = text::lay_out_text(f.metrics(), text, 0, ui::font_line_height,
                                                   align == HudAlign::centre ? text::Align::centre : text::Align::left);
  const double s = scale * font_factor(font);
  // The block is drawn from its top, so y moves up by half the scaled height. Numbers at scale 0.3
  // are drawn at 0.6, and a block 50 high then starts 15 above y.
  f.draw(*r, block, x, y - block.height * s / 2, s, colour, alpha);
}

// The absolute sine repeats every 200π ms, about 628. Red stays at 255 while green and blue dip to
// about 146 at the peak.
gfx::Colour low_fuel_tint(double time_ms) {
  return runtime::color_blend_ext(255, 255, 255, 255, 100, 100, 0.7 * std::abs(std::sin(time_ms / 200)));
}

// Small texts are enlarged too: 50 × 20 in a 200 × 40 field gives min(4, 2) = 2, and 400 × 20
// gives min(0.5, 2) = 0.5.
double fit_scale(double text_w, double text_h, double field_w, double field_h) {
  if (text_w <= 0 || text_h <= 0) return 1;
  return std::min(field_w / text_w, field_h / text_h);
}

std::vector<RecordLine> record_lines(double meters, double best) {
  const std::string now = "NOW " + to_text(meters) + "m";
  // The comparison is strict, so equalling the best still shows both lines. A lone line needs no
  // offset and sits at the middle.
  if (meters > best) return {{now, true, 0}};
  return {{now, false, -15}, {"BEST " + to_text(best) + "m", true, 15}};
}

void race_interface::entity_vars(engine::Vars<race_interface>& v) {
  v.add("fuel_indicator_add_scale", &race_interface::fuel_indicator_add_scale);
  v.add("add_scale_coins", &race_interface::add_scale_coins);
}

double race_interface::speedometer_x() const { return rs().view_width / 2; }
double race_interface::speedometer_y() const { return rs().view_height - 101; }
double race_interface::fuel_indicator_x() const { return rs().view_width / 2 + 144; }
double race_interface::fuel_indicator_y() const { return rs().view_height - 84; }
double race_interface::power_x() const { return rs().view_width / 2 - 144; }
double race_interface::power_y() const { return rs().view_height - 84; }

void fuel_indicator_position(double& x, double& y) {
  if (race_interface* h = hud()) {
    x = h->fuel_indicator_x();
    y = h->fuel_indicator_y();
    return;
  }
  // Without a HUD this gives (656, 491), the same offsets applied to a 1024 × 575 view, so the
  // caller gets a usable target either way.
  x = 1024 / 2.0 + 144;
  y = 575 - 84;
}

void race_interface::on_create() {
  // The lambda captures nothing, so the hook stays valid after this HUD is destroyed.
  race_state().hooks.open_no_fuel_window = [] { open_no_fuel_window(); };
}

// The alarm loops, so it would go on sounding after the HUD is gone if it weren't stopped here.
void race_interface::on_destroy() { stop_low_fuel_alarm(); }

// Called on each gauge draw, so it must not start a second loop over a running one. A pause window
// or a cleared allow_fuel_sound only prevents a start; neither stops an alarm that already plays.
bool race_interface::low_fuel_step() {
  const bool low = race_state().fuel_indicator_angle < kLowFuelAngle;
  audio::Engine* engine = runtime::sound_engine();
  if (low) {
    // With an audio engine the instance itself is asked, so a loop that ended some other way is
    // started again. Without one the flag alone counts, which keeps play from being called on each
    // draw.
    const bool plays = low_fuel_alarm && (!engine || engine->is_playing(low_fuel_sound));
    if (!plays && race_state().allow_fuel_sound && !pause_window_open()) {
      low_fuel_sound = runtime::sm().play("snd_low_fuel", true, 0, true);
      low_fuel_alarm = true;
    }
  } else {
    stop_low_fuel_alarm();
  }
  return low;
}

void race_interface::stop_low_fuel_alarm() {
  if (audio::Engine* engine = runtime::sound_engine()) {
    engine->stop(low_fuel_sound);
    // The sound is looked up by name only when the engine has its file.
    if (engine->has_sound_file("snd_low_fuel")) engine->stop(engine->sound("snd_low_fuel"));
  }
  low_fuel_sound = {};
  low_fuel_alarm = false;
}

void race_interface::on_draw_gui() {
  const double time_ms = current_time_ms();
  draw_gauges(time_ms);
  draw_coins();
  if (rs().player_entered_type_race == 1) draw_distance();
}

void race_interface::draw_gauges(double time_ms) {
  // This comes before the renderer test, so the alarm follows the fuel even when nothing can be
  // drawn.
  const bool low = low_fuel_step();
  gfx::Renderer* r = app::renderer();
  const double a = image_alpha;
  if (r) {
    r->draw_image_ext(r->image("spr_speedometr"), 0, speedometer_x(), speedometer_y(), 1, 1, 0, gfx::c_white, a);
    r->draw_image_ext(r->image("spr_needle_big"), 0, speedometer_x(), speedometer_y(), 1, 1,
                      race_state().speedometer_angle, gfx::c_white, a);
    const double s = 1 + fuel_indicator_add_scale;
    const gfx::Colour tint = low ? low_fuel_tint(time_ms) : gfx::c_white;
    r->draw_image_ext(r->image("spr_fuel_indicator"), 0, fuel_indicator_x(), fuel_indicator_y(), s, s, 0, tint, a);
    r->draw_image_ext(r->image("spr_needle"), 0, fuel_indicator_x(), fuel_indicator_y(), s, s,
                      race_state().fuel_indicator_angle, gfx::c_white, a);
  }
  // Each step keeps 0.8 of the pulse: 0.2 becomes 0.16, then 0.128, and about 0.02 after ten
  // steps. It decays before the early return, so a missing renderer can't leave the gauge
  // enlarged.
  fuel_indicator_add_scale = ease_pulse(fuel_indicator_add_scale, draw_steps());
  if (!r) return;
  r->draw_image_ext(r->image("spr_power_indicator"), 0, power_x(), power_y(), 1, 1, 0, gfx::c_white, a);
  r->draw_image_ext(r->image("spr_needle"), 0, power_x(), power_y(), 1, 1, race_state().tachometer_angle, gfx::c_white,
                    a);
  if (rs().player_entered_type_race == 0) {
    if (race_car* car = player_car()) {
      draw_hud_text(HudFont::numbers, to_text(std::floor(car->meters)) + "m", power_x(), power_y() + 30, 0.3,
                    HudAlign::centre, gfx::Colour{248, 211, 8, 255}, a);
    }
  }
}

void race_interface::draw_coins() {
  gfx::Renderer* r = app::renderer();
  if (r) {
    r->draw_image_ext(r->image("spr_stopwatch_field"), 0, coins_x, coins_y, 1, 1, 0, gfx::c_white, image_alpha);
    r->draw_image_ext(r->image("spr_coin_menu"), 0, coins_x - 74, coins_y - 1, 1, 1, 0, gfx::c_white, image_alpha);
    const double coins = std::floor(runtime::progress_number("coins"));
    const std::string text = runtime::string_format_commas(to_text(coins));
    const HudTextSize size = measure_hud_text(HudFont::numbers, text);
    const double field_w = image_width(*r, "spr_stopwatch_field") - 60;
    const double field_h = image_height(*r, "spr_stopwatch_field") - 8;
    // The text is measured at scale 1, so the fitted ratio is directly its drawing scale. The
    // pulse is added after fitting and may briefly push the number past the field's margins.
    draw_hud_text(HudFont::numbers, text, coins_x + 10, coins_y,
                  fit_scale(size.width, size.height, field_w, field_h) + add_scale_coins, HudAlign::centre,
                  gfx::c_white, image_alpha);
  }
  add_scale_coins = ease_pulse(add_scale_coins, draw_steps());
}

void race_interface::draw_distance() {
  gfx::Renderer* r = app::renderer();
  race_car* car = player_car();
  if (!r || !car) return;
  // The cup's width is taken off the view's right edge, and the text lines start at the same x.
  const double rx = rs().view_width - image_width(*r, "spr_ui_cup");
  const double ry = rs().view_height * 0.5;
  r->draw_image_ext(r->image("spr_ui_cup"), 0, rx, ry, 1, 1, 0, gfx::c_white, image_alpha);
  // Metres are floored before the comparison, so 500.9 against a best of 500 isn't a record yet.
  for (const RecordLine& line : record_lines(std::floor(car->meters), location_best())) {
    draw_hud_text(HudFont::main, line.text, rx, ry + line.dy, 0.4, HudAlign::left,
                  line.yellow ? gfx::Colour{243, 255, 0, 255} : gfx::c_white, image_alpha);
  }
}

// ---- race_countdown ----

void race_countdown::on_create() { alarms[0] = 60; }

// With count starting at 3, the alarm fires three times, 60 ticks apart. The first two re-arm it;
// the third unlocks the cars and removes the counter.
void race_countdown::on_alarm(int index) {
  if (index != 0) return;
  --count;
  if (count > 0) {
    alarms[0] = 60;
    return;
  }
  runtime().for_each_of<race_car>([](race_car& car) { car.move_lock = false; });
  destroy();
}

void race_countdown::on_draw_gui() {
  draw_hud_text(HudFont::main, std::to_string(count), rs().view_width / 2, rs().view_height / 2, 1, HudAlign::centre,
                gfx::c_white, image_alpha);
}

}  // namespace br::race
