/*
 * Keeps a banner and interstitials going through three inputs: countdown alarms, user events and
 * the SDK's asynchronous reports. Creation starts the SDK and arms the first banner and
 * interstitial loads; each load report then arms either a placement or a retry. Scene start and
 * scene end decide whether the banner shows, and leaving a race may also request an interstitial.
 * int_load and time_inter together gate an interstitial request, and the close report resets both.
 * While the SDK has a banner on display, the last GUI draw counts its time and paints the frame
 * around it.
 */
#include "services/mediation_controller.h"

#include <nlohmann/json.hpp>

#include "platform/app/platform.h"
#include "platform/audio/engine.h"
#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/gfx/renderer.h"
#include "platform/sdk/report_ids.h"
#include "runtime/controllers.h"
#include "runtime/runtime_state.h"
#include "runtime/tasks.h"
#include "services/advert_placeholder.h"
#include "services/analytics_controller.h"
#include "services/events.h"
#include "ui/text_atlas.h"

namespace br::services {

namespace {

// The values in seconds down to kCoolDownSeconds go through set_alarm_seconds; the two in frames
// further down are written straight into alarms[].
constexpr double kFirstBannerSeconds = 5;
constexpr double kFirstInterstitialSeconds = 30;
constexpr double kRetryLoadSeconds = 15;
constexpr double kRemoveHiddenBannerSeconds = 25;
constexpr double kNextInterstitialLoadSeconds = 2;
constexpr double kCoolDownSeconds = 30;
constexpr int kPlaceAfterLoadFrames = 10;
constexpr int kPlaceAtRaceStartFrames = 40;
constexpr double kTouchLockSeconds = 0.6;
constexpr double kBannerMinuteSeconds = 60;
// The SDK's placement codes of the top centre.
constexpr int kBannerHorizontal = 2, kBannerVertical = 4;
constexpr const char* kRaceScene = "terrain_room";
constexpr const char* kTransitScene = "rm_free_res";

// The results window belongs to the menus, above this module: it is found by its type name.
bool results_window_open(engine::Runtime& rt) {
  const engine::TypeId type = engine::TypeRegistry::global().find("final_window");
  // A type that was never registered cannot have an open window, so the count is not asked for it.
  return type != engine::kNoType && rt.count_of_type(type) > 0;
}

sdk::Adverts* sdk_adverts() { return app::platform().services.adverts; }
runtime::RuntimeState& rs() { return runtime::runtime_state(); }
bool adverts_on() { return rs().ad != 0; }
// int_load holds the "sta" of the last load report: 1 is a loaded interstitial.
bool is_loaded(const nlohmann::json& int_load) { return int_load.is_number() && eq(int_load.get<double>(), 1); }

// Runs f on the analytics controller if there is one; otherwise the event is dropped and the
// advert flow goes on.
template <class F>
void with_analytics(F&& f) {
  if (analytics_events* a = analytics_controller()) f(*a);
}

// While an interstitial covers the game nothing is heard, not even what starts under it (the
// next scene's music): the hold keeps every new sound paused until the advert is over.
void pause_sound() {
  if (audio::Engine* a = app::platform().audio) {
    a->pause_all();
    a->hold(true);
  }
}
// Lifts the hold before resuming, so that the sounds being resumed are no longer subject to it.
void resume_sound() {
  if (audio::Engine* a = app::platform().audio) {
    a->hold(false);
    a->resume_all();
  }
}

}  // namespace

bool advert_mediation::interstitial_ready() const { return adverts_on() && time_inter && is_loaded(int_load); }

bool advert_mediation::interstitial_loaded() const { return is_loaded(int_load); }

// An empty handle and -1 are the pair run_callback also leaves behind, and either alone is enough
// to make it call nothing.
void advert_mediation::clear_callback() {
  cb_obj = {};
  cb_ev = -1;
}

void advert_mediation::on_create() {
  runtime::mediation::on_create();
  time_inter = true;
  // A boolean, not a number, so is_loaded rejects it: nothing counts as loaded until a report
  // brings a numeric 1.
  int_load = false;
  banner_show_time_counter = banner_show_minutes = 0;
  cb_obj = {};
  cb_ev = -1;
  xx_pad = yy_pad = 0;
  sdk::Adverts* ads = sdk_adverts();
  const sdk::Os os = app::platform().os;
  // Desktop never starts the SDK, though the alarms below are armed there too; on_alarm returns
  // early when no SDK object exists.
  if (ads && os != sdk::Os::desktop) ads->start(os == sdk::Os::ios ? kAdvertKeyIos : kAdvertKeyAndroid, 1);
  set_alarm_seconds(kAddBanner, kFirstBannerSeconds);
  set_alarm_seconds(kLoadInterstitial, kFirstInterstitialSeconds);
  // The size is read once here; the placement, the drawn frame and the placeholder use these
  // stored numbers. Without an SDK they stay 0.
  b_width = ads ? ads->banner_width() : 0;
  b_height = ads ? ads->banner_height() : 0;
}

// Each retry or follow-up is an alarm, so a failed load never loops within one frame. A successful
// banner load runs report, kPlaceBanner, set_banner_position, kBannerShow.
void advert_mediation::on_alarm(int index) {
  sdk::Adverts* ads = sdk_adverts();
  if (!ads) return;
  switch (index) {
    case kAddBanner:
      ads->add_banner();
      break;
    case kPlaceBanner:
      if (!adverts_on()) break;
      if (!ads->banner_exists()) {
        // With no banner to place, one is requested at once, unless a request is already counting
        // down: that countdown keeps its time. The new banner's load report arms the placement
        // again.
        if (alarms[kAddBanner] <= 0) alarms[kAddBanner] = 1;
        break;
      }
      set_banner_position(runtime().scene_name());
      break;
    case kRemoveBanner:
      log::line("REMOVE BANNER");
      ads->remove_banner();
      break;
    case kLoadInterstitial:
      // A loaded interstitial is kept, so an alarm armed twice does not ask for a second one.
      if (!is_loaded(int_load)) ads->load_interstitial();
      break;
    case kCoolDown:
      time_inter = true;
      break;
    default:
      break;
  }
}

void advert_mediation::on_step() { keep_placeholder_card(runtime()); }

// Outside the race scene, or under the results window, it returns without moving, showing or
// hiding anything.
void advert_mediation::set_banner_position(const std::string& scene) {
  if (scene != kRaceScene || results_window_open(runtime())) return;
  if (sdk::Adverts* ads = sdk_adverts()) ads->set_banner_position(kBannerHorizontal, kBannerVertical);
  // Centres the banner horizontally: a display 1080 wide and a banner 320 wide give 540 - 160 =
  // 380. These two values must match the SDK's top-centre placement, since the frame is drawn from
  // them.
  xx_pad = app::platform().display.width / 2.0 - b_width / 2;
  yy_pad = 0;
  event_user(kBannerShow);
}

void advert_mediation::on_user_event(int n) {
  sdk::Adverts* ads = sdk_adverts();
  if (!ads) return;
  switch (n) {
    case kBannerHide:
      ads->set_banner_visible(false);
      // The hidden banner is kept for 25 seconds before removal. Returning to a race sooner
      // cancels the alarm through kBannerShow and reuses the banner; later, kPlaceBanner finds
      // none and asks for a new one.
      set_alarm_seconds(kRemoveBanner, kRemoveHiddenBannerSeconds);
      log::line("SET BANNER VIS 0");
      break;
    case kBannerShow:
      ads->set_banner_visible(true);
      alarms[kRemoveBanner] = -1;
      log::line("SET BANNER VIS 1");
      // The show is counted only if a banner exists, since the event can also come before the
      // first one has loaded.
      if (ads->banner_exists()) with_analytics([](analytics_events& a) { a.show_banner(); });
      break;
    case kInterstitialRequest:
      // During the cool-down, or with adverts off, the request is dropped without running the
      // callback.
      if (!adverts_on() || !time_inter) break;
      if (is_loaded(int_load)) {
        with_analytics([](analytics_events& a) { a.before_inter(); });
        // Sound stops before the SDK is asked to show. Only a "close" report with sta 1 or a
        // "show" report with sta 0 brings it back.
        pause_sound();
        ads->show_interstitial("");
      } else {
        // Nothing is loaded, so the request becomes a load two seconds later. It is not
        // remembered: the interstitial shows on a later request.
        set_alarm_seconds(kLoadInterstitial, kNextInterstitialLoadSeconds);
      }
      break;
    case kRewardRequest:
      if (ads->reward_ready()) show_reward();
      break;
    default:
      break;
  }
}

void advert_mediation::run_callback() {
  // Both fields are emptied before the event runs, so the callback fires once and may itself
  // register the next one without having it wiped. The handle gives null if the entity is gone.
  const engine::Handle<engine::Entity> target = std::exchange(cb_obj, {});
  const int event = std::exchange(cb_ev, -1);
  if (engine::Entity* e = target.get(); e && event >= 0) e->event_user(event);
}

void advert_mediation::on_async_social(const nlohmann::json& report) {
  if (!report.is_object()) return;
  const JsonReader in(report, "advert report");
  // Other services report through this same event, so the id is checked before any field is used.
  if (in.get("id", "") != sdk::kAdvertReportId) return;
  const std::string type = in.get("type", "");
  const std::string action = in.get("action", "");
  // A missing sta becomes -1, which matches neither the 0 nor the 1 tested below.
  const double sta = in.get("sta", -1.0);
  const bool online = rs().network_exists;
  if (type == "reward") {
    if (action == "load") {
      // A failed load counts as no fill only while online; offline, the network explains it.
      if (eq(sta, 0) && online) with_analytics([](analytics_events& a) { a.no_fill("reward"); });
      log::line("reward load = " + to_text(sta));
    } else if (action == "close") {
      log::line("reward close");
      // The video may have taken the GL context's render targets with it.
      ui::restore_all_pages();
      with_analytics([](analytics_events& a) { a.after_reward(); });
    } else if (action == "show") {
      log::line("reward show");
    } else if (action == "congrat") {
      log::line("reward congrat");
    }
  } else if (type == "inter") {
    if (action == "load") {
      // A missing or non-numeric sta is stored as 0, so it cannot pass for a loaded interstitial.
      int_load = report.contains("sta") && report["sta"].is_number() ? report["sta"] : nlohmann::json(0);
      if (eq(sta, 0)) {
        set_alarm_seconds(kLoadInterstitial, kRetryLoadSeconds);
        if (online) with_analytics([](analytics_events& a) { a.no_fill("inter"); });
      }
    } else if (action == "close" && eq(sta, 1)) {
      // The callback runs while sound is still held, so anything it starts stays paused until
      // resume_sound just after.
      run_callback();
      resume_sound();
      // The cool-down starts at the close, not at the request: the next load is asked for after 2
      // seconds, but requests are refused for 30.
      time_inter = false;
      set_alarm_seconds(kLoadInterstitial, kNextInterstitialLoadSeconds);
      set_alarm_seconds(kCoolDown, kCoolDownSeconds);
      int_load = false;
      with_analytics([](analytics_events& a) { a.after_inter(); });
    } else if (action == "show" && eq(sta, 0)) {
      // The interstitial did not show. The callback still runs, so whatever was waiting on the
      // advert goes on, and the sound paused by the request returns.
      run_callback();
      resume_sound();
      set_alarm_seconds(kLoadInterstitial, kNextInterstitialLoadSeconds);
      set_alarm_seconds(kCoolDown, kCoolDownSeconds);
      with_analytics([](analytics_events& a) { a.after_inter(); });
    }
  } else if (type == "banner" && action == "load") {
    // Anything but 1, a missing sta included, is a failure and asks for a new banner in 15
    // seconds.
    if (!eq(sta, 1)) {
      if (online) with_analytics([](analytics_events& a) { a.no_fill("banner"); });
      set_alarm_seconds(kAddBanner, kRetryLoadSeconds);
    } else {
      alarms[kPlaceBanner] = kPlaceAfterLoadFrames;
    }
  }
}

void advert_mediation::on_scene_start() {
  const std::string& scene = runtime().scene_name();
  // The transit scene is skipped here and in on_scene_end, so passing through it leaves the banner
  // and its alarms as they were.
  if (scene == kTransitScene) return;
  if (scene == kRaceScene && adverts_on()) {
    with_analytics([](analytics_events& a) { a.before_banner(); });
    alarms[kPlaceBanner] = kPlaceAtRaceStartFrames;
  }
}

void advert_mediation::on_scene_end() {
  const std::string& scene = runtime().scene_name();
  if (scene == kTransitScene) return;
  // room_next_ must already hold the destination when this runs. From race to menu the banner
  // hides and its removal is armed; from race to race it stays, and no interstitial is requested.
  const std::string& next = rs().room_next_;
  if (next == kRaceScene && adverts_on())
    set_banner_position(kRaceScene);
  else
    event_user(kBannerHide);
  if (scene == kRaceScene && adverts_on()) {
    with_analytics([](analytics_events& a) { a.after_banner(); });
    // An interstitial after leaving a distance race for a menu, with no callback.
    if (rs().player_entered_type_race == 1 && next != kRaceScene) event_user(kInterstitialRequest);
  }
}

void advert_mediation::on_draw_gui_end() {
  sdk::Adverts* ads = sdk_adverts();
  if (!ads || !ads->banner_on_display()) return;
  // Comparing whole quotients catches the crossing whatever draw_steps() adds: at 3600 frames a
  // minute, going from 3599 to 3601 changes 0 to 1 and reports once. The test on minute also
  // prevents a division by zero.
  const long long minute = runtime().frames(kBannerMinuteSeconds);
  const long long before = banner_show_time_counter;
  banner_show_time_counter += draw_steps();
  if (minute > 0 && banner_show_time_counter / minute > before / minute) {
    ++banner_show_minutes;
    send_event("ads_counter", {"banner_show_time", std::to_string(banner_show_minutes)});
    send_event("ads_counter", {"banner_show_time", "tick"});
  }
  draw_banner();
}

void advert_mediation::draw_banner() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  // The frame is drawn in display pixels, where the SDK puts the banner.
  const gfx::View saved = r->view();
  // Only the screen size is replaced in the copy. The saved view is put back at the end, so later
  // drawing keeps its own scale.
  gfx::View display = saved;
  display.screen_width = app::platform().display.width;
  display.screen_height = app::platform().display.height;
  r->set_view(display);
  r->set_layer(gfx::Layer::screen);
  // The frame's first quad is solid: the banner goes over its middle, leaving the border.
  const auto strip = banner_frame_vertices(xx_pad, yy_pad, b_width, b_height);
  r->draw_vertices(0, gfx::Primitive::triangle_strip, strip);
  draw_placeholder_banner(*r, xx_pad, yy_pad, b_width, b_height);
  r->set_view(saved);
}

std::array<gfx::Vertex, 21> banner_frame_vertices(double x, double y, double w, double h) {
  // Sizes scale from a banner 320 wide: there the border is 1, the soft band 5 and the corner cut
  // 2.5. With x = 100 that puts L at 99 and R at 421.
  const double border = w / 320, s = 5 * w / 320, m = s / 2;
  const double L = x - border, R = x + w + border, T = y - border, B = y + h + border;
  struct P {
    double x, y, a;
  };
  // The first four points form the solid quad. The repeated {L, T} makes empty triangles that join
  // it to the band, which then runs clockwise from the top, alternating inner points of alpha 1
  // with outer ones of .2. The last point closes the top edge. Order matters: each vertex makes a
  // triangle with the two before it.
  const P points[21] = {
      {R, B, 1},     {L, B, 1},          {R, T, 1},         {L, T, 1},          {L, T, 1},     {R + m, T - s, .2},
      {R, T, 1},     {R + s, T - m, .2}, {R, T + 1, 1},     {R + s, B + m, .2}, {R, B, 1},     {R + m, B + s, .2},
      {R - 1, B, 1}, {L - m, B + s, .2}, {L, B, 1},         {L - s, B + m, .2}, {L, B - 1, 1}, {L - s, T - m, .2},
      {L, T, 1},     {L - m, T - s, .2}, {R + m, T - s, .2}};
  std::array<gfx::Vertex, 21> out{};
  for (int i = 0; i < 21; ++i) {
    out[i].x = static_cast<float>(points[i].x);
    out[i].y = static_cast<float>(points[i].y);
    out[i].r = kBannerFrameColour.r;
    out[i].g = kBannerFrameColour.g;
    out[i].b = kBannerFrameColour.b;
    // Alpha .2 becomes 51 and 1 becomes 255.
    out[i].a = static_cast<std::uint8_t>(round_half_even(points[i].a * 255));
  }
  return out;
}

void show_reward() {
  with_analytics([](analytics_events& a) { a.before_reward(); });
  if (sdk::Adverts* ads = sdk_adverts()) ads->show_reward("");
  runtime::set_touch_enabled(false);
  // The unlock comes from this timed task, not from an SDK report, so touch returns even if the
  // video never opens.
  runtime::create_task(kTouchLockSeconds, [] { runtime::set_touch_enabled(true); });
}

advert_mediation* mediation_controller() {
  engine::Runtime* rt = engine::Runtime::current();
  return rt ? rt->first_of<advert_mediation>() : nullptr;
}

}  // namespace br::services
