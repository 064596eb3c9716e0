#pragma once
// The road texture table: what a road's texture name decides (grass colour for the road
// shader, physics height, friction, orientation, start and end strips), and the size of every
// road picture. The track builder and the game read the same table, so a prebuilt road and a
// rebuilt one agree.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "race/track/picture_size.h"

namespace br::race {

/// One row of the table.
struct RoadTexture {
  /// Grass colour, 0..255 per channel.
  double grass_r = 0, grass_g = 0, grass_b = 0;
  /// Physics height that replaces the entry's, when the row fixes one.
  std::optional<double> phy_height;
  /// Friction of the road's chain.
  double friction = 3;
  /// True for ceilings: the chain's end walls rise instead of dropping.
  bool upside_down = false;
  /// Pictures of the start and end strips (empty for roads without them).
  std::string start_strip, end_strip;
};

/// The row of a texture name (the last row for any other name).
RoadTexture road_texture(std::string_view name);

/// True for the four roads with start and end strips.
bool is_complex_road(std::string_view name);

/// A road picture and its size.
struct RoadPicture {
  std::string_view name;
  PictureSize size;
};

/// Every road, cave and end-piece picture the road code draws, with its size: the one size
/// table of the game and the track builder (a test checks it against the built pictures).
std::span<const RoadPicture> road_pictures();

/// Size used for a name missing from the table: a repeating road texture's.
inline constexpr PictureSize kDefaultRoadPicture{256, 192};

/// The size road strips are built with: strip height is the picture's height, u repeats once
/// per picture width.
PictureSize road_picture_size(std::string_view name);

}  // namespace br::race
