/*
 * Starts rewarded videos and draws the buttons that offer them. draw_video_button reads
 * reward_is_loaded on each draw: while it is false the button is greyed and draw_video_status adds
 * a mark on top, picked by network_exists. Nothing is kept between frames, as the animation comes
 * from the current time.
 */
#include "menus/widgets/reward_video.h"

#include <cmath>

#include "menus/menus_state.h"
#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "race/hud/pickup_support.h"
#include "runtime/runtime_state.h"
#include "ui/ui_elements.h"

namespace br::menus {
namespace {

// The no-network pulse and the loading dots' turn (ms per step, degrees per step).
constexpr double kPulsePeriodMs = 400, kDotsStepMs = 90, kDotsStepDegrees = -36;

}  // namespace

void show_rewarded_video() {
  if (const auto& show = menus_state().hooks.show_reward) {
    show();
  } else if (sdk::Adverts* ads = app::platform().services.adverts) {
    ads->show_reward("reward");
  } else {
    br::log::line("rewarded video: no advert service");
  }
}

void draw_video_status(gfx::Renderer& r, double x, double y, double press_scale, video_status_scales scales,
                       double alpha) {
  const double now = race::current_time_ms();
  if (!runtime::runtime_state().network_exists) {
    // The opacity swings between 0.3 and 0.7 of the given alpha. The absolute sine repeats every
    // pi * 400 ms, about 1.26 seconds.
    const double s = scales.icon * press_scale;
    r.draw_image_ext(r.image("spr_network_not_exists"), 0, x, y, s, s, 0, gfx::c_white,
                     (0.3 + 0.4 * std::abs(std::sin(now / kPulsePeriodMs))) * alpha);
  } else {
    // Rounding makes the dots jump in steps instead of gliding: at 450 ms the step is 5 and the
    // angle -180 degrees. Ten steps, 900 ms, make a full turn.
    const double s = scales.dots * press_scale;
    r.draw_image_ext(r.image("spr_loading_dots"), 0, x, y, s, s, kDotsStepDegrees * std::round(now / kDotsStepMs),
                     gfx::c_white, alpha);
  }
}

void draw_video_button(ui::castomize_button& button, const std::function<void(gfx::Renderer&)>& extra,
                       video_status_scales scales) {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  const bool grey = !runtime::runtime_state().reward_is_loaded;
  // The shader stays set through the button and its extra icons, so both turn grey. It is put back
  // before the status mark, which keeps its own colours, and before anything drawn later.
  if (grey) r->set_shader(r->shader("shd_desaturateB"));
  button.standard_draw();
  if (extra) extra(*r);
  if (grey) r->set_shader(gfx::plain_shader);
  if (grey) draw_video_status(*r, button.x, button.y, button.draw_scale * button.scale, scales, button.image_alpha);
}

}  // namespace br::menus
