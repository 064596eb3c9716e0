/*
 * Plays adverts by setting when each becomes ready and scheduling the matching load report for the
 * same frame. Until start has taken effect, loads and shows are recorded but send nothing. Showing
 * a card uses up its readiness; the card then ends by itself after its countdown or through
 * close_on_screen, which takes back the scheduled ending and sends its own.
 */
#include <utility>

#include "platform/sdk/adverts.h"
#include "platform/sdk/report_ids.h"

namespace br::sdk {

ReportScheduler::Ticket StandInAdverts::report(int frames, const char* type, const char* action, int sta) {
  return reports_.after(frames, br::ReportKind::social,
                        {{"id", kAdvertReportId}, {"type", type}, {"action", action}, {"sta", sta}});
}

void StandInAdverts::reload_reward(int frames) {
  const int sta = script_.reward_load_status;
  reward_.set_now(false);
  // A status other than 1 is still reported as it is, but leaves the video not ready.
  reward_.set_at(reports_.frame() + frames, sta == 1);
  report(frames, "reward", "load", sta);
}

std::optional<StandInAdverts::OnScreen> StandInAdverts::on_screen() const {
  if (!on_screen_) return std::nullopt;
  // A card that closes by itself is gone once its countdown has run out.
  if (!script_.wait_for_close && reports_.frame() >= on_screen_->countdown_end) return std::nullopt;
  return on_screen_;
}

void StandInAdverts::close_on_screen() {
  // Asks on_screen() because the member still holds a card after it has closed by itself; acting
  // on that would send a second close.
  const std::optional<OnScreen> card = on_screen();
  if (!card) return;
  record("close_on_screen");
  // The scheduled congrat, close and load must go, or they would arrive on top of those sent
  // below. With show_frames 30 and load_delay_frames 10, a reward shown at frame 100 and closed at
  // 110 reports its close at once and its load at 120, not 140.
  for (ReportScheduler::Ticket t : closing_) reports_.cancel(t);
  closing_.clear();
  on_screen_.reset();
  // True only with wait_for_close, since on_screen() otherwise gives nothing from countdown_end
  // on. An unwatched video brings no congrat and leaves skip_next_congrat set for a later one.
  const bool watched = reports_.frame() >= card->countdown_end;
  if (card->type == "reward") {
    if (watched && !std::exchange(script_.skip_next_congrat, false)) report(0, "reward", "congrat", 1);
    report(0, "reward", "close", 1);
    reload_reward(script_.load_delay_frames);
  } else {
    report(0, "inter", "close", 1);
  }
}

void StandInAdverts::start(const std::string&, int) {
  record("start");
  // The desktop build has no advertising SDK.
  if (os_ == Os::desktop || started_) return;
  started_ = true;
  const int sta = script_.reward_load_status;
  reward_.set_at(reports_.frame() + script_.load_delay_frames, sta == 1);
  report(script_.load_delay_frames, "reward", "load", sta);
}

void StandInAdverts::record(const char* call) {
  if (calls_.size() >= kKeptCalls) calls_.erase(calls_.begin(), calls_.begin() + kKeptCalls / 2);
  calls_.emplace_back(call);
}

void StandInAdverts::set_banner_position(int, int) { record("set_banner_position"); }

void StandInAdverts::add_banner() {
  record("add_banner");
  if (!started_) return;
  const int sta = script_.banner_load_status;
  banner_.set_at(reports_.frame() + script_.load_delay_frames, sta == 1);
  banner_visible_ = false;  // a new banner waits hidden until it is shown
  report(script_.load_delay_frames, "banner", "load", sta);
}

void StandInAdverts::remove_banner() {
  record("remove_banner");
  banner_.set_now(false);
  banner_visible_ = false;
}

void StandInAdverts::set_banner_visible(bool visible) {
  record(visible ? "set_banner_visible 1" : "set_banner_visible 0");
  banner_visible_ = visible;
}

void StandInAdverts::load_interstitial() {
  record("load_interstitial");
  if (!started_) return;
  const int sta = script_.interstitial_load_status;
  interstitial_.set_at(reports_.frame() + script_.load_delay_frames, sta == 1);
  report(script_.load_delay_frames, "inter", "load", sta);
}

void StandInAdverts::show_interstitial(const std::string&) {
  record("show_interstitial");
  if (!started_) return;
  // Readiness is tested first, so a show that fails for want of an advert leaves fail_next_show
  // set.
  if (!interstitial_loaded() || std::exchange(script_.fail_next_show, false)) {
    report(0, "inter", "show", 0);
    return;
  }
  interstitial_.set_now(false);
  report(0, "inter", "show", 1);
  on_screen_ = OnScreen{"inter", reports_.frame(), reports_.frame() + script_.show_frames};
  // Forgets the last card's tickets without cancelling them: a reward load still on its way must
  // arrive even if this card is closed early.
  closing_.clear();
  if (!script_.wait_for_close) closing_.push_back(report(script_.show_frames, "inter", "close", 1));
}

void StandInAdverts::show_reward(const std::string&) {
  record("show_reward");
  if (!started_) return;
  if (!reward_ready() || std::exchange(script_.fail_next_show, false)) {
    report(0, "reward", "show", 0);
    return;
  }
  report(0, "reward", "show", 1);
  on_screen_ = OnScreen{"reward", reports_.frame(), reports_.frame() + script_.show_frames};
  closing_.clear();
  // Not ready again until the SDK has fetched the next video after this one closes.
  reward_.set_now(false);
  if (script_.wait_for_close) return;
  if (!std::exchange(script_.skip_next_congrat, false))
    closing_.push_back(report(script_.show_frames, "reward", "congrat", 1));
  closing_.push_back(report(script_.show_frames, "reward", "close", 1));
  const int reload = script_.show_frames + script_.load_delay_frames;
  const int sta = script_.reward_load_status;
  reward_.set_at(reports_.frame() + reload, sta == 1);
  closing_.push_back(report(reload, "reward", "load", sta));
}

}  // namespace br::sdk
