#include <gtest/gtest.h>

#include "platform/sdk/adverts.h"
#include "platform/sdk/report_ids.h"
#include "report_log.h"

namespace br::sdk {
namespace {

struct AdvertsTest : ::testing::Test {
  // Each member below is built from the one above it, so the declaration order must stay.
  br::ReportQueue queue;
  ReportScheduler scheduler{queue};
  StandInAdverts ads{scheduler, Os::android};

  // "type action sta" of every report, with its frame.
  std::vector<std::pair<long long, std::string>> run(int frames) {
    std::vector<std::pair<long long, std::string>> out;
    for (auto& r : testing::run_frames(scheduler, frames)) {
      EXPECT_EQ(r.data["id"], kAdvertReportId);
      out.emplace_back(r.frame, r.data["type"].get<std::string>() + " " + r.data["action"].get<std::string>() + " " +
                                    std::to_string(r.data["sta"].get<int>()));
    }
    return out;
  }
  // Called first in a test, this ends at frame 2 with the load report already taken out of the
  // queue. From then on a video shown at frame t ends at t + 3 and its replacement is loaded at t
  // + 5.
  void start_ready() {
    ads.script().load_delay_frames = 2;
    ads.script().show_frames = 3;
    ads.start("0123abcde", 1);
    run(2);
  }
};

using Reports = std::vector<std::pair<long long, std::string>>;

TEST_F(AdvertsTest, OnlyTheRecentCallsAreKeptInMemory) {
  // The last index is 3 * kKeptCalls + 4, which is even only while kKeptCalls is even; the
  // expected final "set_banner_visible 0" depends on that.
  const std::size_t made = 3 * StandInAdverts::kKeptCalls + 5;
  for (std::size_t i = 0; i < made; ++i) ads.set_banner_visible(i % 2 == 1);
  ASSERT_LE(ads.calls().size(), StandInAdverts::kKeptCalls);
  EXPECT_GE(ads.calls().size(), StandInAdverts::kKeptCalls / 2);
  EXPECT_EQ(ads.calls().back(), "set_banner_visible 0") << "the last call made is the last kept";
}

TEST_F(AdvertsTest, DesktopNeverStartsAndAnswersNo) {
  StandInAdverts desk(scheduler, Os::desktop);
  desk.start("key", 1);
  desk.add_banner();
  desk.load_interstitial();
  desk.show_reward("");
  EXPECT_FALSE(desk.started());
  EXPECT_EQ(desk.banner_width(), 0);
  EXPECT_FALSE(desk.reward_ready());
  EXPECT_FALSE(desk.banner_exists());
  // The fixture's own adverts share this scheduler but were never started, so an empty run covers
  // both objects.
  EXPECT_TRUE(run(100).empty());
}

TEST_F(AdvertsTest, RewardIsReadyWhenItsLoadReportArrives) {
  ads.script().load_delay_frames = 4;
  ads.start("key", 1);
  EXPECT_FALSE(ads.reward_ready());
  EXPECT_EQ(run(4), (Reports{{4, "reward load 1"}}));
  EXPECT_TRUE(ads.reward_ready());
}

TEST_F(AdvertsTest, WatchedVideoShowsCongratulatesClosesAndReloads) {
  start_ready();
  const long long t = scheduler.frame();
  ads.show_reward("");
  EXPECT_FALSE(ads.reward_ready()) << "the video is used up at once";
  EXPECT_EQ(
      run(5),
      (Reports{
          {t, "reward show 1"}, {t + 3, "reward congrat 1"}, {t + 3, "reward close 1"}, {t + 5, "reward load 1"}}));
  EXPECT_TRUE(ads.reward_ready());
}

TEST_F(AdvertsTest, ScriptedVideoOutcomes) {
  struct Case {
    const char* name;
    bool fail_show, skip_congrat, ready;
    Reports expected;  // frames relative to the show call
  };
  const Case cases[] = {
      {"failed show", true, false, true, {{0, "reward show 0"}}},
      {"not ready", false, false, false, {{0, "reward show 0"}}},
      {"closed early", false, true, true, {{0, "reward show 1"}, {3, "reward close 1"}, {5, "reward load 1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads.script().fail_next_show = c.fail_show;
    ads.script().skip_next_congrat = c.skip_congrat;
    start_ready();
    // Has to follow start_ready(), whose load report would otherwise make the video ready again.
    ads.set_reward_ready(c.ready);
    const long long t = scheduler.frame();
    ads.show_reward("");
    Reports got = run(5);
    for (auto& [frame, text] : got) frame -= t;
    EXPECT_EQ(got, c.expected);
  }
}

TEST_F(AdvertsTest, InterstitialShowsOnlyWhenLoaded) {
  start_ready();
  ads.show_interstitial("");
  EXPECT_EQ(run(0), (Reports{{2, "inter show 0"}}));
  ads.load_interstitial();
  EXPECT_FALSE(ads.interstitial_loaded());
  run(2);
  EXPECT_TRUE(ads.interstitial_loaded());
  ads.show_interstitial("");
  EXPECT_FALSE(ads.interstitial_loaded());
  EXPECT_EQ(run(3), (Reports{{4, "inter show 1"}, {7, "inter close 1"}}));
}

TEST_F(AdvertsTest, FailedInterstitialLoadLeavesNothingToShow) {
  start_ready();
  ads.script().interstitial_load_status = 0;
  ads.load_interstitial();
  EXPECT_EQ(run(2), (Reports{{4, "inter load 0"}}));
  EXPECT_FALSE(ads.interstitial_loaded());
}

TEST_F(AdvertsTest, BannerArrivesHiddenAndShowsWhenMadeVisible) {
  start_ready();
  EXPECT_EQ(ads.banner_width(), 320);
  EXPECT_EQ(ads.banner_height(), 50);
  ads.add_banner();
  EXPECT_EQ(run(2), (Reports{{4, "banner load 1"}}));
  EXPECT_TRUE(ads.banner_exists());
  EXPECT_FALSE(ads.banner_on_display());
  ads.set_banner_visible(true);
  EXPECT_TRUE(ads.banner_on_display());
  ads.remove_banner();
  EXPECT_FALSE(ads.banner_exists());
  EXPECT_FALSE(ads.banner_on_display());
}

TEST_F(AdvertsTest, CardsOnScreenCloseByThemselvesOrWaitForThePlayer) {
  start_ready();
  ads.show_reward("");
  ASSERT_TRUE(ads.on_screen());
  EXPECT_EQ(ads.on_screen()->type, "reward");
  run(5);
  EXPECT_FALSE(ads.on_screen()) << "closed by itself when the countdown ended";

  ads.script().wait_for_close = true;
  ads.set_reward_ready(true);
  const long long t = scheduler.frame();
  ads.show_reward("");
  // Ten frames are well past the 3-frame countdown, yet congrat and close are absent. Both come at
  // t + 10, when the card is closed, and the reload counts its 2 frames from there.
  EXPECT_EQ(run(10), (Reports{{t, "reward show 1"}}));
  ASSERT_TRUE(ads.on_screen()) << "waits for the player after its countdown";
  ads.close_on_screen();
  EXPECT_FALSE(ads.on_screen());
  EXPECT_EQ(run(2), (Reports{{t + 10, "reward congrat 1"}, {t + 10, "reward close 1"}, {t + 12, "reward load 1"}}));
}

TEST_F(AdvertsTest, AVideoClosedBeforeItsCountdownIsNotWatched) {
  start_ready();
  const long long t = scheduler.frame();
  ads.show_reward("");
  run(1);
  ads.close_on_screen();
  // Runs to t + 6, beyond t + 3 where the countdown would have ended and t + 5 where its reload
  // would have come, so leftover reports would be seen here.
  EXPECT_EQ(run(5), (Reports{{t + 1, "reward close 1"}, {t + 3, "reward load 1"}}))
      << "no congrat, and the reports the card would have sent by itself are taken back";
}

}  // namespace
}  // namespace br::sdk
