// The race background layers stand side by side in copies, so their left and right edges must
// carry no outline: a dark stroke down a layer's side shows as a seam where two copies meet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "data/built_data.h"
#include "platform/gfx/page_file.h"

namespace br::datatest {
namespace {

// The outline colour of the pictures, and how close a pixel must be to count as outline.
constexpr int kOutlineR = 31, kOutlineG = 36, kOutlineB = 64;
constexpr int kOutlineDistance = 60;
// The skyline's own stroke crosses each edge once: a few pixels of outline at most.
constexpr int kMostOutlinePixelsPerEdge = 8;

bool is_background_layer(const std::string& name) {
  return name.find("paralax") != std::string::npos || name.find("parallax") != std::string::npos;
}

TEST(ParallaxEdges, BackgroundLayersHaveNoOutlineDownTheirSides) {
  const AtlasIndex index = load_atlas_index();
  ASSERT_FALSE(index.pages.empty());
  std::map<int, gfx::Pixels> pages;
  int layers = 0;
  for (const auto& [name, image] : index.json["images"].items()) {
    if (!is_background_layer(name)) continue;
    const auto& frame = image["frames"][0];
    const int page = frame.value("page", -1);
    ASSERT_TRUE(page >= 0 && page < static_cast<int>(index.pages.size())) << name;
    if (!pages.contains(page)) {
      auto pixels = gfx::read_picture((data_folder() / "atlas" / index.pages[static_cast<std::size_t>(page)]).string());
      ASSERT_TRUE(pixels) << index.pages[static_cast<std::size_t>(page)];
      pages[page] = std::move(*pixels);
    }
    const gfx::Pixels& p = pages[page];
    const int x = frame.value("x", 0), y = frame.value("y", 0), w = frame.value("w", 0), h = frame.value("h", 0);
    ASSERT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= p.width && y + h <= p.height) << name;
    ++layers;
    for (const int column : {x, x + w - 1}) {
      int outline = 0;
      for (int row = y; row < y + h; ++row) {
        const std::uint8_t* c = &p.rgba[(static_cast<std::size_t>(row) * p.width + column) * 4];
        const int distance = std::abs(c[0] - kOutlineR) + std::abs(c[1] - kOutlineG) + std::abs(c[2] - kOutlineB);
        outline += c[3] > 128 && distance < kOutlineDistance;
      }
      EXPECT_LE(outline, kMostOutlinePixelsPerEdge)
          << name << (column == x ? ": left" : ": right") << " edge is outlined over " << outline << " px";
    }
  }
  EXPECT_GE(layers, 20) << "the background layers of the three locations";
}

}  // namespace
}  // namespace br::datatest
