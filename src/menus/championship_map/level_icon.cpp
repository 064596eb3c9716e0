#include <cmath>

#include "menus/championship_map/chempionship_level_selector.h"
#include "menus/widgets/track_choice.h"
#include "runtime/runtime_state.h"
#include "runtime/scene_change.h"
#include "runtime/sound_manager.h"

namespace br::menus {
namespace {

// Bobbing: height in pixels and the period's scale in milliseconds.
constexpr double kBobHeightPx = 9;
constexpr double kBobPeriodMs = 500;
// The play button's press look: the scale it eases to and the share of the way per frame
// (tuned for 30 frames per second).
constexpr double kPlayPressedScale = 0.9;
constexpr double kPlayEase = 0.4;

double now_ms(const engine::Entity& e) { return static_cast<double>(e.runtime().now_us()) / 1000.0; }

// A press on the part of an element that lies outside the map's frame is given up.
bool give_up_press_outside_frame(ui::mtObj& element, const engine::Handle<chempionship_level_selector>& map) {
  const chempionship_level_selector* m = map.get();
  if (m && m->in_frame(element.mt_mouse_x, element.mt_mouse_y)) return false;
  element.mt_devId_p = -1;
  element.mt_over = false;
  return true;
}

}  // namespace

void chempionship_level_icon::on_step() {
  if (is_marker) y = ystart - std::abs(std::sin((now_ms(*this) + xstart) / kBobPeriodMs)) * kBobHeightPx;
}

void chempionship_level_icon::on_scene_end() { destroy(); }

// Icons play no click sound.
void chempionship_level_icon::on_mt_press() { give_up_press_outside_frame(*this, map); }

void chempionship_level_icon::on_mt_release_over() {
  chempionship_level_selector* m = map.get();
  if (!m) return;
  m->end_drag();
  m->glide_to_play_button();
}

void chempionship_level_play_button::on_step() {
  const double target = mt_over ? kPlayPressedScale : 1;
  draw_scale += (target - draw_scale) * kPlayEase * runtime::runtime_state().coef_framerate;
}

void chempionship_level_play_button::on_scene_end() { destroy(); }

void chempionship_level_play_button::on_mt_press() {
  if (!give_up_press_outside_frame(*this, map)) runtime::sm().play("snd_click");
}

void chempionship_level_play_button::on_mt_release_over() { start_current_tournament(); }

void start_current_tournament() {
  runtime::runtime_state().cur_lap_championship = 0;
  select_load_path_chempionship_map();
  runtime::room_goto_ext("rm_garage");
}

}  // namespace br::menus
