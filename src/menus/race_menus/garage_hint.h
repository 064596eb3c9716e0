#pragma once
// The garage's first-visit hint: until the player has chosen a driver once, every touchable
// element of the garage but the change-driver button is switched off and a help circle
// surrounds that button. The back key still leaves the garage (it reaches every button's
// back-key hook), and the change-driver button stays shown and enabled while the hint is up,
// so the player always has a way forward.
#include "platform/engine/engine.h"

namespace br::menus {

class race_menu_button_factory;

/// The builder's timer that shows the hint, and its delay after the garage is built.
inline constexpr int kGarageHintTimer = 0;
inline constexpr int kGarageHintDelayFrames = 1;
/// Darkness and radius (view heights) of the help circle.
inline constexpr double kGarageHintAlpha = 0.7;
inline constexpr double kGarageHintRadius = 0.2;

/// True while the progress map asks for the hint (show_char_change_help_circle set).
bool garage_hint_due();

/// Switches every touchable element but the change-driver button off and puts the help
/// circle round the builder's change_char_coords.
void show_garage_hint(race_menu_button_factory& builder);

}  // namespace br::menus
