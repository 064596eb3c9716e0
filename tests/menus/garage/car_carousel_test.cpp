// The garage's car carousel: swipes and arrows, the selected car, the unlock by cup score with
// its timed show, and the unlock by five rewarded videos, each paid once.
#include <cmath>

#include <gtest/gtest.h>

#include "menus/garage/garage_fixture.h"

namespace br::menus::testing {
namespace {

// Pages and car ids differ at the end of the row: page 6 holds car "7" and page 7 holds car "6".
// page() and lock() take a page index, while unlock() and car() take a car id.
class CarCarouselTest : public GarageTest {
 protected:
  garage_car* page(int i) {
    for (garage_car* p : find_all<garage_car>()) {
      if (p->page == i) return p;
    }
    return nullptr;
  }
  void unlock(const std::string& id) { car(id)["is_unlocked"] = true; }
  ui::castomize_button* lock(int page_index, int k) {
    return page(page_index)->locks[static_cast<std::size_t>(k)].get();
  }
  /// Opens the garage, turns to car 6 (the last page) and taps its first lock.
  void tap_car_6s_first_lock() {
    open_garage();
    // A negative step turns forward, so -7 goes from page 0 to page 7. The 60 steps let the page
    // ease to the middle; until then the lock's position is still moving and a tap could miss it.
    carousel()->change_car(-7);
    step(60);
    ui::castomize_button* first = lock(7, 0);
    ASSERT_NE(first, nullptr);
    tap(0, first->x, first->y);
    step(3);
  }
};

TEST_F(CarCarouselTest, TheSelectedCarsPageStandsInTheMiddleAndThePagesAViewApart) {
  unlock("1");
  unlock("2");
  runtime::runtime_state().gameProgress["select_player_car"] = "2";
  open_garage();
  ASSERT_EQ(count<garage_car>(), 8);
  EXPECT_EQ(carousel()->current_selected_car_n, 2);
  EXPECT_DOUBLE_EQ(page(2)->x, 512);
  EXPECT_DOUBLE_EQ(page(3)->x, 512 + 1024);
  EXPECT_EQ(page(6)->car_name, "7") << "car 7 stands before car 6";
  EXPECT_EQ(page(7)->car_name, "6");
}

TEST_F(CarCarouselTest, ASwipeTurnsAPageFromAQuarterOfTheViewAndSnapsBackBelowIt) {
  unlock("1");
  const struct {
    double dx;
    // A quarter of the 1024 view is 256, and the limit itself counts: -255 snaps back and -256
    // turns. A swipe of -600 still turns just one page, and 255 to the right has no page before
    // page 0 to go to.
    int page;
  } cases[] = {{-255, 0}, {-256, 1}, {-600, 1}, {255, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dx);
    // Turning to page 1 selects car 1, because it is unlocked, and the next visit would then open
    // on that page. Each case has to start from car 0.
    runtime::runtime_state().gameProgress["select_player_car"] = "0";
    open_garage();
    swipe(700, 700 + c.dx);
    EXPECT_EQ(carousel()->current_selected_car_n, c.page);
    step(60);
    EXPECT_NEAR(page(c.page)->x, 512, 1) << "the shown page eases to the middle";
  }
}

TEST_F(CarCarouselTest, ASwipeToTheRightShowsThePreviousCarAndTheEndsHideTheirArrow) {
  unlock("1");
  runtime::runtime_state().gameProgress["select_player_car"] = "1";
  open_garage();
  garage_select_cars* c = carousel();
  EXPECT_TRUE(c->btn_left.get()->visible);
  swipe(300, 700);
  EXPECT_EQ(c->current_selected_car_n, 0);
  EXPECT_FALSE(c->btn_left.get()->visible);
  swipe(300, 700);  // past the first page: snaps back
  EXPECT_EQ(c->current_selected_car_n, 0);
  step(60);
  EXPECT_NEAR(page(0)->x, 512, 1);
  for (int i = 0; i < 7; ++i) c->change_car(-1);
  EXPECT_EQ(c->current_selected_car_n, 7);
  EXPECT_FALSE(c->btn_right.get()->visible);
  EXPECT_TRUE(c->btn_left.get()->visible);
}

TEST_F(CarCarouselTest, ALockedCarIsNeverSelectedAndTurningBackSelectsTheUnlockedOne) {
  unlock("1");
  open_garage();
  garage_select_cars* c = carousel();
  c->change_car(-1);
  EXPECT_EQ(selected(), "1");
  c->change_car(-1);  // car 2 is locked
  EXPECT_EQ(selected(), "1");
  // The upgrade cards are hidden while a locked car is shown, although car 1 remains the selected
  // one. Turning back brings them into view again.
  EXPECT_FALSE(card(0)->visible);
  c->change_car(1);
  EXPECT_EQ(selected(), "1");
  EXPECT_TRUE(card(0)->visible);
}

TEST_F(CarCarouselTest, PressesOnButtonsOrUnderAWindowStartNoSwipe) {
  unlock("1");
  open_garage();
  garage_select_cars* c = carousel();
  const frame_upgrade* first = card(0);
  // The 400 pixel path is well past the 256 needed for a turn, so a page that stays put shows that
  // the press never started a swipe.
  swipe(first->x, first->x - 400, first->y);
  EXPECT_EQ(c->current_selected_car_n, 0) << "a press on a card is the card's";
  ui::create_block_touchscreen(-500, true);
  step();
  swipe(700, 300);
  EXPECT_EQ(c->current_selected_car_n, 0) << "a window is open";
}

TEST_F(CarCarouselTest, TheSwipeFollowsTheFingerThatStartedIt) {
  unlock("1");
  open_garage();
  garage_select_cars* c = carousel();
  press(0, 700, 400);
  step();
  move(0, 650, 400);
  step();
  // A second finger goes down far to the left and lifts: the pages stay with finger 0.
  press(1, 100, 400);
  step();
  // Finger 0 has moved from 700 to 650, so the page aims 50 left of the middle. Had it followed
  // the finger at 100, it would aim 600 left, and lifting that finger would have turned the page.
  EXPECT_NEAR(page(0)->target_x, 512 - 50, 0.01);
  release(1, 100, 400);
  step(2);
  EXPECT_TRUE(c->md) << "another finger's lift ends no swipe";
  EXPECT_EQ(c->current_selected_car_n, 0);
  move(0, 600, 400);
  step();
  release(0, 600, 400);
  step(2);
  EXPECT_FALSE(c->md);
  EXPECT_EQ(c->current_selected_car_n, 0) << "100 px of finger 0 is below the threshold";
}

TEST_F(CarCarouselTest, LockTextsNameTheScoreAndTheLeagueOfTheirPage) {
  EXPECT_EQ(unlock_by_score_text(3, 840), "GET 840 POINTS IN SILVER TO UNLOCK");
  EXPECT_EQ(unlock_by_score_text(1, 240), "GET 240 POINTS IN BRONZE I TO UNLOCK");
  EXPECT_EQ(unlock_by_score_text(2, 600), "GET 600 POINTS IN BRONZE II TO UNLOCK");
  open_garage();
  EXPECT_EQ(page(3)->text_id.get()->static_text, "GET 840 POINTS IN SILVER TO UNLOCK");
  EXPECT_EQ(page(6)->text_id.get()->static_text, "WATCH ADS TO UNLOCK");
}

TEST_F(CarCarouselTest, ReachingTheCupScoreUnlocksTheCarWithItsTimedShow) {
  // A score of 600 also reaches car 1's 240. With car 1 unlocked beforehand, car 2 is the only one
  // to get a show.
  unlock("1");
  runtime::runtime_state().gameProgress["cup_score"] = 600;
  open_garage();
  garage_car* p = page(2);
  ASSERT_TRUE(p->now_animation_unlock);
  // The unlock is stored as the garage opens, while the selection waits for the show to turn to
  // the car. Leaving before that turn therefore keeps the unlock but not the selection.
  EXPECT_TRUE(car("2")["is_unlocked"].get<bool>());
  EXPECT_EQ(selected(), "0");
  until_seconds_after_opening(kShowTurnSeconds - 1.0 / 60);
  EXPECT_EQ(carousel()->current_selected_car_n, 0) << "not before 0.5 s";
  until_seconds_after_opening(kShowTurnSeconds);
  EXPECT_EQ(carousel()->current_selected_car_n, 2) << "turned at 0.5 s";
  EXPECT_EQ(selected(), "2");
  EXPECT_TRUE(effects().empty());
  until_seconds_after_opening(kShowFanfareSeconds);
  EXPECT_EQ(effects(), std::vector<std::string>({"snd_open_car_fanfare"}));
  until_seconds_after_opening(kShowFadeSeconds);
  EXPECT_DOUBLE_EQ(p->tent_alpha, 1) << "the fade starts at 0.8 s";
  EXPECT_EQ(p->particles.count(), 0u);
  until_seconds_after_opening(kShowBurstSeconds);
  // The fade starts at 0.8 s and the burst comes at 1.2 s, so 0.4 of the one-second fade is done
  // and 0.6 is left. A frame is about 0.017 of the fade, which the tolerance covers.
  EXPECT_NEAR(p->tent_alpha, 0.6, 0.02) << "linear over 1 s";
  EXPECT_EQ(p->particles.count(), 50u) << "the burst at 1.2 s";
  until_seconds_after_opening(kShowFadeSeconds + kShowFadeLengthSeconds + 0.05);
  EXPECT_FALSE(p->now_animation_unlock);
  EXPECT_DOUBLE_EQ(p->tent_alpha, 0);
}

TEST_F(CarCarouselTest, TwoUnlocksInOneVisitEndOnTheLowerPage) {
  // 600 reaches the scores of both car 1 and car 2, so both unlock in the same visit. After one
  // second both turns, due at 0.5 s, have run, and the one to page 1 is the one that stands.
  runtime::runtime_state().gameProgress["cup_score"] = 600;
  open_garage();
  step_seconds(1);
  EXPECT_EQ(carousel()->current_selected_car_n, 1);
  EXPECT_EQ(selected(), "1");
  EXPECT_TRUE(car("2")["is_unlocked"].get<bool>());
}

TEST_F(CarCarouselTest, LeavingDuringTheShowLeavesTheUnlockAndNothingBreaks) {
  runtime::runtime_state().gameProgress["cup_score"] = 240;
  open_garage();
  // The garage is left before the turn at 0.5 s. The two seconds that follow run past every timed
  // part of the show, none of which may now select the car or touch a page that is gone.
  open("rm_main_menu");
  step_seconds(2);
  EXPECT_TRUE(car("1")["is_unlocked"].get<bool>());
  EXPECT_EQ(selected(), "0");
}

TEST_F(CarCarouselTest, TheFifthCreditedVideoUnlocksAndSelectsTheShownCarWithoutAShow) {
  runtime::runtime_state().reward_is_loaded = true;
  car("7")["viewed_rewards_num"] = 4;
  open_garage();
  garage_select_cars* c = carousel();
  c->change_car(-6);  // page 6, car 7
  step(60);
  EXPECT_EQ(selected(), "0");
  // Locks open from the left, one for each credited video: with four credited, index 3 is open and
  // index 4 is the one still closed.
  EXPECT_EQ(lock(6, 3)->image_index, 1);
  ui::castomize_button* closed = lock(6, 4);
  ASSERT_EQ(closed->image_index, 0);
  tap(0, closed->x, closed->y);
  step(3);
  // The tap stores the id of the car that the running video will pay. The "congrat" report credits
  // that car and clears the id, so a later report has no car to pay.
  EXPECT_EQ(runtime::runtime_state().car_reward_view, "7");
  report("congrat");
  EXPECT_EQ(car("7")["viewed_rewards_num"], 5);
  EXPECT_TRUE(car("7")["is_unlocked"].get<bool>());
  EXPECT_EQ(selected(), "7");
  EXPECT_TRUE(runtime::runtime_state().car_reward_view.is_null());
  step();
  EXPECT_FALSE(page(6)->locked_by_videos);
  EXPECT_EQ(lock(6, 0), nullptr) << "the locks are gone";
  EXPECT_TRUE(card(0)->visible);
  EXPECT_FALSE(page(6)->now_animation_unlock);
}

TEST_F(CarCarouselTest, FourVideosShowFourOpenLocksAfterARestart) {
  car("6")["viewed_rewards_num"] = 4;
  open_garage();
  for (int k = 0; k < 5; ++k) EXPECT_EQ(lock(7, k)->image_index, k < 4 ? 1 : 0) << k;
}

TEST_F(CarCarouselTest, AVideoClosedBeforeItsRewardCreditsNothingLater) {
  runtime::runtime_state().reward_is_loaded = true;
  tap_car_6s_first_lock();
  // Closing the video clears the waiting car, which is why the "congrat" after it credits nothing.
  report("close");
  EXPECT_TRUE(runtime::runtime_state().car_reward_view.is_null());
  // A later video of the free-upgrade dialog, or a stray congrat, is not this car's.
  report("congrat");
  EXPECT_EQ(car("6")["viewed_rewards_num"], 0);
}

TEST_F(CarCarouselTest, AVideoLeftRunningWhenTheGarageClosedPaysNoCarOnTheNextVisit) {
  runtime::runtime_state().reward_is_loaded = true;
  tap_car_6s_first_lock();
  open("rm_main_menu");
  // This report arrives while no garage is open and pays nothing. Opening the garage again clears
  // the waiting car, so the second report finds none either.
  report("congrat");
  open_garage();
  EXPECT_TRUE(runtime::runtime_state().car_reward_view.is_null());
  report("congrat");
  EXPECT_EQ(car("6")["viewed_rewards_num"], 0);
}

TEST_F(CarCarouselTest, OneVideoCreditsOneLockEvenWithTwoCongrats) {
  runtime::runtime_state().reward_is_loaded = true;
  tap_car_6s_first_lock();
  report("congrat");
  // The first report has already cleared the waiting car, so this one changes nothing.
  report("congrat");
  EXPECT_EQ(car("6")["viewed_rewards_num"], 1);
  EXPECT_EQ(lock(7, 0)->image_index, 1);
}

TEST_F(CarCarouselTest, ATapOnAClosedLockWithNoVideoReadyDoesNothing) {
  runtime::runtime_state().reward_is_loaded = false;
  tap_car_6s_first_lock();
  EXPECT_TRUE(runtime::runtime_state().car_reward_view.is_null());
  report("congrat");
  EXPECT_EQ(car("6")["viewed_rewards_num"], 0);
}

class DesktopCarouselTest : public GarageTest {
 protected:
  // The platform is set before the test opens the garage, so the whole visit runs as the desktop
  // build.
  DesktopCarouselTest() { app::platform().os = sdk::Os::desktop; }
};

TEST_F(DesktopCarouselTest, ATapOnAClosedLockCreditsAtOnce) {
  open_garage();
  carousel()->change_car(-7);
  step(60);
  garage_car* p = nullptr;
  for (garage_car* g : find_all<garage_car>()) {
    if (g->page == 7) p = g;
  }
  ASSERT_NE(p, nullptr);
  ui::castomize_button* first = p->locks[0].get();
  tap(0, first->x, first->y);
  step(3);
  // The credit is there without any advert report. The "congrat" sent next must not add a second
  // one.
  EXPECT_EQ(car("6")["viewed_rewards_num"], 1);
  report("congrat");
  EXPECT_EQ(car("6")["viewed_rewards_num"], 1) << "the desktop's instant grant is the video's only pay";
}

}  // namespace
}  // namespace br::menus::testing
