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

/// Longest nickname, in letters, while the locale is written right to left ("ar", "fa").
inline constexpr std::size_t kShortNicknameLetters = 7;

/// The nickname as the new locale allows it: cut to its first 7 letters (code points, never in
/// the middle of one) for "ar" and "fa", else unchanged.
std::string nickname_for_locale(std::string_view nickname, std::string_view locale);

}  // namespace br::menus
