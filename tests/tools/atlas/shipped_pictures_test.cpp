// The shipped pictures of data/images, built through the atlas builder: each name stands in one
// folder only, their pages are valid, every page holds the pictures of one page group only, and
// each group takes no more pages and less texture memory than packing its frames in shelves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "atlas/atlas_build.h"
#include "atlas/packer.h"
#include "atlas/sources.h"
#include "platform/gfx/page_file.h"

namespace atlas {
namespace {
namespace fs = std::filesystem;

constexpr int kPad = 2;
constexpr int kSide = 2048;

struct Frame {
  int page, x, y, w, h;
};

// Width and height from a page file's header; {0, 0} when it is not a page file.
PageSize page_size(const fs::path& file) {
  PageSize size;
  if (!br::gfx::read_page_size(file.string(), size.width, size.height)) return {};
  return size;
}

// Pages and page area of the former packer: tallest first, left to right in shelves, each page
// trimmed to what it uses.
std::pair<int, long long> shelf_packing(const std::vector<Size>& sizes) {
  std::vector<Size> order = sizes;
  std::stable_sort(order.begin(), order.end(), [](const Size& a, const Size& b) {
    return a.height != b.height ? a.height > b.height : a.width > b.width;
  });
  std::vector<PageSize> pages;
  int x = 0, y = 0, shelf = 0;
  for (const Size& s : order) {
    const int w = s.width + 2 * kPad, h = s.height + 2 * kPad;
    if (pages.empty()) pages.push_back({});
    if (x + w > kSide) y += shelf, x = shelf = 0;
    if (y + h > kSide) pages.push_back({}), x = y = shelf = 0;
    x += w;
    shelf = std::max(shelf, h);
    pages.back().width = std::max(pages.back().width, x);
    pages.back().height = std::max(pages.back().height, y + h);
  }
  long long area = 0;
  for (const PageSize& p : pages) area += 1LL * p.width * p.height;
  return {static_cast<int>(pages.size()), area};
}

// The game finds a picture by its name alone: a second copy elsewhere would never be drawn.
TEST(ShippedPictures, EveryPictureNameStandsInOneGroupFolderOnly) {
  EXPECT_EQ(duplicate_names(fs::path(BR_SOURCE_DIR) / "data/images"), std::vector<std::string>{});
}

// The shipped atlas, built once for the tests of this file into a folder removed at exit.
struct ShippedAtlas {
  ShippedAtlas() {
    // Rasterised pictures are kept between runs; the first run starts from the build's cache.
    const fs::path cache = fs::path(BR_BINARY_DIR) / "atlas_test_cache";
    const fs::path build_cache = fs::path(BR_BINARY_DIR) / "atlas_cache";
    std::error_code ec;
    if (!fs::exists(cache) && fs::is_directory(build_cache))
      fs::copy(build_cache, cache, fs::copy_options::recursive, ec);
    fs::remove_all(base);
    options = {fs::path(BR_SOURCE_DIR) / "data/images", cache, base / "data/atlas", BR_RSVG_CONVERT};
    result = build_atlas(options);
    std::ifstream in(options.out / "index.json");
    index = nlohmann::json::parse(in, nullptr, false);
  }
  ~ShippedAtlas() { fs::remove_all(base); }

  const fs::path base = fs::path(::testing::TempDir()) / ("br_atlas_shipped_" + std::to_string(::getpid()));
  BuildOptions options;
  BuildResult result;
  nlohmann::json index;
};

const ShippedAtlas& shipped_atlas() {
  static const ShippedAtlas atlas;
  return atlas;
}

TEST(ShippedPictures, PackValidlyByGroupIntoLessMemoryThanShelves) {
  const ShippedAtlas& atlas = shipped_atlas();
  const BuildOptions& options = atlas.options;
  const BuildResult& result = atlas.result;
  ASSERT_TRUE(result.ok);
  const auto& index = atlas.index;
  ASSERT_TRUE(index.is_object());
  std::vector<PageSize> pages;
  long long page_area = 0;
  for (const auto& name : index["pages"]) {
    pages.push_back(page_size(options.out / name.get<std::string>()));
    EXPECT_GT(pages.back().width, 0) << name;
    EXPECT_LE(pages.back().width, kSide) << name;
    EXPECT_LE(pages.back().height, kSide) << name;
    page_area += 1LL * pages.back().width * pages.back().height;
  }
  std::map<std::string, std::string> group_of;
  for (const auto& source : find_sources(options.source)) group_of[source.name] = source.page_group;
  const auto& page_groups = index["page_groups"];
  ASSERT_EQ(page_groups.size(), pages.size());
  std::vector<Frame> frames;
  std::map<std::string, std::vector<Size>> sizes;  // by group
  std::map<std::string, long long> frame_area;
  for (const auto& [name, image] : index["images"].items())
    for (const auto& f : image["frames"]) {
      frames.push_back({f["page"], f["x"], f["y"], f["w"], f["h"]});
      const std::string& group = group_of[name];
      sizes[group].push_back({frames.back().w, frames.back().h});
      frame_area[group] += 1LL * (frames.back().w + 2 * kPad) * (frames.back().h + 2 * kPad);
      ASSERT_TRUE(frames.back().page >= 0 && frames.back().page < static_cast<int>(pages.size())) << name;
      EXPECT_EQ(page_groups[static_cast<std::size_t>(frames.back().page)], group)
          << name << " is on another group's page";
    }
  ASSERT_FALSE(frames.empty());

  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Frame& a = frames[i];
    ASSERT_TRUE(a.page >= 0 && a.page < static_cast<int>(pages.size())) << i;
    const PageSize& page = pages[static_cast<std::size_t>(a.page)];
    EXPECT_TRUE(a.x >= kPad && a.y >= kPad && a.x + a.w + kPad <= page.width && a.y + a.h + kPad <= page.height)
        << "frame " << i << " with its gutter leaves page " << a.page;
    for (std::size_t j = i + 1; j < frames.size(); ++j) {
      const Frame& b = frames[j];
      EXPECT_FALSE(a.page == b.page && a.x - kPad < b.x + b.w + kPad && b.x - kPad < a.x + a.w + kPad &&
                   a.y - kPad < b.y + b.h + kPad && b.y - kPad < a.y + a.h + kPad)
          << "gutters of frames " << i << " and " << j << " overlap";
    }
  }

  const long long full_page = 1LL * kSide * kSide;
  int shelf_pages = 0, most_pages = 0;
  long long shelf_area = 0;
  for (const auto& [group, group_sizes] : sizes) {
    const auto [group_shelf_pages, group_shelf_area] = shelf_packing(group_sizes);
    shelf_pages += group_shelf_pages;
    shelf_area += group_shelf_area;
    most_pages += static_cast<int>((frame_area[group] + full_page - 1) / full_page) + 1;
  }
  EXPECT_LE(result.pages, shelf_pages);
  EXPECT_LT(page_area, shelf_area) << "texture bytes: " << page_area * 4 << " against " << shelf_area * 4;
  EXPECT_LE(result.pages, most_pages) << "at most one page per group over the group's frames' area";
}

// A background layer stands in the open sky: anything of it touching its picture's top edge (a
// windmill's sails, a roof, a tree on a crest) has been cut off flat there.
TEST(ShippedPictures, NoBackgroundLayerIsCutOffAtItsTop) {
  const ShippedAtlas& atlas = shipped_atlas();
  ASSERT_TRUE(atlas.result.ok);
  const auto& index = atlas.index;
  ASSERT_TRUE(index.is_object());
  std::map<int, br::gfx::Pixels> pages;
  int layers = 0;
  for (const auto& [name, image] : index["images"].items()) {
    if (name.find("paralax") == std::string::npos && name.find("parallax") == std::string::npos) continue;
    ++layers;
    const auto& f = image["frames"][0];
    const int page = f["page"], x0 = f["x"], y0 = f["y"], w = f["w"];
    if (!pages.contains(page)) {
      auto pixels = br::gfx::read_page((atlas.options.out / index["pages"][page].get<std::string>()).string());
      ASSERT_TRUE(pixels) << name;
      pages.emplace(page, std::move(*pixels));
    }
    const br::gfx::Pixels& p = pages.at(page);
    int cut = 0;
    for (int x = x0; x < x0 + w; ++x) {
      const std::size_t alpha = (static_cast<std::size_t>(y0) * p.width + x) * 4 + 3;
      if (p.rgba.at(alpha) >= 128) ++cut;
    }
    EXPECT_EQ(cut, 0) << name << ": " << cut << " pixels of its top row are drawn";
  }
  EXPECT_GT(layers, 20) << "the layers of three locations";
}

}  // namespace
}  // namespace atlas
