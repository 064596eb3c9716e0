#pragma once
// Rasterises SVG files at a zoom with rsvg-convert into a cache folder, once per content: an
// SVG whose bytes did not change since its last rasterisation is not rasterised again.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace atlas {

class RasterCache {
 public:
  /// `rsvg` is the rsvg-convert executable; `folder` holds the PNGs and "manifest.json".
  RasterCache(std::filesystem::path rsvg, std::filesystem::path folder, int scale);

  /// The PNG of `svg` at the cache's scale, or at `scale` when given; nothing when
  /// rsvg-convert fails (reported on stderr).
  std::optional<std::filesystem::path> png_for(const std::filesystem::path& svg, std::optional<int> scale = {});

  /// Writes the manifest so the next run can reuse this run's PNGs.
  void save_manifest() const;

  int rasterised() const { return rasterised_; }  ///< SVGs rasterised by this run
  int reused() const { return reused_; }          ///< SVGs whose cached PNG was still good

 private:
  std::filesystem::path rsvg_;
  std::filesystem::path folder_;
  int scale_;
  std::map<std::string, std::string> hashes_;  // PNG file name -> hash of the SVG bytes (and scale)
  int rasterised_ = 0;
  int reused_ = 0;
};

}  // namespace atlas
