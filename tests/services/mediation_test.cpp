// The advertising controller: what each SDK report does (the interstitial's callback,
// cool-down and reloads, failed loads with and without network, the video's close), the
// interstitial request's guards, the banner's frame, and show_reward's touch lock.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/controllers.h"
#include "services/analytics_controller.h"
#include "services/mediation_controller.h"
#include "services_fixture.h"
#include "support/log_capture.h"

namespace br::services {
namespace {

// Counts the custom events it is sent.
class callback_probe : public engine::Entity {
  BR_ENTITY_TYPE(callback_probe, engine::Entity)
  int runs = 0;
  // Starts at -1 so that a run with event 0 could be told from no run at all.
  int last_event = -1;
  void on_user_event(int n) override {
    ++runs;
    last_event = n;
  }
};

class MediationTest : public testing::ServicesTest {
 protected:
  // The scene has to run before the controller and the probe are created in it. Both are kept as
  // raw pointers, so a test may use them only while the entities live.
  MediationTest() {
    runtime().add_scene("rm_main_menu", 1024, 575, {});
    runtime().start_scene("rm_main_menu");
    auto h = runtime().create<advert_mediation>(0, 0, 0);
    m = h.get();
    m->persistent = true;
    probe = runtime().create<callback_probe>(0, 0, 0).get();
    runtime().create<analytics_events>(0, 0, 0).get()->persistent = true;
  }
  // An interstitial loaded, its callback set to the probe's event 3.
  void loaded_with_callback() {
    // Set by hand, so a test need not wait out the 1800-frame timer and a real load.
    m->int_load = 1;
    m->cb_obj = probe->handle();
    m->cb_ev = 3;
  }
  bool sdk_called(const std::string& call) const {
    // The cast is needed only because sdk() is not const; the list is just read. It holds the
    // calls since the run began, so a false result means the call was never made, not merely not
    // lately.
    const auto& calls = const_cast<MediationTest*>(this)->sdk().adverts.calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
  bool sent(const std::string& event) const {
    // Matches the whole text, name and parameter together, so a different count inside the JSON is
    // no match.
    const auto all = events();
    return std::find(all.begin(), all.end(), event) != all.end();
  }

  advert_mediation* m = nullptr;
  callback_probe* probe = nullptr;
};

TEST_F(MediationTest, CreationStartsTheSdkAndArmsTheFirstBannerAndInterstitial) {
  EXPECT_TRUE(sdk().adverts.started());
  EXPECT_EQ(m->b_width, 320);
  // Timers count frames at 60 a second: the banner is due after 5 seconds, the interstitial after
  // 30.
  EXPECT_EQ(m->alarms[advert_mediation::kAddBanner], 300);
  EXPECT_EQ(m->alarms[advert_mediation::kLoadInterstitial], 1800);
  EXPECT_TRUE(m->time_inter);
  EXPECT_EQ(m->int_load, false);
}

TEST_F(MediationTest, InterstitialCloseWithStatusOneRunsTheCallbackOnceAndStartsTheCoolDown) {
  loaded_with_callback();
  // The report is only pushed here; the controller handles it during the following step, so the
  // expectations have to come after that step.
  advert_report("inter", "close", 1);
  step();
  EXPECT_EQ(probe->runs, 1);
  EXPECT_EQ(probe->last_event, 3);
  EXPECT_FALSE(m->cb_obj);
  EXPECT_FALSE(m->time_inter);
  EXPECT_EQ(m->int_load, false);
  EXPECT_EQ(m->alarms[advert_mediation::kLoadInterstitial], 120);
  EXPECT_EQ(m->alarms[advert_mediation::kCoolDown], 1800);
  EXPECT_TRUE(sent(R"(ads_counter {"after_inter":"0"})"));
  // The first close cleared cb_obj, so a repeated report finds nothing to run.
  advert_report("inter", "close", 1);
  step();
  EXPECT_EQ(probe->runs, 1) << "the callback is one-shot";
  // Counted from after the second close, so the wait is long enough even if that report restarted
  // the cool-down.
  step(1800);
  EXPECT_TRUE(m->time_inter) << "the cool-down ends after 30 seconds";
}

TEST_F(MediationTest, InterstitialCloseWithStatusZeroChangesNothing) {
  loaded_with_callback();
  advert_report("inter", "close", 0);
  step();
  EXPECT_EQ(probe->runs, 0);
  EXPECT_TRUE(m->cb_obj);
  EXPECT_TRUE(m->time_inter);
  EXPECT_EQ(m->int_load, 1);
}

TEST_F(MediationTest, FailedShowRunsTheCallbackWithoutCoolDownAndKeepsTheInterstitial) {
  loaded_with_callback();
  advert_report("inter", "show", 0);
  step();
  EXPECT_EQ(probe->runs, 1);
  EXPECT_TRUE(m->time_inter);
  // Unlike a close, a failed show leaves the interstitial marked as loaded, which is why it counts
  // as ready below.
  EXPECT_EQ(m->int_load, 1);
  EXPECT_EQ(m->alarms[advert_mediation::kLoadInterstitial], 120);
  EXPECT_TRUE(m->interstitial_ready()) << "the next request shows the same interstitial again";
}

TEST_F(MediationTest, RequestDuringTheCoolDownOrUnloadedShowsNothingAndKeepsTheCallback) {
  loaded_with_callback();
  // Three guards are tried in turn: cool-down, nothing loaded, adverts off. Before each request
  // the earlier obstacles are lifted, so that just one can be what stops the show.
  m->time_inter = false;
  m->event_user(advert_mediation::kInterstitialRequest);
  EXPECT_FALSE(sdk_called("show_interstitial"));
  EXPECT_TRUE(m->cb_obj);

  m->time_inter = true;
  m->int_load = 0;
  // Creation armed this timer, so it is cleared first; the 120 read below can then come only from
  // the request.
  m->alarms[advert_mediation::kLoadInterstitial] = -1;
  m->event_user(advert_mediation::kInterstitialRequest);
  EXPECT_FALSE(sdk_called("show_interstitial"));
  EXPECT_EQ(m->alarms[advert_mediation::kLoadInterstitial], 120) << "a load follows 2 seconds later";
  step();
  EXPECT_EQ(probe->runs, 0);
  EXPECT_TRUE(m->cb_obj);

  runtime::runtime_state().ad = 0;
  m->int_load = 1;
  m->event_user(advert_mediation::kInterstitialRequest);
  EXPECT_FALSE(sdk_called("show_interstitial")) << "adverts off";
}

TEST_F(MediationTest, LoadFailuresCountNoFillOnlyWhileOnline) {
  struct Case {
    const char* type;
    bool online;
    const char* no_fill;  // the event, or null
    int retry_timer;
    int retry_frames;
  };
  // A failed video load has no retry timer to check here, marked by -1. The other rows expect a
  // new try after 900 frames, 15 seconds.
  const Case cases[] = {
      {"inter", true, R"(ads_counter {"no_fill":"inter"})", advert_mediation::kLoadInterstitial, 900},
      {"inter", false, nullptr, advert_mediation::kLoadInterstitial, 900},
      {"banner", true, R"(ads_counter {"no_fill":"banner"})", advert_mediation::kAddBanner, 900},
      {"banner", false, nullptr, advert_mediation::kAddBanner, 900},
      {"reward", true, R"(ads_counter {"no_fill":"reward"})", -1, 0},
      {"reward", false, nullptr, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.online ? " online" : " offline"));
    runtime::runtime_state().network_exists = c.online;
    // Events pile up over the rows, so each row looks only at those that came after this count.
    const std::size_t before = events().size();
    advert_report(c.type, "load", 0);
    step();
    const auto after = events_since(before);
    if (c.no_fill) {
      EXPECT_EQ(after, std::vector<std::string>{c.no_fill});
    } else {
      EXPECT_TRUE(after.empty());
    }
    if (c.retry_timer >= 0) {
      // An exact 900 also proves that the offline row arms the timer anew: left over from the
      // online row before it, the timer would have lost a frame in this step.
      EXPECT_EQ(m->alarms[c.retry_timer], c.retry_frames);
    }
  }
  EXPECT_EQ(m->int_load, 0);
}

TEST_F(MediationTest, BannerMinutesCountStepsAlsoWhenOnlyEveryFourthFrameIsDrawn) {
  sdk::Adverts& ads = sdk().adverts;
  // The limit is 3600 frames, well past the 300 after which the first banner is requested.
  ASSERT_TRUE(step_until([&] { return ads.banner_exists(); }, 60 * 60)) << "the controller loads its first banner";
  // Drops the steps already counted while waiting for the banner, so the minute starts at zero.
  m->banner_show_time_counter = 0;
  // Shown all along, as in a race (a new banner the controller loads here waits hidden).
  const auto drawn_frame = [&] {
    m->event_user(advert_mediation::kBannerShow);
    step(3, false);
    step(1, true);
  };
  // 899 rounds of 4 steps make 3596, just short of a minute; the next round reaches 3600. A
  // counter that ran only on drawn frames would stand at 900 by then.
  for (int drawn = 0; drawn < 899; ++drawn) drawn_frame();
  EXPECT_FALSE(sent(R"(ads_counter {"banner_show_time":"1"})"));
  drawn_frame();
  EXPECT_TRUE(sent(R"(ads_counter {"banner_show_time":"1"})")) << "a minute of banner is 3600 steps";
}

TEST_F(MediationTest, RewardCloseRebuildsTheTextPagesAndCountsTheVideo) {
  br::test::LogCapture log;
  show_reward();
  advert_report("reward", "close", 1);
  step();
  EXPECT_TRUE(log.contains("reward close"));
  EXPECT_TRUE(sent(R"(ads_counter {"before_reward":"1"})"));
  EXPECT_TRUE(sent(R"(ads_counter {"after_reward":"1"})"));
}

TEST_F(MediationTest, ShowRewardLocksTouchForSixTenthsOfASecond) {
  // The fixture creates no touch pool, so the test supplies the one whose enable flag the lock
  // switches.
  auto pool = runtime().create<runtime::mtPool>(0, 0, 0);
  show_reward();
  EXPECT_TRUE(sdk_called("show_reward"));
  EXPECT_FALSE(pool.get()->enable);
  // 36 steps are 0.6 seconds and touch is still locked; the release may fall on either of the next
  // two steps.
  step(36);
  EXPECT_FALSE(pool.get()->enable);
  step(2);
  EXPECT_TRUE(pool.get()->enable);
}

TEST(BannerFrame, VerticesAroundAStandardBanner) {
  // A 320 x 50 banner centred on a 1280-pixel display.
  const auto v = banner_frame_vertices(480, 0, 320, 50);
  // The inner corners lie one pixel outside the banner: 480 + 320 + 1 = 801 and 50 + 1 = 51, and
  // at the opposite corner 480 - 1 = 479 and 0 - 1 = -1.
  EXPECT_EQ(v[0].x, 801);
  EXPECT_EQ(v[0].y, 51);
  EXPECT_EQ(v[3].x, 479);
  EXPECT_EQ(v[3].y, -1);
  // This vertex lies further out, 3.5 pixels right of the banner's edge at 800 and 6 above its
  // top. Its alpha of 51 is a fifth of full, while vertex 12 is opaque.
  EXPECT_FLOAT_EQ(v[5].x, 803.5f);
  EXPECT_FLOAT_EQ(v[5].y, -6);
  EXPECT_EQ(v[5].a, 51);
  EXPECT_EQ(v[12].x, 800);
  EXPECT_EQ(v[12].y, 51);
  EXPECT_EQ(v[12].a, 255);
  // The colour is the same at every vertex; only position and alpha vary.
  for (const auto& p : v) {
    EXPECT_EQ(p.r, 233);
    EXPECT_EQ(p.g, 255);
    EXPECT_EQ(p.b, 166);
  }
}

}  // namespace
}  // namespace br::services
