#pragma once
// The picture, animation and sound names the game's code asks for: every matching string
// literal of src/, plus the names the code builds at run time from a stem and an index.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/source_literals.h"

namespace br::datatest {

/// Where a required name comes from (a source file, or "built at run time").
using NameSources = std::map<std::string, std::string>;

/// The names the code needs, by the kind of data that must provide them.
struct GameNames {
  NameSources images;     ///< atlas images or repeat-wrapped textures
  NameSources skeletons;  ///< skeleton files (skeletons/<name>.json)
  NameSources sounds;     ///< sound files (sounds/<name>.ogg)
};

/// Sorts `literals` into the kinds above. A literal that is only a stem ("spr_car_race_")
/// or a known non-picture key is skipped; the run-time names are always added.
GameNames classify_names(const std::vector<SourceLiteral>& literals);

/// classify_names over every literal of src/.
GameNames names_the_game_uses();

/// The seven drivers, as their skeleton names spell them.
const std::vector<std::string>& driver_names();

/// The chest's animation, played by the prize-chest window ("open", then "idle_open").
inline constexpr std::string_view kChestSkeleton = "spr_chest_anim";

}  // namespace br::datatest
