#pragma once
// What each icon of the championship map shows: the tournaments ahead of the player are
// locked, the current one is open with the play button, the ones behind show the place won.
// The stored values come from the save or a cloud copy, so they are brought into range here
// before anything indexes with them.
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace br::menus {

/// Places a tournament can show: first to fourth.
inline constexpr int kFirstPlace = 1;
inline constexpr int kLastPlace = 4;
/// The place a tournament without a result reads as.
inline constexpr int kPlaceWithoutResult = 3;

enum class level_icon_kind { locked, open, place };

struct level_icon_look {
  level_icon_kind kind = level_icon_kind::locked;
  /// Frame of the place image (place - 1); 0 for the other kinds.
  int place_frame = 0;
  /// Locked icons and the current one bob.
  bool is_marker = true;
  bool operator==(const level_icon_look&) const = default;
};

/// The look of the icon of tournament `level` (from 0) while `current_level` is in play and
/// `place` is stored for it (already in 1..4).
level_icon_look level_icon_look_of(int level, int current_level, int place);

/// The tournament in play: the stored current_tournament_level brought into 0 .. level_count - 1
/// (a missing or broken value is 0). `clamped` tells whether the stored value was out of range.
int map_current_level(const nlohmann::json& progress, int level_count, bool& clamped);

/// The places of the map's `icon_count` icons. championship_levels_progress in `progress` is
/// extended in place with kPlaceWithoutResult up to icon_count entries (made anew when it is
/// not a list); every place read is brought into 1..4. `clamped` tells whether any stored
/// entry was out of range or not a number.
std::vector<int> map_places(nlohmann::json& progress, int icon_count, bool& clamped);

}  // namespace br::menus
