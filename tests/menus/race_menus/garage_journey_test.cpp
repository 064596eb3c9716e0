// The whole game goes on past the first tournament, by fingers only: the coins won buy an
// upgrade in the garage and the next race's car is built with it, the pause window sets the
// volume, five videos unlock a car, the driver screen changes the driver, the prize chest opens
// once the fake clock has run its wait, and the settings' language turns every text on the
// main menu into the new language.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "locale/get_text.h"
#include "menus/drivers/driver_grid.h"
#include "menus/garage/car_carousel.h"
#include "menus/garage/garage_state.h"
#include "menus/garage/upgrade_card.h"
#include "menus/main_menu/chest_button.h"
#include "menus/windows/chest/chest_window.h"
#include "menus/windows/settings/volume_window.h"
#include "race/car/race_car.h"
#include "race/car/tuning.h"
#include "race/scene/race_state.h"
#include "support/whole_game.h"
#include "ui/text_drawer.h"

namespace br::menus {
namespace {

constexpr double kChestWaitHours = 3;

class GarageJourney : public test::WholeGame {
 protected:
  /// From the main menu through the championship map's play button to the garage.
  void main_menu_to_garage() {
    tap_button("spr_championship_btn");
    ASSERT_TRUE(reaches("rm_championship_race_menu"));
    race_menu_to_garage("spr_play_btn_chempionat");
    ASSERT_TRUE(reaches("rm_garage"));
  }

  /// The first tournament's three races with the gas held, then back on the race menu.
  void win_the_first_tournament() {
    main_menu_to_garage();
    garage_to_race();
    for (int lap = 0; lap < 3; ++lap) {
      ASSERT_TRUE(drive_until([&] { return results_open(); }, 3)) << "race " << lap + 1 << " never ended";
      step(30, false);
      tap_button("spr_next_race_btn");
      if (lap < 2) {
        ASSERT_TRUE(step_until([&] { return !results_open(); }, 60, false));
        step(5, false);
      }
    }
    step(30);
    tap_button("spr_close_volume_settings", 1);  // NEXT
    ASSERT_TRUE(reaches("rm_championship_race_menu"));
  }

  race::race_car* player_car() {
    for (race::race_car* c : find_all<race::race_car>()) {
      if (c->player()) return c;
    }
    return nullptr;
  }

  garage_select_cars* carousel() { return find<garage_select_cars>(); }

  /// Swipes the carousel one page to the left (to the next car) with finger 0.
  void swipe_left() {
    const double y = carousel()->y;
    const double x0 = runtime::runtime_state().view_width * 0.75, x1 = runtime::runtime_state().view_width * 0.2;
    press(0, x0, y);
    step();
    for (int i = 1; i <= 4; ++i) {
      move(0, x0 + (x1 - x0) * i / 4, y);
      step();
    }
    release(0, x1, y);
    step(60);
  }

  garage_car* page(int i) {
    for (garage_car* p : find_all<garage_car>()) {
      if (p->page == i) return p;
    }
    return nullptr;
  }

  /// The visible texts holding Latin letters, but the player's nickname (it is no translation).
  std::vector<std::string> worded_texts() {
    std::vector<std::string> out;
    const std::string nickname = runtime::progress_text("user_nickname");
    for (ui::text_drawer* t : find_all<ui::text_drawer>()) {
      const std::string& text = t->static_text;
      const bool worded = std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
      if (t->visible && worded && text != nickname) out.push_back(text);
    }
    return out;
  }

  /// The keyed texts on screen (a text made from a table key), with their keys.
  std::vector<ui::text_drawer*> keyed_texts() {
    std::vector<ui::text_drawer*> out;
    for (ui::text_drawer* t : find_all<ui::text_drawer>()) {
      if (t->visible && !t->string_name.empty()) out.push_back(t);
    }
    return out;
  }
};

TEST_F(GarageJourney, CoinsWonBuyAnUpgradeTheNextRacesCarIsBuiltWithAndThePauseWindowSetsTheVolume) {
  win_the_first_tournament();
  race_menu_to_garage("spr_play_btn_chempionat");
  ASSERT_TRUE(reaches("rm_garage"));

  // The first card the coins pay for, not the free offer (that opens its own dialog).
  const double coins = runtime::progress_number("coins");
  frame_upgrade* bought = nullptr;
  for (frame_upgrade* c : find_all<frame_upgrade>()) {
    if (!bought && c->visible && !c->for_free && c->is_available_to_buy) bought = c;
  }
  ASSERT_NE(bought, nullptr) << "a tournament's " << coins << " coins buy no upgrade";
  const int part = bought->detail_type;
  const double price = bought->price_int;
  const std::string car = runtime::progress_text("select_player_car");
  tap(0, bought->x, bought->y);
  step(3, false);
  EXPECT_EQ(runtime::progress_number("coins"), coins - price);
  const nlohmann::json levels = saved()["car_upgrade_map"][car];
  EXPECT_EQ(levels[std::to_string(part)], 2) << "the bought level is not saved";

  // The next race's car carries the new level.
  tap_button("spr_next_green_btn_garage");  // START
  ASSERT_TRUE(reaches("terrain_room"));
  step(3, false);
  race::race_car* player = player_car();
  ASSERT_NE(player, nullptr);
  const int model = std::stoi(car);
  const race::UpgradeLevels now = race::player_levels(model);
  const double level = part == 0 ? now.engine : part == 1 ? now.wheels : part == 2 ? now.suspension : now.nitro;
  EXPECT_EQ(level, 2);
  const race::CarTuning tune = race::tune_car(race::tuning_row(model), now, true);
  EXPECT_DOUBLE_EQ(player->motor_torque, tune.motor_torque);
  EXPECT_DOUBLE_EQ(player->wheel_friction, tune.wheel_friction);
  EXPECT_DOUBLE_EQ(player->wheel_damping_ratio, tune.wheel_damping_ratio);
  EXPECT_DOUBLE_EQ(player->nitro_max_time, tune.nitro_max_time);
  const race::CarTuning before = race::tune_car(race::tuning_row(model), race::UpgradeLevels{1, 1, 1, 1}, true);
  EXPECT_FALSE(tune.motor_torque == before.motor_torque && tune.wheel_friction == before.wheel_friction &&
               tune.wheel_damping_ratio == before.wheel_damping_ratio && tune.nitro_max_time == before.nitro_max_time &&
               tune.nitro_power == before.nitro_power)
      << "the upgrade changed nothing in the car";

  // Pause, VOLUME, the music slider to a quarter, OK, and on with the race.
  tap_button("spr_pause_btn");
  tap_button("spr_volume_btn");
  volume_settings* volume = find<volume_settings>();
  ASSERT_NE(volume, nullptr) << "the pause window's volume button opens nothing";
  volume_change_slider* music = volume->sliders[1].get();
  ASSERT_NE(music, nullptr);
  const double from = music->track_left() + music->track_width() * music->volume_progress;
  const double to = music->track_left() + music->track_width() * 0.25;
  press(0, from, music->y);
  step();
  move(0, to, music->y);
  step();
  release(0, to, music->y);
  step();
  EXPECT_NEAR(music->volume_progress, 0.25, 1e-9) << "the slider does not follow the finger";
  tap_button("spr_close_volume_settings", 1);  // OK
  step(2, false);
  EXPECT_EQ(count<volume_settings>(), 0);
  EXPECT_NEAR(runtime::progress_number("music_gain"), 0.25, 1e-9);
  EXPECT_NEAR(saved()["music_gain"].get<double>(), 0.25, 1e-9) << "the volume is not saved";
  tap_button("spr_continue_btn");
  ASSERT_TRUE(drive_until([&] { return results_open(); }, 3)) << "the race after the pause never ended";
}

TEST_F(GarageJourney, FiveVideosUnlockACarAndTheDriverScreensChoiceDrivesTheNextRace) {
  main_menu_to_garage();
  // The first visit's hint leads to the driver screen: a new driver there, then APPLY.
  step(2, false);
  tap_button("spr_mage_change_btn");
  ASSERT_TRUE(reaches("rm_skin_change"));
  const int was = static_cast<int>(runtime::progress_number("user_skin"));
  skin_btn* other = nullptr;
  for (skin_btn* b : find_all<skin_btn>()) {
    if (!other && b->driver != kComingSoonDriver && b->driver != was && b->visible) other = b;
  }
  ASSERT_NE(other, nullptr);
  const int chosen = other->driver;
  tap(0, other->x, other->y);
  step(3, false);
  EXPECT_EQ(menus_state().temp_selected_skin, chosen) << "the tap chose no driver";
  tap_button("spr_next_green_btn_garage");  // APPLY
  ASSERT_TRUE(reaches("rm_garage"));
  EXPECT_EQ(runtime::progress_number("user_skin"), chosen);
  EXPECT_EQ(saved()["user_skin"], chosen);

  // Swipe to the last page: a car that five videos unlock.
  garage_select_cars* c = carousel();
  ASSERT_NE(c, nullptr);
  const int last = static_cast<int>(garage_cars_queue().size()) - 1;
  for (int i = 0; i < last && c->current_selected_car_n < last; ++i) swipe_left();
  ASSERT_EQ(c->current_selected_car_n, last) << "the swipes never reached the last car";
  garage_car* locked = page(last);
  ASSERT_NE(locked, nullptr);
  ASSERT_TRUE(locked->locked_by_videos);
  const std::string car = locked->car_name;
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE("video " + std::to_string(k + 1));
    // The stand-in advert service fetches a video and plays it; the child closes its card.
    ASSERT_TRUE(step_until([] { return runtime::runtime_state().reward_is_loaded; }, 60 * 60, false));
    ui::castomize_button* lock = locked->locks[static_cast<std::size_t>(k)].get();
    ASSERT_NE(lock, nullptr);
    tap(0, lock->x, lock->y);
    step(3, false);
    close_advert();
    ASSERT_TRUE(step_until([&] { return runtime::runtime_state().car_reward_view.is_null(); }, 60 * 60, false));
    EXPECT_EQ(runtime::runtime_state().gameProgress["car_upgrade_map"][car]["viewed_rewards_num"], k + 1);
  }
  EXPECT_TRUE(saved()["car_upgrade_map"][car]["is_unlocked"].get<bool>());
  EXPECT_EQ(runtime::progress_text("select_player_car"), car);
  step(30);

  // START: the unlocked car with the new driver.
  tap_button("spr_next_green_btn_garage");
  ASSERT_TRUE(reaches("terrain_room"));
  step(3, false);
  race::race_car* player = player_car();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->config.car_level_body, std::stoi(car));
  EXPECT_EQ(player->driver_ind, chosen);
}

TEST_F(GarageJourney, TheChestOpensAfterItsWaitAndTheSettingsLanguageRetextsTheMainMenu) {
  // A fake clock; the chest was set just now, so the main menu (made again) shows it waiting.
  double today = 20000.5;
  runtime::runtime_state().hooks.now_days = [&today] { return today; };
  runtime::runtime_state().gameProgress["chest_timer_set_in"] = today;
  tap_button("spr_championship_btn");
  ASSERT_TRUE(reaches("rm_championship_race_menu"));
  tap_button("spr_back_btn");
  ASSERT_TRUE(reaches("rm_main_menu"));
  tap_button("spr_main_menu_chest_button");
  step(10);
  EXPECT_EQ(find<open_chest_window>(), nullptr) << "a waiting chest opened";

  today += kChestWaitHours / 24 + 1.0 / (24 * 60);
  step(3);  // the button's count reaches zero as it is drawn
  const double coins = runtime::progress_number("coins");
  tap_button("spr_main_menu_chest_button");
  ASSERT_NE(find<open_chest_window>(), nullptr) << "the ready chest opens no window";
  const int reward = menus_state().reward_chest_coins;
  ui::castomize_button* claim = nullptr;
  ASSERT_TRUE(step_until(
      [&] {
        claim = button("spr_close_volume_settings");
        return claim != nullptr;
      },
      10 * 60));
  step_seconds(1);
  tap_button("spr_close_volume_settings");  // CLAIM
  EXPECT_EQ(find<open_chest_window>(), nullptr);
  EXPECT_EQ(runtime::progress_number("coins"), coins + reward);
  EXPECT_EQ(saved()["coins"], coins + reward) << "the chest's coins are not saved";
  EXPECT_EQ(saved()["chest_timer_set_in"], today);

  // Settings, LANGUAGE, Russian, back: every text on the main menu reads in Russian.
  const std::vector<std::string> english = worded_texts();
  ASSERT_FALSE(english.empty());
  tap_button("spr_setting_btn");
  tap_button("spr_settings_language_btn");
  ASSERT_TRUE(reaches("rm_select_language"));
  ui::castomize_button* russian = nullptr;
  for (ui::castomize_button* b : find_all<ui::castomize_button>()) {
    if (b->sprite_index != session().renderer().image("spr_button_select_language")) continue;
    for (ui::text_drawer* t : find_all<ui::text_drawer>()) {
      if (t->x == b->x && t->y == b->y && t->locale_check == "ru") russian = b;
    }
  }
  ASSERT_NE(russian, nullptr);
  tap(0, russian->x, russian->y);
  step(3, false);
  EXPECT_EQ(saved()["locale"], "ru");
  tap_button("spr_back_btn");
  ASSERT_TRUE(reaches("rm_main_menu"));
  const std::vector<ui::text_drawer*> texts = keyed_texts();
  ASSERT_FALSE(texts.empty());
  int changed = 0;
  for (ui::text_drawer* t : texts) {
    SCOPED_TRACE(t->string_name);
    EXPECT_EQ(t->locale_check, "ru");
    EXPECT_EQ(t->static_text, locale::get_text(t->string_name, "ru"));
    changed += locale::get_text(t->string_name, "ru") != locale::get_text(t->string_name, "en");
  }
  EXPECT_GT(changed, 0) << "no text on the main menu reads differently in Russian";
  // No English words are left on screen (texts made without a key included).
  for (const std::string& text : worded_texts()) {
    EXPECT_EQ(std::count(english.begin(), english.end(), text), 0) << "still in English: " << text;
  }
}

}  // namespace
}  // namespace br::menus
