#pragma once
// The garage as start-up leaves it, over the menus' headless run: the shipped price table, the
// unlock rules and part names, a tween manager for the unlock show, eight cars with car 0
// unlocked and every part at level 1, and a garage screen holding what this folder tests: the
// four upgrade cards, a change-driver button and the car carousel, made through the hooks the
// garage screen calls.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "menus/garage/car_carousel.h"
#include "menus/garage/free_upgrade.h"
#include "menus/garage/free_upgrade_dialog.h"
#include "menus/garage/garage_state.h"
#include "menus/garage/upgrade_card.h"
#include "menus/menus_fixture.h"
#include "menus/screens/screen_builder.h"
#include "runtime/csv_tables.h"
#include "runtime/runtime_state.h"
#include "runtime/sound_manager.h"
#include "runtime/start_tables.h"
#include "runtime/tweens.h"

namespace br::menus::testing {

/// Where the garage screen puts its parts on the design view.
inline constexpr double kCardY = 147, kCardPitch = 117, kCarouselX = 511, kCarouselY = 519;

inline void build_test_garage() {
  const auto& view = runtime::runtime_state();
  const MenusHooks& hooks = menus_state().hooks;
  for (int i = 0; i < 4; ++i) hooks.create_upgrade_card(i, view.view_width / 2 - 175.5 + kCardPitch * i, kCardY);
  // The garage's change-driver button, as the garage screen registers it.
  if (engine::Runtime* rt = engine::Runtime::current()) {
    auto change = rt->create<ui::castomize_button>(view.view_width / 2 + 2.5 * kCardPitch + 50, kCardY, -80);
    if (ui::castomize_button* b = change.get()) b->mt_gui = b->draw_in_gui = true;
    menus_state().change_driver_button = change;
  }
  hooks.create_car_carousel(kCarouselX, kCarouselY);
}

/// The tables, cars and garage screen of this folder's tests in `rt` (the menus already
/// started in it); the player's coins and locale are left as they are.
inline void prepare_garage(engine::Runtime& rt) {
  runtime::RuntimeState& st = runtime::runtime_state();
  if (auto* manager = rt.create<runtime::tween_manager>(0, 0, 0).get()) manager->persistent = true;
  runtime::build_car_unlock_rules();
  st.upgrade_parts_name_array = {"power_garage_CAPS", "wheels_garage_CAPS", "suspension_garage_CAPS",
                                 "nitro_garage_CAPS"};
  st.price_csv_array = runtime::load_csv_table("price_details.csv");
  st.cars_count = 8;
  st.progress_loaded = true;
  st.gameProgress["cup_score"] = 0;
  st.gameProgress["select_player_car"] = "0";
  for (int i = 0; i < 8; ++i) {
    st.gameProgress["car_upgrade_map"][std::to_string(i)] = {
        {"is_unlocked", i == 0}, {"viewed_rewards_num", 0}, {"0", 1}, {"1", 1}, {"2", 1}, {"3", 1}};
  }
  menus_state().hooks.screen_events[kGarageEvent] = [](race_menu_button_factory&) { build_test_garage(); };
  create_free_reward();
}

class GarageTest : public MenusTest {
 protected:
  GarageTest() { prepare_garage(runtime()); }

  void open_garage() {
    open("rm_garage");
    built_frame = frame() - 1;  // the scene's start made the screen before open's frame
    step();
  }
  /// Steps to the frame where a task of that many seconds, made with the garage, has just run.
  void until_seconds_after_opening(double seconds) {
    const auto target = built_frame + static_cast<std::uint64_t>(std::lround(seconds * 60)) + 1;
    while (frame() < target) step();
  }
  std::uint64_t built_frame = 0;

  nlohmann::json& car(const std::string& id) { return runtime::runtime_state().gameProgress["car_upgrade_map"][id]; }
  double coins() { return runtime::runtime_state().gameProgress["coins"].get<double>(); }
  void set_coins(double c) { runtime::runtime_state().gameProgress["coins"] = c; }

  /// The card of a part.
  frame_upgrade* card(int part) {
    for (frame_upgrade* c : find_all<frame_upgrade>()) {
      if (c->detail_type == part) return c;
    }
    return nullptr;
  }
  garage_select_cars* carousel() { return find<garage_select_cars>(); }
  std::string selected() { return runtime::runtime_state().gameProgress["select_player_car"].get<std::string>(); }

  /// Taps a card in the screen layer.
  void tap_card(const frame_upgrade& c) {
    tap(0, c.x, c.y);
    step(3);
  }

  /// Drags finger 0 from (x0, y) to (x1, y) over a few frames and lifts it there.
  void swipe(double x0, double x1, double y = 400, int finger = 0) {
    press(finger, x0, y);
    step();
    for (int i = 1; i <= 4; ++i) {
      move(finger, x0 + (x1 - x0) * i / 4, y);
      step();
    }
    release(finger, x1, y);
    step(2);
  }

  /// The names of the effects played so far.
  std::vector<std::string> effects() {
    std::vector<std::string> names;
    for (const auto& s : runtime::sm().list_all_sounds[0]) names.push_back(s.name);
    return names;
  }

  /// A reward report of the advert service.
  void report(const std::string& action, int sta = 1) {
    push_social({{"id", "ads"}, {"type", "reward"}, {"action", action}, {"sta", sta}});
    step();
  }
};

}  // namespace br::menus::testing
