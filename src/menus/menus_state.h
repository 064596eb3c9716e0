#pragma once
// The menus' globals, one struct reached through menus_state(), owned by the session: the
// calls into the screens that later parts of the menus bring, and the menus' own switches.
#include <functional>
#include <map>
#include <string>

#include "platform/engine/engine.h"

#include "platform/engine/engine.h"

namespace br::menus {

class race_menu_button_factory;

/// The player's account as far as the cloud button shows it.
struct CloudAccount {
  bool user_authorized = false;  ///< signed in
  bool cloud_loaded = false;     ///< the cloud copy has been read (cloud_loaded_data)
  std::string last_save_date;    ///< the cloud copy's save date, formatted for the player
};

/// Screens and services the main menu opens that are built elsewhere, installed by their
/// owner at start-up. An empty hook logs one line and does nothing else.
struct MenusHooks {
  /// The settings window main_menu_settings and the profile window main_menu_account at
  /// (x, y) of the scene at that depth.
  std::function<void(double x, double y, double depth)> open_settings;
  std::function<void(double x, double y, double depth)> open_profile;
  /// The prize-chest window open_chest_window at (x, y) of the scene at that depth.
  std::function<void(double x, double y, double depth)> open_chest_window;
  /// The championship race menu, the distance-race locations and the shop (the shop's page
  /// and return scene are set before it is called).
  std::function<void()> open_championship_menu;
  std::function<void()> open_distance_menu;
  std::function<void()> open_shop;
  /// The screens of the other menu scenes: the screen builder's custom events 1, 2 (race
  /// menus), 4 (driver screen), 5 (garage), 7 (language grid) and 8 (shop), by number.
  std::map<int, std::function<void(race_menu_button_factory&)>> screen_events;
  /// Sends the progress to the cloud copy when it is due (not forced).
  std::function<void()> cloud_save_data;
  /// Whether the last cloud_save_data call started a cloud write (it writes nothing while the
  /// cloud copy belongs to another save); empty: no write is known to have started.
  std::function<bool()> cloud_save_data_wrote;
  /// The account as the settings window's cloud button shows it (the sign-in controller fills
  /// it in); empty: not signed in.
  std::function<CloudAccount()> cloud_account;
  /// The platform's sign-in prompt; empty: the sign-in service's own prompt.
  std::function<void()> show_sign_in;
  /// Starts a rewarded video; empty: the advert service's own call.
  std::function<void()> show_reward;

  /// The controllers the race menus, garage, driver and shop screens are filled with, each
  /// made at a scene point by its owner (an empty hook makes nothing and logs one line): the
  /// championship map chempionship_level_selector, the location carousel
  /// distance_race_map_selector, the car carousel garage_select_cars, an upgrade card
  /// frame_upgrade of a detail type (0 power, 1 wheels, 2 suspension, 3 nitro; its custom
  /// event 0 already run), the driver grid skin_change_controller and shop_controller.
  std::function<void(double x, double y)> create_championship_map;
  std::function<void(double x, double y)> create_location_carousel;
  std::function<void(double x, double y)> create_car_carousel;
  std::function<void(int detail_type, double x, double y)> create_upgrade_card;
  std::function<void(double x, double y)> create_driver_grid;
  std::function<void(double x, double y)> create_shop_controller;
  /// Closes the free-upgrade dialog for_free_window when one is open; true when it did (the
  /// garage's BACK then leaves that back-key press alone).
  std::function<bool()> close_free_upgrade_dialog;
};

struct MenusState {
  MenusHooks hooks;
  /// Coins can be bought in the shop: the coin counter gets its "+" (remote configuration).
  bool coins_enable = true;
  /// The driver the driver screen shows, from its opening to APPLY (the grid changes it).
  int temp_selected_skin = 0;
  /// The garage's change-driver button, set by the garage screen when it makes it: the upgrade
  /// cards hide it while the shown car is locked (none: nothing to hide).
  engine::Handle<engine::Entity> change_driver_button;
  /// What the open prize chest holds, drawn when its window opens and paid by CLAIM.
  int reward_chest_coins = 0;
  int reward_chest_diamonds = 0;
};

/// The menus state of the current session (see core::StateStore).
MenusState& menus_state();

}  // namespace br::menus
