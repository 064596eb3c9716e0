#include "atlas/packer.h"

#include <gtest/gtest.h>

#include <random>

namespace atlas {
namespace {

bool overlap(const Placement& a, const Size& sa, const Placement& b, const Size& sb, int pad) {
  if (a.page != b.page) return false;
  return a.x - pad < b.x + sb.width + pad && b.x - pad < a.x + sa.width + pad && a.y - pad < b.y + sb.height + pad &&
         b.y - pad < a.y + sa.height + pad;
}

TEST(Packer, PaddedFramesNeverOverlapAndStayInsideTheirPage) {
  const struct {
    const char* name;
    int count, min_side, max_rect, max_side;
    unsigned seed;
  } cases[] = {
      {"many small", 400, 4, 60, 512, 1},
      {"mixed", 120, 10, 700, 2048, 2},
      {"near page size", 12, 900, 2040, 2048, 3},
      {"largest pages", 60, 100, 1500, 4096, 4},
  };
  const int pad = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::mt19937 random(c.seed);
    std::uniform_int_distribution<int> side(c.min_side, c.max_rect);
    std::vector<Size> sizes;
    for (int i = 0; i < c.count; ++i) sizes.push_back({side(random), side(random)});
    const Packing p = pack(sizes, c.max_side, pad);
    ASSERT_EQ(p.placements.size(), sizes.size());
    for (const auto& page : p.pages) {
      EXPECT_LE(page.width, c.max_side);
      EXPECT_LE(page.height, c.max_side);
    }
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      const auto& a = p.placements[i];
      ASSERT_GE(a.page, 0);
      ASSERT_LT(a.page, static_cast<int>(p.pages.size()));
      const auto& page = p.pages[static_cast<std::size_t>(a.page)];
      EXPECT_GE(a.x - pad, 0);
      EXPECT_GE(a.y - pad, 0);
      EXPECT_LE(a.x + sizes[i].width + pad, page.width);
      EXPECT_LE(a.y + sizes[i].height + pad, page.height);
      for (std::size_t j = i + 1; j < sizes.size(); ++j)
        ASSERT_FALSE(overlap(a, sizes[i], p.placements[j], sizes[j], pad)) << i << " and " << j;
    }
  }
}

TEST(Packer, RectangleLargerThanAPageIsNotPlaced) {
  const Packing p = pack({{100, 100}, {4093, 10}, {10, 0}}, 4096, 2);
  EXPECT_EQ(p.placements[0].page, 0);
  EXPECT_EQ(p.placements[1].page, -1);
  EXPECT_EQ(p.placements[2].page, -1);
  EXPECT_EQ(p.pages.size(), 1u);
}

TEST(Packer, FullPageStartsANewOne) {
  const Packing p = pack(std::vector<Size>(9, {60, 60}), 128, 2);  // 64-pixel cells: four to a page
  ASSERT_EQ(p.pages.size(), 3u);
  EXPECT_EQ(p.placements[3].page, 0);
  EXPECT_EQ(p.placements[4].page, 1);
  EXPECT_EQ(p.placements[8].page, 2);
}

}  // namespace
}  // namespace atlas
