/*
 * Runs the splash in two stages, with `ps` as the switch between them. The first plays the
 * animation up to the stop frame, holds it there and decides about the interstitial. The advert's
 * callback, the fallback alarm and the paths without an advert all end in user event 1, which
 * starts the scene change and lets the animation run on. In the second stage the end of the
 * animation destroys the entity.
 */
#include "menus/end_splash/win_end.h"

#include <algorithm>

#include "platform/anim/skeleton_draw.h"
#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/state_store.h"
#include "platform/gfx/renderer.h"
#include "platform/storage/paths.h"
#include "race/scene/race_state.h"
#include "runtime/controllers.h"
#include "runtime/older_globals.h"
#include "runtime/runtime_state.h"
#include "runtime/scene_change.h"

namespace br::menus {

namespace {

constexpr double kWinEndDepth = -99999;
constexpr double kLoadDelaySeconds = 2;
constexpr int kLeaveEvent = 1;
constexpr double kBackdropAlpha = 0.55;
constexpr gfx::Colour kBackdrop{31, 36, 64, 255};

bool interstitial_ready() {
  const auto& ready = race::race_state().hooks.interstitial_ready;
  return ready && ready();
}

bool cool_down_over() {
  const auto& hook = end_splash_state().hooks.interstitial_time;
  // Without its own hook the cool-down question gets the race hook's answer, the same one that
  // loaded() falls back to.
  return hook ? hook() : interstitial_ready();
}

bool loaded() {
  const auto& hook = end_splash_state().hooks.interstitial_loaded;
  return hook ? hook() : interstitial_ready();
}

void load_in(double seconds) {
  const auto& hook = end_splash_state().hooks.load_interstitial_in;
  if (hook) {
    hook(seconds);
  } else if (sdk::Adverts* adverts = app::platform().services.adverts) {
    // The service takes no delay, so on this path the load is asked for at once.
    adverts->load_interstitial();
  }
}

runtime::mediation* advert_controller(engine::Runtime& rt) { return rt.first_of<runtime::mediation>(); }

}  // namespace

EndSplashState& end_splash_state() { return core::current_state<EndSplashState>(); }

void win_end::on_create() {
  depth = kWinEndDepth;
  rm = std::string(runtime::rm_menu);
  if (runtime::mediation* m = advert_controller(runtime())) m->event_user(0);  // hides the banner
  const std::filesystem::path& root = storage::root_folder(storage::Root::data);
  std::optional<anim::Skeleton> skeleton =
      root.empty() ? std::nullopt : anim::Skeleton::load_file((root / kWinEndAnimation).string());
  // A skeleton without clips counts as missing, because the first clip's name is needed below.
  if (skeleton && !skeleton->clips.empty()) {
    animation.set_skeleton(std::make_shared<const anim::Skeleton>(std::move(*skeleton)));
    // The name is read through the player, since the local skeleton has just been moved away.
    animation.set_clip(animation.skeleton()->clips.front().name);
    animation.set_game_fps(runtime().frame_rate());
    has_animation = true;
  } else {
    log::line(std::string("win_end: no animation \"") + kWinEndAnimation + "\"; the splash goes on at once");
  }
}

void win_end::on_step() {
  // At speed 0 the animation is held on the stop frame, and it is not advanced until on_user_event
  // sets the speed back to 1.
  if (has_animation && !br::eq(animation.speed(), 0)) {
    const anim::AdvanceResult played = animation.advance();
    if (played.loops_ended > 0 && ps) {  // the animation's end: the splash is done
      destroy();
      return;
    }
  }
  // Without an animation this lets the very first step through.
  if (ps || (has_animation && animation.frame() < kWinEndStopFrame)) return;
  ps = true;
  if (has_animation) {
    // A step can carry the animation past frame 38, so it is set back to exactly that frame before
    // it is held.
    animation.set_frame(kWinEndStopFrame);
    animation.set_speed(0);
  }
  const runtime::RuntimeState& st = runtime::runtime_state();
  if (st.ad == 0) {
    event_user(kLeaveEvent);
    return;
  }
  if (!cool_down_over() || !loaded()) {
    // A new load is requested only when none is loaded; an advert that merely waits for the
    // cool-down stays as it is. Either way the splash leaves without showing one.
    if (!loaded()) load_in(kLoadDelaySeconds);
    event_user(kLeaveEvent);
    return;
  }
  // The alarm is set before the advert is shown, so a callback that comes during the call can
  // still cancel it in on_user_event.
  set_alarm_seconds(0, kWinEndFallbackSeconds);
  if (const auto& show = race::race_state().hooks.show_interstitial) {
    show(handle(), kLeaveEvent);
  } else {
    event_user(kLeaveEvent);
  }
}

void win_end::on_alarm(int index) {
  if (index == 0) event_user(kLeaveEvent);
}

void win_end::on_user_event(int n) {
  if (n != kLeaveEvent || leaving_) return;  // the callback and the fallback both lead here: once
  leaving_ = true;
  // Cancels the fallback, which has nothing left to do once the splash is leaving.
  alarms[0] = -1;
  if (const auto& clear = end_splash_state().hooks.clear_interstitial_callback) clear();
  animation.set_speed(1);
  runtime::room_goto_ext(rm, runtime::kTransitionFade, true);
}

void win_end::on_destroy() {
  if (runtime::mediation* m = advert_controller(runtime())) m->alarms[3] = 1;  // the banner comes back
}

void win_end::on_draw_gui() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  const runtime::RuntimeState& view = runtime::runtime_state();
  // Falls from 1 at frame 38 to 0 at the last frame and is above 1 before that, hence the clamp.
  // With a length of 58, frame 48 gives 10 / 20 = 0.5 and a backdrop alpha of 0.275.
  const double remaining = has_animation ? (animation.length() - animation.frame()) / (animation.length() - 38) : 1;
  r->draw_rectangle(0, 0, view.view_width, view.view_height, kBackdrop,
                    kBackdropAlpha * std::clamp(remaining, 0.0, 1.0));
  if (!has_animation) return;
  anim::FigurePlacement at;
  at.x = view.view_width / 2;
  at.y = view.view_height / 2;
  anim::draw_skeleton(*r, animation, at);
}

}  // namespace br::menus
