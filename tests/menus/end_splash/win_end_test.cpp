/*
 * Checks how the end splash plays to its stop frame, shows an interstitial if one may show, and
 * then asks for the main menu. The fixture swaps the advert hooks for lambdas that answer from its
 * switches and record the calls. A test sets the switches and the global ad value first, creates
 * the splash and steps until ps is set. From there the splash either leaves at once or waits for
 * user event 1, with alarm 0 as the fallback.
 */
#include "menus/end_splash/win_end.h"

#include <gtest/gtest.h>

#include "race/scene/race_state.h"
#include "runtime/runtime_state.h"
#include "support/headless.h"

namespace {

using br::menus::end_splash_state;
using br::menus::win_end;
using br::runtime::runtime_state;

class WinEnd : public br::test::HeadlessTest {
 protected:
  void SetUp() override {
    auto& hooks = end_splash_state().hooks;
    hooks.interstitial_time = [this] { return cool_down_over; };
    hooks.interstitial_loaded = [this] { return loaded; };
    hooks.load_interstitial_in = [this](double s) { load_requests.push_back(s); };
    hooks.clear_interstitial_callback = [this] { ++clears; };
    br::race::race_state().hooks.show_interstitial = [this](br::engine::Handle<br::engine::Entity> obj, int ev) {
      shown.emplace_back(obj, ev);
    };
  }
  void TearDown() override {
    // The hooks live in global state and hold this fixture's address, so they have to be dropped
    // before the fixture dies.
    end_splash_state().hooks = {};
    br::race::race_state().hooks.show_interstitial = nullptr;
  }
  win_end& splash() { return *runtime().create<win_end>(0, 0, 0).get(); }
  // Steps until the splash stops at its frame; false when it never does.
  bool until_stopped(win_end& w) {
    return step_until([&] { return w.ps; }, 200);
  }
  bool leaving() const { return runtime_state().room_next_ == "rm_main_menu"; }

  bool cool_down_over = true;
  bool loaded = true;
  std::vector<double> load_requests;
  int clears = 0;
  std::vector<std::pair<br::engine::Handle<br::engine::Entity>, int>> shown;
};

TEST_F(WinEnd, PlaysToItsStopFrame) {
  win_end& w = splash();
  ASSERT_TRUE(w.has_animation) << "the shipped animation loads";
  EXPECT_EQ(w.depth, -99999);
  EXPECT_EQ(w.rm, "rm_main_menu");
  step(10);
  EXPECT_FALSE(w.ps);
  ASSERT_TRUE(until_stopped(w));
  EXPECT_EQ(w.animation.frame(), 38);
  step(5);
  EXPECT_EQ(w.animation.frame(), 38) << "it stands at the stop frame while the interstitial shows";
}

TEST_F(WinEnd, GoesOnAtOnceWhenNoInterstitialMayShow) {
  struct Case {
    double ad;
    bool cool_down_over, loaded;
    bool load_asked;
  };
  // A load is asked for, two seconds ahead, in the rows where adverts are on and none is loaded,
  // whether or not the cool-down is over. A loaded advert that is still cooling down asks for
  // nothing.
  const Case cases[] = {
      {0, true, true, false}, {1, false, true, false}, {1, false, false, true}, {1, true, false, true}};
  for (const Case& c : cases) {
    runtime_state().room_next_.clear();
    load_requests.clear();
    runtime_state().ad = c.ad;
    cool_down_over = c.cool_down_over;
    loaded = c.loaded;
    win_end& w = splash();
    ASSERT_TRUE(until_stopped(w));
    EXPECT_TRUE(leaving()) << c.ad << c.cool_down_over << c.loaded;
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(load_requests, c.load_asked ? std::vector<double>{2} : std::vector<double>{});
    w.destroy();
  }
}

TEST_F(WinEnd, InterstitialCallbackLeavesOnceAndTheFallbackLater) {
  runtime_state().ad = 1;
  win_end& w = splash();
  ASSERT_TRUE(until_stopped(w));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first.get(), &w);
  EXPECT_EQ(shown[0].second, 1);
  // 300 frames at 60 a second.
  EXPECT_EQ(w.alarms[0], 300);  // five seconds of fallback
  EXPECT_FALSE(leaving());
  w.event_user(1);  // the interstitial closed
  EXPECT_TRUE(leaving());
  EXPECT_EQ(clears, 1);
  runtime_state().room_next_.clear();
  step(400);  // the fallback no longer fires, and a second close runs nothing
  // The splash may be gone after 400 steps, so the second close is sent only if it still exists.
  if (auto* still = runtime().first_of<win_end>()) still->event_user(1);
  EXPECT_FALSE(leaving());
  EXPECT_EQ(clears, 1);
}

TEST_F(WinEnd, FallbackLeavesWhenTheInterstitialNeverEnds) {
  runtime_state().ad = 1;
  win_end& w = splash();
  ASSERT_TRUE(until_stopped(w));
  // The alarm is tested to the frame: nothing at 299 steps, the leave at 300.
  step(299);
  EXPECT_FALSE(leaving());
  step(1);
  EXPECT_TRUE(leaving());
  EXPECT_EQ(clears, 1) << "the callback is cleared, so a later close runs nothing";
}

}  // namespace
