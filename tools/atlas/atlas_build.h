#pragma once
// Builds the atlas folder from the picture sources: pages "page_<n>.png", repeat-wrapped
// textures under "textures/", and "index.json" describing every image (see README.md).
#include <filesystem>

namespace atlas {

struct BuildOptions {
  std::filesystem::path source;  ///< data/images
  std::filesystem::path cache;   ///< folder for rasterised SVGs, kept between builds
  std::filesystem::path out;     ///< the atlas folder to write
  std::filesystem::path rsvg;    ///< the rsvg-convert executable
  int scale = 2;                 ///< page pixels per design pixel
  int max_page_side = 2048;      ///< page width and height limit, at most 4096
  int padding = 2;               ///< free pixels around every frame, filled by edge extrusion
};

struct BuildResult {
  bool ok = false;     ///< false when an SVG failed or an output could not be written
  int rasterised = 0;  ///< SVGs rasterised by this run
  int reused = 0;      ///< SVGs taken from the cache unchanged
  int images = 0;      ///< images in the index (textures included)
  int pages = 0;
};

/// Rasterises what changed, packs every image and writes the atlas folder.
BuildResult build_atlas(const BuildOptions& options);

}  // namespace atlas
