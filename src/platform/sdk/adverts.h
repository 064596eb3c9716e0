#pragma once
// The advertising SDK: one banner, interstitials and rewarded videos. Results arrive as social
// reports with "id" kAdvertReportId.
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/os.h"
#include "platform/sdk/report_scheduler.h"

namespace br::sdk {

/// The advertising SDK as the game calls it.
class Adverts {
 public:
  virtual ~Adverts() = default;
  /// Starts the SDK with the platform's application key.
  virtual void start(const std::string& app_key, int flag) = 0;
  /// Banner size in display pixels (0 before a banner can exist).
  virtual double banner_width() = 0;
  /// Banner height in display pixels (0 before a banner can exist).
  virtual double banner_height() = 0;
  /// Anchors the banner: horizontal and vertical placement codes (2, 4 is the top centre).
  virtual void set_banner_position(int horizontal, int vertical) = 0;
  /// Makes a banner (hidden); answered by a "banner" "load" report.
  virtual void add_banner() = 0;
  /// True when the SDK holds a banner.
  virtual bool banner_exists() = 0;
  /// Drops the banner.
  virtual void remove_banner() = 0;
  /// Shows or hides the banner.
  virtual void set_banner_visible(bool visible) = 0;
  /// True while the banner is on screen.
  virtual bool banner_on_display() = 0;
  /// Loads an interstitial; answered by an "inter" "load" report.
  virtual void load_interstitial() = 0;
  /// Shows the loaded interstitial; answered by "inter" "show" and, after it, "close" reports.
  virtual void show_interstitial(const std::string& placement) = 0;
  /// True when a rewarded video can be shown.
  virtual bool reward_ready() = 0;
  /// Shows a rewarded video; answered by "reward" reports: "show", "congrat" (the video was
  /// watched), "close".
  virtual void show_reward(const std::string& placement) = 0;
};

/// The stand-in SDK: placeholder adverts that answer as a test SDK does. Never started on the
/// desktop flavour, where every query answers no.
class StandInAdverts : public Adverts {
 public:
  /// How the stand-in answers; tests change it between calls.
  struct Script {
    double banner_width = 320;         ///< display pixels
    double banner_height = 50;         ///< display pixels
    int load_delay_frames = 30;        ///< frames from a load call to its "load" report
    int banner_load_status = 1;        ///< "sta" of banner loads
    int interstitial_load_status = 1;  ///< "sta" of interstitial loads
    int reward_load_status = 1;        ///< "sta" of the reload that follows a video
    int show_frames = 180;             ///< frames an interstitial or video card stays up
    bool fail_next_show = false;       ///< the next show answers "show" 0 and nothing else
    bool skip_next_congrat = false;    ///< the next video closes without a "congrat"
    /// An interstitial or video card stays up after its countdown until the player closes it
    /// (the game's own run); false: it closes by itself when the countdown ends (tests).
    bool wait_for_close = false;
  };

  /// The placeholder card on screen: "inter" or "reward", from the frame it was shown to the
  /// frame its countdown ends (the video counts as watched from then on).
  struct OnScreen {
    std::string type;
    long long shown_at = 0;
    long long countdown_end = 0;
  };

  /// Answers through `reports`; `os` decides whether start() starts anything.
  StandInAdverts(ReportScheduler& reports, Os os) : reports_(reports), os_(os) {}

  void start(const std::string& app_key, int flag) override;
  double banner_width() override { return started_ ? script_.banner_width : 0; }
  double banner_height() override { return started_ ? script_.banner_height : 0; }
  void set_banner_position(int horizontal, int vertical) override;
  void add_banner() override;
  bool banner_exists() override { return banner_.value(reports_.frame()); }
  void remove_banner() override;
  void set_banner_visible(bool visible) override;
  bool banner_on_display() override { return banner_exists() && banner_visible_; }
  void load_interstitial() override;
  void show_interstitial(const std::string& placement) override;
  bool reward_ready() override { return started_ && reward_.value(reports_.frame()); }
  void show_reward(const std::string& placement) override;

  /// The answers to give (change them between calls).
  Script& script() { return script_; }
  /// The calls in memory: once kKeptCalls are held, the older half is dropped, so a long
  /// session does not grow without bound.
  static constexpr std::size_t kKeptCalls = 2048;
  /// The recent calls made, by name, in order ("start", "add_banner", ...).
  const std::vector<std::string>& calls() const { return calls_; }
  /// True after a start() that took effect.
  bool started() const { return started_; }
  /// True while a loaded interstitial waits to be shown.
  bool interstitial_loaded() const { return interstitial_.value(reports_.frame()); }
  /// The card shown now, if any (the game draws it).
  std::optional<OnScreen> on_screen() const;
  /// The player closes the card: a video closed after its countdown is watched ("congrat"),
  /// one closed early is not; the reports follow between frames.
  void close_on_screen();
  /// Sets whether a rewarded video is ready now (as if a load had just finished).
  void set_reward_ready(bool ready) { reward_.set_now(ready); }

 private:
  void record(const char* call);
  ReportScheduler::Ticket report(int frames, const char* type, const char* action, int sta);
  void reload_reward(int frames);

  // A yes/no state that changes when its "load" report falls due, so the queries and the
  // reports agree.
  struct Timed {
    bool now = false;
    bool later = false;
    long long at = -1;  // frame at which `later` takes over; -1: no change waiting
    bool value(long long frame) const { return at >= 0 && frame >= at ? later : now; }
    void set_now(bool v) { now = v, at = -1; }
    void set_at(long long frame, bool v) { now = value(frame), later = v, at = frame; }
  };

  ReportScheduler& reports_;
  Os os_;
  Script script_;
  std::vector<std::string> calls_;
  bool started_ = false;
  Timed banner_;
  bool banner_visible_ = false;
  Timed interstitial_;
  Timed reward_;
  std::optional<OnScreen> on_screen_;
  std::vector<ReportScheduler::Ticket> closing_;  // the card's own close reports, while waiting
};

}  // namespace br::sdk
