// The stand-in advert cards over the whole game as it ships (the player closes them): a card
// keeps the back key and the tap that closes it to itself, a video pays only the screen that
// started it, no sound starts under an interstitial, and the end splash asks the advert
// controller before it loads anything.
#include <string>

#include "menus/end_splash/win_end.h"
#include "menus/garage/car_carousel.h"
#include "menus/main_menu/chest_button.h"
#include "menus/windows/settings/settings_window.h"
#include "platform/audio/engine.h"
#include "runtime/exit_prompt.h"
#include "runtime/sound_manager.h"
#include "services/mediation_controller.h"
#include "support/whole_game.h"

namespace br::menus {
namespace {

using test::kFramesPerMinute;

class AdvertCards : public test::WholeGame {
 protected:
  sdk::StandInAdverts& adverts() { return session().stand_ins().adverts; }
  bool card_up() {
    const auto* card = find<services::advert_placeholder_card>();
    return card && card->showing();
  }
  /// Waits until the card's close button shows (a video counts down first).
  bool close_button_shows() {
    return step_until(
        [&] {
          const auto* card = find<services::advert_placeholder_card>();
          return card && card->can_close();
        },
        kFramesPerMinute / 4);
  }
  void tap_card_close() {
    const double w = runtime::runtime_state().view_width;
    tap(0, w - services::advert_placeholder_card::kCloseInset, services::advert_placeholder_card::kCloseInset);
  }
  double chest_set_in() { return runtime::progress_number("chest_timer_set_in"); }
  bool settings_open() { return count<main_menu_settings>() > 0; }
};

TEST_F(AdvertCards, TheTapsThatCloseTheChestsVideoCardAreTheCardsAloneAndTheChestMovesOnce) {
  ASSERT_TRUE(step_until([&] { return runtime::runtime_state().reward_is_loaded; }, 3 * 60));
  const double before = chest_set_in();
  open_now_button* video = find<open_now_button>();
  ASSERT_NE(video, nullptr);
  tap(0, video->x, video->y);
  step(3);
  ASSERT_TRUE(card_up());
  ASSERT_TRUE(close_button_shows());
  // The close button lies over the main menu's settings button: a child taps it twice, quickly.
  tap_card_close();
  step(3);
  EXPECT_FALSE(card_up());
  tap_card_close();
  step(10);
  EXPECT_FALSE(settings_open()) << "a tap meant for the card opened the settings beneath it";
  EXPECT_NEAR(chest_set_in(), before - kVideoShortcutDays, 1e-9);
  // Once the card has gone, the settings button is the player's again.
  ASSERT_TRUE(step_until([&] { return count<services::advert_placeholder_card>() == 0; }, 60));
  tap_card_close();
  step(10);
  EXPECT_TRUE(settings_open());
}

TEST_F(AdvertCards, BackKeysUnderTheMainMenusVideoCardNeitherLeaveNorAskToLeave) {
  ASSERT_TRUE(step_until([&] { return runtime::runtime_state().reward_is_loaded; }, 3 * 60));
  open_now_button* video = find<open_now_button>();
  ASSERT_NE(video, nullptr);
  tap(0, video->x, video->y);
  step(3);
  ASSERT_TRUE(card_up());
  for (int i = 0; i < 3; ++i) {  // at once (touch is still off) and later
    back();
    step(20);
  }
  EXPECT_EQ(count<runtime::exit_prompt>(), 0) << "a back key under the card asked to leave the game";
  ASSERT_TRUE(close_button_shows());
  tap_card_close();
  step(10);
  EXPECT_FALSE(card_up());
  EXPECT_EQ(runtime().scene_name(), "rm_main_menu");
}

TEST_F(AdvertCards, BackKeysUnderACarsUnlockVideoKeepTheGarageAndTheVideoPaysTheCarNotTheChest) {
  runtime::runtime_state().gameProgress["show_char_change_help_circle"] = false;  // not the first visit
  tap_button("spr_distance_race_btn");
  ASSERT_TRUE(reaches("rm_distance_race_menu"));
  race_menu_to_garage("spr_play_btn_disrance_race");
  ASSERT_TRUE(reaches("rm_garage"));
  garage_select_cars* carousel = find<garage_select_cars>();
  ASSERT_NE(carousel, nullptr);
  // Car "7", unlocked by videos, stands on page 6.
  carousel->change_car(carousel->current_selected_car_n - 6);
  step(60);
  const double chest_before = chest_set_in();
  garage_car* page = nullptr;
  for (garage_car* p : find_all<garage_car>())
    if (p->car_name == "7") page = p;
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->locks[0].get());
  ASSERT_TRUE(step_until([&] { return runtime::runtime_state().reward_is_loaded; }, 3 * 60));
  tap(0, page->locks[0].get()->x, page->locks[0].get()->y);
  step(3);
  ASSERT_TRUE(card_up());
  for (int i = 0; i < 3; ++i) {
    back();
    step(20);
  }
  EXPECT_EQ(runtime().scene_name(), "rm_garage") << "a back key under the card left the garage";
  ASSERT_TRUE(close_button_shows());
  tap_card_close();
  step(10);
  EXPECT_FALSE(card_up());
  EXPECT_EQ(runtime::runtime_state().gameProgress["car_upgrade_map"]["7"]["viewed_rewards_num"], 1);
  EXPECT_DOUBLE_EQ(chest_set_in(), chest_before) << "the chest, which never asked, was paid";
  ASSERT_TRUE(step_until([&] { return count<services::advert_placeholder_card>() == 0; }, 60));
  back();  // with the card gone the back key is the garage's again
  step();
  EXPECT_TRUE(reaches("rm_distance_race_menu"));
}

TEST_F(AdvertCards, NoMusicStartsUnderTheInterstitialAfterADistanceRaceAndItPlaysOnceTheAdvertCloses) {
  step_seconds(35);  // the first interstitial is loaded
  ASSERT_TRUE(services::mediation_controller()->interstitial_ready());
  tap_button("spr_distance_race_btn");
  ASSERT_TRUE(reaches("rm_distance_race_menu"));
  race_menu_to_garage("spr_play_btn_disrance_race");
  garage_to_race();
  step(30);
  tap_button("spr_pause_btn");
  step(5);
  tap_button("spr_exit_btn");
  // Leaving a distance race for a menu shows an interstitial; the menu's music starts under it.
  ASSERT_TRUE(step_until([&] { return runtime().scene_name() == "rm_distance_race_menu"; }, 120));
  step(20);
  ASSERT_TRUE(card_up()) << "no interstitial after the distance race";
  audio::Engine* audio = app::platform().audio;
  ASSERT_NE(audio, nullptr);
  const audio::Instance music = runtime::sound_state().background_sound;
  ASSERT_TRUE(audio->is_playing(music)) << "the menu has no music";
  EXPECT_TRUE(audio->is_paused(music)) << "the menu's music plays under the advert";
  step(30);
  EXPECT_TRUE(audio->is_paused(music));
  tap_card_close();
  step(5);
  EXPECT_FALSE(card_up());
  EXPECT_FALSE(audio->is_paused(music)) << "the music did not start when the advert closed";
}

TEST_F(AdvertCards, TheEndSplashReadsTheCoolDownAsACoolDownAndLoadsNoSecondInterstitial) {
  step_seconds(35);
  services::advert_mediation* m = services::mediation_controller();
  ASSERT_TRUE(m->interstitial_ready());
  m->event_user(services::advert_mediation::kInterstitialRequest);
  step(3);
  ASSERT_TRUE(card_up());
  tap_card_close();
  step_seconds(3);  // the next interstitial is loaded; the cool-down runs
  ASSERT_TRUE(m->interstitial_loaded());
  ASSERT_FALSE(m->time_inter);
  const auto loads = [&] {
    int n = 0;
    for (const std::string& call : adverts().calls()) n += call == "load_interstitial";
    return n;
  };
  const int loads_before = loads();
  const auto splash = runtime().create<win_end>(0, 0, 0);
  ASSERT_TRUE(step_until([&] { return !splash.get() || splash.get()->ps; }, 5 * 60));
  step(3);
  EXPECT_FALSE(card_up()) << "an interstitial showed during the cool-down";
  EXPECT_EQ(loads(), loads_before) << "the splash loaded an interstitial while one was loaded";
}

}  // namespace
}  // namespace br::menus
