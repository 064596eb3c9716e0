/*
 * Tracks which entity asked for the rewarded video and turns advert reports into an outcome for
 * one listener. A start stores the requester and uses up the loaded flag; reports are then matched
 * against that requester, and a paid listener ends the wait through finish_rewarded_video. The
 * drawing half reads the same loaded flag and the network flag to choose a button's look.
 */
#include "menus/garage/reward_video.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "menus/garage/garage_state.h"
#include "menus/menus_state.h"
#include "platform/app/platform.h"
#include "platform/core/json_read.h"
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

bool rewarded_video_ready() {
  if (app::platform().os == sdk::Os::desktop) return true;
  return runtime::runtime_state().reward_is_loaded;
}

void start_rewarded_video(engine::Handle<engine::Entity> requester) {
  garage_state().video_requester = requester;
  // Cleared before the show call: except on desktop, rewarded_video_ready answers false until the
  // flag is set again.
  runtime::runtime_state().reward_is_loaded = false;
  if (const auto& show = menus_state().hooks.show_reward) {
    show();
  } else if (sdk::Adverts* ads = app::platform().services.adverts) {
    ads->show_reward("reward");
  } else {
    br::log::line("rewarded video: no advert service");
  }
}

void finish_rewarded_video(engine::Handle<engine::Entity> requester) {
  if (waits_for_video(requester)) garage_state().video_requester = {};
}

bool waits_for_video(engine::Handle<engine::Entity> who) {
  const auto& requester = garage_state().video_requester;
  // The null test comes first because an empty listener would otherwise equal an empty requester
  // and count as waiting.
  return who.get() != nullptr && requester.get() == who.get();
}

// Logging happens for whichever listener hears the report, but an outcome other than ignore needs
// the listener to be the stored requester.
reward_outcome hear_reward_report(const nlohmann::json& report, engine::Handle<engine::Entity> listener) {
  if (!report.is_object()) return reward_outcome::ignore;
  const JsonReader in(report, "advert report");
  if (in.get("type", "") != "reward") return reward_outcome::ignore;
  const std::string action = in.get("action", "");
  const bool mine = waits_for_video(listener);
  if (action == "load") {
    br::log::line("reward load = " + std::to_string(static_cast<int>(in.get("sta", 0.0))));
  } else if (action == "show") {
    // A report without "sta" reads as 0 and so counts as a failed show.
    const bool shown = in.get("sta", 0.0) == 1;
    br::log::line(shown ? "reward show success" : "reward show fail");
    if (!shown && mine) {
      garage_state().video_requester = {};
      return reward_outcome::ended;
    }
  } else if (action == "click") {
    br::log::line("reward click");
  } else if (action == "congrat") {
    br::log::line("congrat after reward");
    // The requester stays stored here; the payer must call finish_rewarded_video, after which a
    // second "congrat" or the closing report yields ignore.
    if (mine) return reward_outcome::pay;
  } else if (action == "close" && mine) {
    garage_state().video_requester = {};
    return reward_outcome::ended;
  }
  return reward_outcome::ignore;
}

void draw_video_status(gfx::Renderer& r, double x, double y, double press_scale, video_status_scales scales,
                       double alpha) {
  const double now = race::current_time_ms();
  if (!runtime::runtime_state().network_exists) {
    const double s = scales.icon * press_scale;
    // The opacity swings between 0.3 and 0.7 of alpha; the period constant divides the time inside
    // the sine, so one pulse lasts 400 * pi, about 1257 ms.
    r.draw_image_ext(r.image("spr_network_not_exists"), 0, x, y, s, s, 0, gfx::c_white,
                     (0.3 + 0.4 * std::abs(std::sin(now / kPulsePeriodMs))) * alpha);
  } else {
    const double s = scales.dots * press_scale;
    // Rounding makes the dots jump in steps: at 450 ms the angle is 5 * -36 = -180 degrees, and
    // ten steps (900 ms) make a full turn.
    r.draw_image_ext(r.image("spr_loading_dots"), 0, x, y, s, s, kDotsStepDegrees * std::round(now / kDotsStepMs),
                     gfx::c_white, alpha);
  }
}

void draw_video_button(ui::castomize_button& button, const std::function<void(gfx::Renderer&)>& extra,
                       video_status_scales scales) {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  const bool grey = !runtime::runtime_state().reward_is_loaded;
  if (grey) r->set_shader(r->shader("shd_desaturateB"));
  button.standard_draw();
  if (extra) extra(*r);
  // Back to the plain shader before the status mark, which would otherwise lose its colours like
  // the button.
  if (grey) r->set_shader(gfx::plain_shader);
  if (grey) draw_video_status(*r, button.x, button.y, button.draw_scale * button.scale, scales, button.image_alpha);
}

}  // namespace br::menus
