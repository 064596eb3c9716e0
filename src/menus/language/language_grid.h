#pragma once
// The language screen (rm_select_language): the back button, the stretched frame and a grid
// of 4 rows by 3 columns of language buttons, each naming its language in that language, the
// current one highlighted.
#include <string>

namespace br::menus {

/// Builds the screen; the screen builder runs it once at the scene's start.
void build_language_grid();

/// Takes `code` as the game's language: the progress map and the global locale, every text on
/// screen that follows the game's language made again in it (labels naming a language in
/// itself stay), then the progress map saved. The stored nickname stays whole: the player's
/// name is data, and the screens that show it cut it where the language needs it.
void choose_language(const std::string& code);

}  // namespace br::menus
