#pragma once
// The order of the language grid and the rules a language choice brings with it.
#include <array>
#include <string>
#include <string_view>

#include "locale/locale_lists.h"

namespace br::menus {

/// The grid's languages: the current one first when the player could have chosen it, then the
/// selectable locales in their order, each once. A stored locale outside them (a cloud copy's)
/// is left out, so the twelve selectable ones always fill the grid.
std::array<std::string, locale::locals_list_support.size()> language_order(std::string_view current);

}  // namespace br::menus
