#pragma once
// The picture sources under data/images:
//   <group>/<name>.svg           a one-frame image
//   <group>/<name>/0.svg, 1.svg  the frames of an animated image, in number order
//   <group>/images.json          optional settings per image name (see README.md)
//   page_groups.json             which images share pages (see page_groups.h)
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace atlas {

/// One image to build.
struct ImageSource {
  std::string name;                           ///< the image name, e.g. "spr_coin_menu"
  std::vector<std::filesystem::path> frames;  ///< SVG files, frame 0 first
  std::optional<double> origin_x;             ///< design pixels; centre when not given
  std::optional<double> origin_y;
  bool mask = false;     ///< keep an alpha mask for precise hit tests
  bool texture = false;  ///< a repeat-wrapped texture: a file of its own, not packed
  /// Rasterisation zoom of this image (1 or 2); empty: the build's scale. Soft, screen-wide
  /// backgrounds look the same at 1 and cost a quarter of the atlas space.
  std::optional<int> scale;
  /// A picture the game loads by path at run time ("race/village/bush_1.png"): frame 0 is
  /// written there, relative to the data folder, at design size, and not packed.
  std::string file;
  std::string folder;      ///< the group folder it was found in
  std::string page_group;  ///< packed onto pages with the images of this group only
};

/// Every image below `root`, sorted by name. Problems (a duplicate name, a bad settings file)
/// are reported on stderr and the offending entry is skipped.
std::vector<ImageSource> find_sources(const std::filesystem::path& root);

/// One line for each image name that stands in more than one group folder below `root`
/// ("spr_x: results/spr_x.svg, world/spr_x.svg"). The game loads images by name alone, so a
/// second copy is never drawn and fails the data build instead of being dropped quietly.
std::vector<std::string> duplicate_names(const std::filesystem::path& root);

}  // namespace atlas
