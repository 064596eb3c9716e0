#pragma once
// race_menu_button_factory: the screen builder every menu scene and the race scene get at their
// start. Its on-create puts the menu background behind the screen (not in the race) and runs
// the custom event that builds the scene's screen; it also answers the back key, after the
// exit prompt and before the buttons.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/engine.h"

namespace br::menus {

/// Custom events of the builder: the main menu and the race-scene set-up (the other screens
/// are installed in MenusHooks::screen_events).
inline constexpr int kMainMenuEvent = 0;
inline constexpr int kChampionshipMenuEvent = 1;
inline constexpr int kDistanceMenuEvent = 2;
inline constexpr int kDriverScreenEvent = 4;
inline constexpr int kGarageEvent = 5;
inline constexpr int kRaceSceneEvent = 6;
/// The language grid of rm_select_language.
inline constexpr int kLanguageGridEvent = 7;
inline constexpr int kShopEvent = 8;
/// Depth of the builder and of the background behind every element of a screen.
inline constexpr double kBuilderDepth = 0;
inline constexpr double kBackgroundDepth = -1;
/// Depth of the main menu's windows (settings, profile) and of the chest window.
inline constexpr double kMenuWindowDepth = -150;
inline constexpr double kChestWindowDepth = -1000;

/// The custom event that builds a scene's screen; none for a scene the builder leaves empty.
std::optional<int> screen_event_of(std::string_view scene);

class race_menu_button_factory : public engine::Entity {
  BR_ENTITY_TYPE(race_menu_button_factory, engine::Entity)
  /// Where the garage put the driver's change button ([0, 0] when made).
  std::array<double, 2> change_char_coords{0, 0};
  /// The scene the shop's back button goes to (set by the shop screen).
  std::string return_to_room = "rm_main_menu";

  void on_create() override;
  void on_user_event(int n) override;
  /// Timer 0: the garage's first-visit hint, one frame after the garage was built.
  void on_alarm(int index) override;
};

/// Creates the scene's builder at its depth (the scene's start code calls it).
void create_screen_builder();

/// The builder's back key: on the main menu with none of its windows open, the exit prompt.
void screen_builder_back_key();

}  // namespace br::menus
