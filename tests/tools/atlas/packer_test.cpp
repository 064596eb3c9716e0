/*
 * Checks the rectangle packer through rules that must hold for whatever layout it picks: gutters
 * stay inside the page and clear of each other, page sides stay within the limit, and equal input
 * gives equal output. Seeded random sets cover the general case, and small hand-made sets pin down
 * page counts, shrinking of the last page and rectangles that cannot be placed. The grouped
 * variant is checked against the same rules and against packing one group alone.
 */
#include "atlas/packer.h"

#include <gtest/gtest.h>

#include <random>

namespace atlas {
namespace {

// Grows both rectangles by the gutter and tests for a shared area. The comparisons are strict, so
// gutters may touch: with pad 2, 60-pixel frames at x 2 and x 66 meet at 64 and do not overlap.
bool overlap(const Placement& a, const Size& sa, const Placement& b, const Size& sb, int pad) {
  if (a.page != b.page) return false;
  return a.x - pad < b.x + sb.width + pad && b.x - pad < a.x + sa.width + pad && a.y - pad < b.y + sb.height + pad &&
         b.y - pad < a.y + sa.height + pad;
}

// The counts are compared first, so the loops below can index both packings with the same i.
bool same(const Packing& a, const Packing& b) {
  if (a.pages.size() != b.pages.size() || a.placements.size() != b.placements.size()) return false;
  for (std::size_t i = 0; i < a.pages.size(); ++i)
    if (a.pages[i].width != b.pages[i].width || a.pages[i].height != b.pages[i].height) return false;
  for (std::size_t i = 0; i < a.placements.size(); ++i)
    if (a.placements[i].page != b.placements[i].page || a.placements[i].x != b.placements[i].x ||
        a.placements[i].y != b.placements[i].y)
      return false;
  return true;
}

// Every placed rectangle with its gutter lies inside its page and clear of every other
// rectangle's gutter; pages keep to `max_side`.
void expect_valid(const std::vector<Size>& sizes, const Packing& p, int max_side, int pad) {
  // A failed ASSERT only leaves this helper, not the calling test, but it does stop the indexing
  // below from running past the placements.
  ASSERT_EQ(p.placements.size(), sizes.size());
  for (const auto& page : p.pages) {
    EXPECT_LE(page.width, max_side);
    EXPECT_LE(page.height, max_side);
  }
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const auto& a = p.placements[i];
    // An unplaced rectangle has page -1 and fails here, so this helper suits only sets in which
    // each rectangle fits a page.
    ASSERT_GE(a.page, 0) << i;
    ASSERT_LT(a.page, static_cast<int>(p.pages.size()));
    const auto& page = p.pages[static_cast<std::size_t>(a.page)];
    EXPECT_GE(a.x - pad, 0) << i;
    EXPECT_GE(a.y - pad, 0) << i;
    EXPECT_LE(a.x + sizes[i].width + pad, page.width) << i;
    EXPECT_LE(a.y + sizes[i].height + pad, page.height) << i;
    // Starting at i + 1 checks each pair once and never a rectangle against itself.
    for (std::size_t j = i + 1; j < sizes.size(); ++j)
      ASSERT_FALSE(overlap(a, sizes[i], p.placements[j], sizes[j], pad)) << i << " and " << j;
  }
}

TEST(Packer, SeededRandomSetsPackValidlyDeterministicallyAndTightly) {
  const struct {
    const char* name;
    int count, min_w, max_w, min_h, max_h, max_side, pad;
    unsigned seed;
    int extra_pages;  // pages allowed beyond the frame area's lower bound
  } cases[] = {
      {"many small", 400, 4, 60, 4, 60, 512, 2, 1, 1},
      {"mixed", 120, 10, 700, 10, 700, 2048, 2, 2, 1},
      {"near page size", 12, 900, 2040, 900, 2040, 2048, 2, 3, 9},
      {"largest pages", 60, 100, 1500, 100, 1500, 4096, 2, 4, 1},
      {"wide strips", 150, 200, 1000, 4, 40, 1024, 2, 5, 1},
      {"tall strips", 150, 4, 40, 200, 1000, 1024, 2, 6, 1},
      {"single pixels", 300, 1, 1, 1, 1, 64, 2, 7, 1},
      {"no gutter", 200, 1, 90, 1, 90, 256, 0, 8, 1},
      {"wide gutter", 100, 8, 120, 8, 120, 512, 6, 9, 1},
      {"page side not a power of two", 100, 10, 300, 10, 300, 1000, 2, 10, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fixed seed per case makes a failure repeatable. The checks are bounds and not exact
    // positions, so they do not depend on which sizes the distribution produces.
    std::mt19937 random(c.seed);
    std::uniform_int_distribution<int> width(c.min_w, c.max_w), height(c.min_h, c.max_h);
    std::vector<Size> sizes;
    long long area = 0;
    for (int i = 0; i < c.count; ++i) {
      sizes.push_back({width(random), height(random)});
      // Each frame is counted with its gutter on both sides, because that is the room it takes up;
      // 1LL makes the product 64-bit.
      area += 1LL * (sizes.back().width + 2 * c.pad) * (sizes.back().height + 2 * c.pad);
    }
    const Packing p = pack(sizes, c.max_side, c.pad);
    expect_valid(sizes, p, c.max_side, c.pad);
    EXPECT_TRUE(same(p, pack(sizes, c.max_side, c.pad))) << "the same input gives the same packing";
    const long long page_area = 1LL * c.max_side * c.max_side;
    // The division rounds up to the fewest pages the area allows. For "single pixels", 300 cells
    // of 5 × 5 take 7500 pixels, a 64 × 64 page has 4096, so the bound is 2 plus 1 extra.
    EXPECT_LE(static_cast<long long>(p.pages.size()), (area + page_area - 1) / page_area + c.extra_pages);
  }
}

TEST(Packer, FillsTheSpaceBesideATallFrame) {
  // A shelf as tall as the page leaves no room under the square beside the tall frame.
  const std::vector<Size> sizes = {{60, 124}, {60, 60}, {60, 60}};
  // With gutters the cells are 64 × 128 and twice 64 × 64, which fill a 128 × 128 page exactly.
  const Packing p = pack(sizes, 128, 2);
  expect_valid(sizes, p, 128, 2);
  EXPECT_EQ(p.pages.size(), 1u);
}

TEST(Packer, RectanglesThatFitNoPageAreNotPlaced) {
  const struct {
    const char* name;
    Size size;
    int max_side;
  } cases[] = {
      {"wider than the page with its gutter", {4093, 10}, 4096},
      {"taller than the page with its gutter", {10, 125}, 128},
      {"no width", {0, 10}, 128},
      {"no height", {10, 0}, 128},
      {"beyond the largest page side", {5000, 10}, 8192},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The 100 × 100 companion comes first and must still be placed, so one impossible rectangle
    // does not spoil the rest. The gutter decides the close cases: 4093 + 4 = 4097 is over 4096,
    // and 125 + 4 = 129 is over 128.
    const Packing p = pack({{100, 100}, c.size}, c.max_side, 2);
    EXPECT_EQ(p.placements[0].page, 0);
    EXPECT_EQ(p.placements[1].page, -1);
    EXPECT_EQ(p.pages.size(), 1u);
  }
}

TEST(Packer, PagesNeverExceedTheLargestPageSide) {
  // The requested side of 8192 is above kMaxPageSide, which takes precedence.
  const Packing p = pack(std::vector<Size>(40, {1000, 1000}), 8192, 2);
  ASSERT_FALSE(p.pages.empty());
  for (const auto& page : p.pages) {
    EXPECT_LE(page.width, kMaxPageSide);
    EXPECT_LE(page.height, kMaxPageSide);
  }
  EXPECT_EQ(p.pages.size(), 3u) << "sixteen 1004-pixel cells to a 4096 page";
}

TEST(Packer, FullPageStartsANewOne) {
  const Packing p = pack(std::vector<Size>(9, {60, 60}), 128, 2);  // 64-pixel cells: four to a page
  ASSERT_EQ(p.pages.size(), 3u);
  // Nine equal cells split 4, 4 and 1, and equal sizes keep their input order, so indexes 3 and 4
  // lie on either side of the first page break.
  EXPECT_EQ(p.placements[3].page, 0);
  EXPECT_EQ(p.placements[4].page, 1);
  EXPECT_EQ(p.placements[8].page, 2);
}

TEST(Packer, LastPageShrinksToTheSmallestPowerOfTwoPageThatHoldsIt) {
  const struct {
    const char* name;
    std::vector<Size> sizes;
    int max_side;
    int max_w, max_h;  // a power-of-two page of the least area that holds the last page's frames
  } cases[] = {
      {"one small frame", {{100, 100}}, 2048, 128, 128},
      {"the fifth cell after a full page", std::vector<Size>(5, {60, 60}), 128, 64, 64},
      {"a wide and a tall strip", {{1000, 10}, {10, 1000}}, 2048, 1024, 1024},
      {"eight squares", std::vector<Size>(8, {28, 28}), 2048, 128, 64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Packing p = pack(c.sizes, c.max_side, 2);
    expect_valid(c.sizes, p, c.max_side, 2);
    ASSERT_FALSE(p.pages.empty());
    // Only the area is compared, so 64 × 128 is as good as 128 × 64. Eight 28-pixel squares take
    // 32 × 32 cells with gutters, 8192 pixels in all, which is exactly that page.
    EXPECT_LE(1LL * p.pages.back().width * p.pages.back().height, 1LL * c.max_w * c.max_h);
  }
}

TEST(Packer, NothingToPackGivesNoPages) {
  EXPECT_TRUE(pack({}, 2048, 2).pages.empty());
  const Packing p = pack({{0, 0}}, 2048, 2);
  EXPECT_TRUE(p.pages.empty());
  // A rectangle that cannot be placed still has its entry, so placements keep matching the input
  // by index.
  EXPECT_EQ(p.placements[0].page, -1);
}

TEST(Packer, GroupsGetPagesOfTheirOwnInNameOrder) {
  // Four 60-pixel cells fill a 128 page: "b" needs one page and a bit, "a" less than one.
  const std::vector<Size> sizes(8, {60, 60});
  const std::vector<std::string> groups = {"b", "a", "b", "b", "b", "b", "a", "a"};
  // groups runs parallel to sizes. "a" has three cells and takes page 0; "b" has five and takes
  // pages 1 and 2, although page 0 has a free cell.
  const GroupedPacking g = pack_grouped(sizes, groups, 128, 2);
  expect_valid(sizes, g.packing, 128, 2);
  EXPECT_EQ(g.page_groups, (std::vector<std::string>{"a", "b", "b"}));
  for (std::size_t i = 0; i < sizes.size(); ++i)
    EXPECT_EQ(g.page_groups[static_cast<std::size_t>(g.packing.placements[i].page)], groups[i]) << i;
  // Each group's pages hold what the group alone would: the same packing, numbered on.
  const Packing alone = pack(std::vector<Size>(5, {60, 60}), 128, 2);
  ASSERT_EQ(alone.pages.size(), 2u);
  // Group "b" starts at page 1, so its page n matches page n - 1 of the group packed alone.
  EXPECT_EQ(g.packing.pages[1].width, alone.pages[0].width);
  EXPECT_EQ(g.packing.pages[2].width, alone.pages[1].width);
  EXPECT_EQ(g.packing.pages[2].height, alone.pages[1].height);
}

TEST(Packer, AGroupsRectangleThatFitsNoPageIsLeftOutAlone) {
  const GroupedPacking g = pack_grouped({{100, 100}, {500, 10}, {50, 50}}, {"x", "x", "y"}, 128, 2);
  EXPECT_EQ(g.packing.placements[1].page, -1);
  EXPECT_EQ(g.packing.placements[0].page, 0);
  // "y" gets page 1 although it would fit on a page of "x" by area, because groups do not share
  // pages.
  EXPECT_EQ(g.packing.placements[2].page, 1);
  EXPECT_EQ(g.page_groups, (std::vector<std::string>{"x", "y"}));
}

}  // namespace
}  // namespace atlas
