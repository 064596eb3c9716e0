#include <utility>

#include "platform/sdk/adverts.h"
#include "platform/sdk/report_ids.h"

namespace br::sdk {

void StandInAdverts::report(int frames, const char* type, const char* action, int sta) {
  reports_.after(frames, br::ReportKind::social,
                 {{"id", kAdvertReportId}, {"type", type}, {"action", action}, {"sta", sta}});
}

void StandInAdverts::start(const std::string&, int) {
  calls_.push_back("start");
  // The desktop build has no advertising SDK.
  if (os_ == Os::desktop || started_) return;
  started_ = true;
  const int sta = script_.reward_load_status;
  reward_.set_at(reports_.frame() + script_.load_delay_frames, sta == 1);
  report(script_.load_delay_frames, "reward", "load", sta);
}

void StandInAdverts::set_banner_position(int, int) { calls_.push_back("set_banner_position"); }

void StandInAdverts::add_banner() {
  calls_.push_back("add_banner");
  if (!started_) return;
  const int sta = script_.banner_load_status;
  banner_.set_at(reports_.frame() + script_.load_delay_frames, sta == 1);
  banner_visible_ = false;  // a new banner waits hidden until it is shown
  report(script_.load_delay_frames, "banner", "load", sta);
}

void StandInAdverts::remove_banner() {
  calls_.push_back("remove_banner");
  banner_.set_now(false);
  banner_visible_ = false;
}

void StandInAdverts::set_banner_visible(bool visible) {
  calls_.push_back(visible ? "set_banner_visible 1" : "set_banner_visible 0");
  banner_visible_ = visible;
}

void StandInAdverts::load_interstitial() {
  calls_.push_back("load_interstitial");
  if (!started_) return;
  const int sta = script_.interstitial_load_status;
  interstitial_.set_at(reports_.frame() + script_.load_delay_frames, sta == 1);
  report(script_.load_delay_frames, "inter", "load", sta);
}

void StandInAdverts::show_interstitial(const std::string&) {
  calls_.push_back("show_interstitial");
  if (!started_) return;
  if (!interstitial_loaded() || std::exchange(script_.fail_next_show, false)) {
    report(0, "inter", "show", 0);
    return;
  }
  interstitial_.set_now(false);
  report(0, "inter", "show", 1);
  report(script_.show_frames, "inter", "close", 1);
}

void StandInAdverts::show_reward(const std::string&) {
  calls_.push_back("show_reward");
  if (!started_) return;
  if (!reward_ready() || std::exchange(script_.fail_next_show, false)) {
    report(0, "reward", "show", 0);
    return;
  }
  report(0, "reward", "show", 1);
  if (!std::exchange(script_.skip_next_congrat, false)) report(script_.show_frames, "reward", "congrat", 1);
  report(script_.show_frames, "reward", "close", 1);
  // Not ready again until the SDK has fetched the next video after this one closes.
  const int reload = script_.show_frames + script_.load_delay_frames;
  const int sta = script_.reward_load_status;
  reward_.set_now(false);
  reward_.set_at(reports_.frame() + reload, sta == 1);
  report(reload, "reward", "load", sta);
}

}  // namespace br::sdk
