/*
 * Runs a chest button that counts down to its opening and a bobbing video button that shortens the
 * wait. Drawing drives the state: drawing the chest asks for the time text, and that call compares
 * the clock with open_in, sets is_available and removes the video button once the time has passed.
 * A watched video moves the stored set time back and has the chest recompute. The two buttons hold
 * handles to each other and check them before use, since either may be gone.
 */
#include "menus/main_menu/chest_button.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "menus/menus_state.h"
#include "menus/screens/screen_builder.h"
#include "menus/widgets/reward_video.h"
#include "menus/windows/chest/chest_rules.h"
#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/gfx/renderer.h"
#include "platform/input/input.h"
#include "race/hud/pickup_support.h"
#include "runtime/progress_map.h"
#include "runtime/rewarded_video.h"
#include "runtime/runtime_state.h"
#include "runtime/utilities.h"
#include "ui/fonts.h"
#include "ui/text_drawer.h"

namespace br::menus {
namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kChestDepth = -20;
constexpr double kVideoDx = 50, kVideoDy = -35;
constexpr double kClockDy = 71;
constexpr double kTimeDx = 17, kTimeDy = 74, kTimeScale = 0.42;
constexpr double kBobPeriodMs = 500, kBobHeight = 9;

runtime::RuntimeState& rs() { return runtime::runtime_state(); }
bool desktop() { return app::platform().os == sdk::Os::desktop; }

bool shift_held() {
  const input::Frame* frame = app::platform().input;
  return frame && frame->held(input::Key::shift);
}

std::string two_digits(double v) { return runtime::string_pad_left(v, 2, "0"); }

void draw_chest(chest_button& b) {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  const double s = b.draw_scale * b.scale;
  const std::string time = b.get_string_time();  // may ready the chest, so first
  const double t = race::current_time_ms();
  // The rays' scale swings 0.15 either side of the chest's, one full swing in about 1257 ms (2 pi
  // times 200), while t / 30 keeps them turning.
  if (b.is_available) {
    r->draw_image_ext(r->image("spr_chest_rays"), 0, b.x, b.y, s + 0.15 * std::sin(t / 200),
                      s + 0.15 * std::sin(t / 200), t / 30, gfx::c_white, b.image_alpha);
  }
  b.standard_draw();
  r->draw_image_ext(r->image("spr_main_menu_chest"), b.is_available ? 1 : 0, b.x, b.y, s, s, 0, gfx::c_white,
                    b.image_alpha);
  r->draw_image_ext(r->image("spr_clock_chest"), 0, b.x, b.y + kClockDy * s, s, s, 0, gfx::c_white, b.image_alpha);
  ui::GameFont& font = ui::fonts().font(ui::font_numbers);
  const text::TextBlock block = text::lay_out_text(font.metrics(), time, 0, ui::font_line_height, text::Align::left);
  const double scale = kTimeScale * s;
  font.draw(*r, block, b.x + kTimeDx * s - block.width * scale / 2, b.y + kTimeDy * s - block.height * scale / 2, scale,
            gfx::c_white, b.image_alpha);
}

void draw_video_button(open_now_button& b) {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  if (rs().reward_is_loaded) {
    b.standard_draw();
    return;
  }
  // Without a loaded video the button is drawn grey; the plain shader comes back right after it,
  // or the icon above would be grey too.
  r->set_shader(r->shader("shd_desaturateB"));
  b.standard_draw();
  r->set_shader(gfx::plain_shader);
  const double s = b.draw_scale * b.scale;
  const double t = race::current_time_ms();
  const double above = b.y - 70 * s;
  if (!rs().network_exists) {
    r->draw_image_ext(r->image("spr_network_not_exists"), 0, b.x, above, 0.55 * s, 0.55 * s, 0, gfx::c_white,
                      0.3 + 0.55 * std::abs(std::sin(t / 400)));
  } else {
    // Rounding makes the dots jump by 36 every 90 ms instead of turning smoothly.
    r->draw_image_ext(r->image("spr_loading_dots"), 0, b.x, above, 0.5 * s, 0.5 * s, -36 * std::round(t / 90),
                      gfx::c_white, b.image_alpha);
  }
}

}  // namespace

// Works from the stored set time, so it must run again after chest_timer_set_in changes;
// get_string_time compares with the open_in kept here and does not read the map.
void chest_button::recompute() {
  const double now = runtime::date_current_datetime();
  open_in = chest_open_in(now);
  is_available = chest_ready(open_in, now);
}

std::string chest_button::get_string_time() {
  const double now = runtime::date_current_datetime();
  if (now > open_in) {
    is_available = true;
    if (open_now_button* video = reward_btn.get()) video->destroy();
    return "00:00:00";
  }
  is_available = false;
  // Day fractions can land a hair under a whole second, and floor would then show one second too
  // few; the 1e-6 prevents that. With 3661 seconds left the parts are 1 hour, 1 minute and 1
  // second.
  const double s = std::floor((open_in - now) * kSecondsPerDay + 1e-6);
  return two_digits(std::floor(s / 3600)) + ":" + two_digits(std::floor(std::fmod(s, 3600) / 60)) + ":" +
         two_digits(std::fmod(s, 60));
}

void chest_button::create_reward_btn() {
  auto video = runtime().create<open_now_button>(x + kVideoDx, y + kVideoDy, depth - 1);
  if (open_now_button* v = video.get()) v->chest_btn = handle_as<chest_button>();
  reward_btn = video;
}

void chest_button::on_create() {
  castomize_button::on_create();
  if (gfx::Renderer* r = app::renderer()) sprite_index = r->image("spr_main_menu_chest_button");
  ui::mt_one_touch_init(*this);
  // is_available starts false, so without this call a chest that is already ready would get a
  // video button.
  recompute();
  if (!is_available) create_reward_btn();
  draw_handler = [](ui::castomize_button& b) { draw_chest(static_cast<chest_button&>(b)); };
  left_released_handler = [](ui::castomize_button& b) {
    auto& chest = static_cast<chest_button&>(b);
    if (!chest.is_available && !(desktop() && shift_held())) return;
    const auto& open = menus_state().hooks.open_chest_window;
    if (!open) {
      log::line("menus: the prize-chest window is not built yet");
      return;
    }
    // Calling a copy keeps the function object alive even if the call replaces the stored hook.
    const auto copy = open;
    copy(rs().view_delta_w + rs().view_width / 2, rs().view_delta_h + rs().view_height / 2, kChestWindowDepth);
  };
}

void open_now_button::reward_watched_handler() {
  runtime::finish_rewarded_video(handle());
  runtime::RuntimeState& st = rs();
  // Setting the start back by 30 minutes brings the opening forward by the same: a chest set at
  // 12:00 counts as set at 11:30 and opens at 14:30, not 15:00.
  st.gameProgress["chest_timer_set_in"] = runtime::progress_number("chest_timer_set_in") - kVideoShortcutDays;
  if (chest_button* chest = chest_btn.get()) {
    chest->recompute();
    if (chest->is_available) destroy();
  }
  runtime::save_setting();
}

void open_now_button::on_create() {
  castomize_button::on_create();
  start_x = x;
  start_y = y;
  if (gfx::Renderer* r = app::renderer()) sprite_index = r->image("spr_open_now_btn");
  ui::mt_one_touch_init(*this);
  step_handler = [](ui::castomize_button& b) {
    auto& self = static_cast<open_now_button&>(b);
    // The absolute sine lifts the button 0 to 9 pixels above start_y, never below it, one hop
    // about every 1571 ms; start_x only shifts the phase.
    self.y = self.start_y - std::abs(std::sin((race::current_time_ms() + self.start_x) / kBobPeriodMs)) * kBobHeight;
  };
  draw_handler = [](ui::castomize_button& b) { draw_video_button(static_cast<open_now_button&>(b)); };
  left_released_handler = [](ui::castomize_button& b) {
    auto& self = static_cast<open_now_button&>(b);
    runtime::tap_rewarded_video(self.handle(), show_rewarded_video, [&self] { self.reward_watched_handler(); });
  };
  async_social_handler = [](ui::castomize_button& b, const nlohmann::json& report) {
    // Only the video this button started moves the chest.
    if (runtime::hear_reward_report(report, b.handle()) == runtime::reward_outcome::pay)
      static_cast<open_now_button&>(b).reward_watched_handler();
  };
}

engine::Handle<chest_button> create_chest_button(double x, double y) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  return rt->create<chest_button>(x, y, kChestDepth);
}

}  // namespace br::menus
