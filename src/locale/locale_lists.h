#pragma once
// The two fixed locale lists: what the player can choose and what the game's own fonts draw.
#include <algorithm>
#include <array>
#include <string_view>

namespace br::locale {

/// The selectable locales, in the language grid's order.
inline constexpr std::array<std::string_view, 12> locals_list_support = {"en", "de", "ar", "es", "fa", "fr",
                                                                         "it", "pl", "pt", "ru", "tr", "uk"};

/// The locales drawn with the game's own fonts; any other goes through the native rasteriser.
inline constexpr std::array<std::string_view, 10> support_draw_text = {"en", "de", "es", "fr", "it",
                                                                       "pl", "pt", "ru", "tr", "uk"};

/// True when the player can choose the locale on the language grid.
inline bool is_selectable(std::string_view code) {
  return std::find(locals_list_support.begin(), locals_list_support.end(), code) != locals_list_support.end();
}

/// True when the game's own fonts draw texts of the locale.
inline bool is_drawn_by_game_fonts(std::string_view code) {
  return std::find(support_draw_text.begin(), support_draw_text.end(), code) != support_draw_text.end();
}

}  // namespace br::locale
