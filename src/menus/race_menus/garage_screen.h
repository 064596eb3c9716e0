#pragma once
// The garage (rm_garage): the money counters and the cup-score field with the league emblem,
// the window frame, BACK and START, the four upgrade cards, the change-driver button and the
// car carousel. On a first visit the builder's timer shows the change-driver hint.
#include <string>

#include "platform/engine/engine.h"
#include "ui/ui_elements.h"

namespace br::menus {

class race_menu_button_factory;

/// Images of the garage's own buttons.
inline constexpr const char* kChangeDriverImage = "spr_mage_change_btn";
inline constexpr const char* kBackGarageImage = "spr_back_gray_btn_garage";
inline constexpr const char* kStartGarageImage = "spr_next_green_btn_garage";

/// Screen-layer row of the upgrade cards: their y, their pitch and where the row's first card
/// stands from the view's centre.
inline constexpr double kCardRowY = 147;
inline constexpr double kCardPitch = 117;
inline constexpr double kFirstCardFromCentre = -175.5;
/// The change-driver button stands one card pitch and this much beyond the fourth card.
inline constexpr double kChangeDriverBeyondCards = 50;
/// Scene point of the car carousel.
inline constexpr double kCarouselX = 511, kCarouselY = 519;

/// Builds the garage screen in its order (the builder's custom event 5).
void build_garage(race_menu_button_factory& builder);

/// BACK's action, for release and back key: the race menu the player came from. A back key
/// while the free-upgrade dialog is open only closes the dialog.
void garage_back(bool from_back_key);

/// The garage's change-driver button, or nullptr.
ui::castomize_button* change_driver_button();

/// The cup score shown beside the counters: rounded down, grouped in threes.
std::string cup_score_text(double cup_score);

}  // namespace br::menus
