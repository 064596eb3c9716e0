#pragma once
// What the three kinds of results window share inside the menus module: the race globals they
// read, text helpers, colours and the layout numbers of their screens.
#include <string>

#include "platform/gfx/types.h"
#include "race/car/race_car.h"
#include "runtime/runtime_state.h"

namespace br::menus::results_detail {

inline runtime::RuntimeState& rs() { return runtime::runtime_state(); }

/// The player's car of the race beneath, or nullptr.
race::race_car* player_car();
/// The player's nickname: the car's, else the progress map's.
std::string player_nickname();
/// True while the UI speaks Arabic (some letters are drawn smaller).
bool arabic();
/// A number's whole part as text.
std::string whole(double value);
/// A key's text with its "_" replaced by a number.
std::string numbered(const char* key, int number);
/// The text key of a location's name (0 village, 1 aquapark, 2 winter; others: village).
const char* location_name_key(double location);

inline constexpr gfx::Colour kInk{31, 36, 64, 255};
inline constexpr gfx::Colour kPlayerRow{248, 211, 8, 255};
/// The tournament result stands this far from its window's position (its picture's origin
/// undoes it), px.
inline constexpr double kTourOffsetX = 312, kTourOffsetY = -100;

}  // namespace br::menus::results_detail
