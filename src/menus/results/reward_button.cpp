/*
 * Runs a button that pays its window's bonus once for a watched video. A tap goes through
 * released() and reports through reward_report(); both end in reward_watched_handler(), where
 * reward_viewed blocks a second payment. The button is wired by create_reward_button(), which also
 * makes a separate text entity for the amount, drawn and destroyed by the button.
 */
#include "menus/results/reward_button.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "race/hud/pickup_support.h"
#include "race/scene/race_state.h"
#include "runtime/rewarded_video.h"
#include "runtime/runtime_state.h"

namespace br::menus {

namespace {

runtime::RuntimeState& rs() { return runtime::runtime_state(); }

// Label placement from the button's centre, px, and its letter size.
constexpr double kAmountDx = 40, kAmountDy = 14, kAmountLetters = 24;
// The coin mark at the button's lower left, px.
constexpr double kCoinDx = -70, kCoinDy = 22;
// The no-network pulse and the loading dots' turn (ms per step, degrees per step).
constexpr double kPulsePeriodMs = 400, kDotsStepMs = 90, kDotsStepDegrees = -36;

}  // namespace

// The button's own handle goes with the request, so that later reports can be matched to the
// button that started the video.
void reward_button::released() {
  if (reward_viewed) return;
  runtime::tap_rewarded_video(handle(), race::show_rewarded_video, [this] { reward_watched_handler(); });
}

void reward_button::reward_report(const nlohmann::json& report) {
  if (runtime::hear_reward_report(report, handle()) == runtime::reward_outcome::pay) reward_watched_handler();
}

// The video is finished even if the bonus was already paid; only the payment is skipped then.
void reward_button::reward_watched_handler() {
  runtime::finish_rewarded_video(handle());
  if (reward_viewed) return;
  // Set before grant runs, so a call that comes back here from inside the bonus cannot pay twice.
  reward_viewed = true;
  if (grant) grant();
}

bool reward_button::greyed() const { return reward_viewed || !rs().reward_is_loaded; }

// Image, coin and label are drawn in this order under one shader, so they grey together. The
// network mark and the loading dots come after the plain shader is back and keep their colours.
void reward_button::draw_reward_button() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  const double s = draw_scale * scale;
  const bool grey = greyed();
  if (grey) r->set_shader(r->shader("shd_desaturateB"));
  standard_draw();
  r->draw_image_ext(r->image("spr_x2_coin"), 0, x + kCoinDx * s, y + kCoinDy * s, s, s, 0, gfx::c_white, image_alpha);
  // The label is a separate entity, so its place, scale and alpha are copied from the button on
  // each draw; otherwise it would stay behind when the button moves or is pressed.
  if (ui::text_drawer* t = text_id.get()) {
    t->x = x + kAmountDx * s;
    t->y = y + kAmountDy * s;
    t->scale = s;
    t->alpha = image_alpha;
    t->draw_generated_text();
  }
  if (grey) r->set_shader(gfx::plain_shader);
  // A paid button stays grey but shows no waiting mark, because it no longer waits for a video.
  if (!grey || reward_viewed) return;
  const double now = race::current_time_ms();
  if (!rs().network_exists) {
    // Alpha swings between 0.3 and 0.7; one swing takes pi times 400 ms, about 1257 ms.
    r->draw_image_ext(r->image("spr_network_not_exists"), 0, x, y, 0.55, 0.55, 0, gfx::c_white,
                      0.3 + 0.4 * std::abs(std::sin(now / kPulsePeriodMs)));
  } else {
    // The turn goes in jumps of 36 degrees, ten to a circle, so one round takes 900 ms. At 270 ms
    // the step is 3 and the angle -108.
    r->draw_image_ext(r->image("spr_loading_dots"), 0, x, y, 0.5, 0.5, kDotsStepDegrees * std::floor(now / kDotsStepMs),
                      gfx::c_white, image_alpha);
  }
}

engine::Handle<reward_button> create_reward_button(double x, double y, double depth, const char* image,
                                                   const std::string& amount, std::function<void()> grant) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  auto button = rt->create<reward_button>(x, y, depth);
  reward_button* b = button.get();
  if (!b) return button;
  b->mt_gui = b->draw_in_gui = true;
  if (gfx::Renderer* r = app::renderer()) b->sprite_index = r->image(image);
  ui::mt_one_touch_init(*b);
  b->grant = std::move(grant);
  auto label = rt->create<ui::text_drawer>(x + kAmountDx, y + kAmountDy, depth - 1);
  if (ui::text_drawer* t = label.get()) {
    t->static_text = amount;
    t->symbol_height = kAmountLetters;
    t->only_draw_text = true;
    t->outline_width = 3;
    t->draw_in_gui = true;
    t->visible = false;  // drawn by the button, after its image
    t->init_text();
  }
  b->text_id = label;
  // The label would outlive the button without this, as it is an entity of its own.
  b->destroy_handler = [](ui::castomize_button& me) {
    if (ui::text_drawer* t = me.text_id.get()) t->destroy();
  };
  // The casts in these handlers hold because they are installed only on an object created as a
  // reward_button.
  b->left_released_handler = [](ui::castomize_button& me) { static_cast<reward_button&>(me).released(); };
  b->async_social_handler = [](ui::castomize_button& me, const nlohmann::json& report) {
    static_cast<reward_button&>(me).reward_report(report);
  };
  b->draw_gui_handler = [](ui::castomize_button& me) { static_cast<reward_button&>(me).draw_reward_button(); };
  return button;
}

}  // namespace br::menus
