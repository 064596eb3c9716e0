/*
 * Checks the fill arithmetic without a GL context: first the area of a single triangle clipped to
 * the drawable, then how such areas add up by label over frames and come out as screens per frame
 * in the report.
 */
#include "platform/gfx/fill_stats.h"

#include <gtest/gtest.h>

namespace br::gfx {
namespace {

TEST(TrianglePixels, CountsTheAreaInsideTheDrawableOnly) {
  struct Case {
    const char* what;
    Point a, b, c;
    double pixels;
  };
  // The left-hand case has an area of 200, but its long side runs along x + y = 10, so only a 10
  // by 10 corner worth 50 lies at x >= 0. Reversed corner order must still give a positive area.
  for (const Case& c :
       {Case{"inside", {0, 0}, {10, 0}, {0, 10}, 50}, Case{"turned the other way", {0, 0}, {0, 10}, {10, 0}, 50},
        Case{"half outside on the left", {-10, 0}, {10, 0}, {-10, 20}, 50},
        Case{"over the whole drawable", {-1000, -1000}, {3000, -1000}, {-1000, 3000}, 100 * 50},
        Case{"wholly outside", {200, 0}, {300, 0}, {200, 10}, 0}, Case{"flat", {0, 0}, {5, 5}, {10, 10}, 0}}) {
    EXPECT_NEAR(triangle_pixels(c.a, c.b, c.c, 100, 50), c.pixels, 1e-9) << c.what;
  }
}

TEST(FillStats, SumsPixelsByLabelIntoScreensPerFrame) {
  FillStats s;
  EXPECT_EQ(s.report("t: ", 3), "t: fill not counted\n");
  for (int frame = 0; frame < 2; ++frame) {
    s.begin_frame(1000);
    s.add("spr_sky", 1000, false);
    s.add("spr_hill", 500, true);
    s.add("shapes", 100, true);
    s.add("spr_coin", 0, true);  // nothing covered: no entry
  }
  EXPECT_EQ(s.frames(), 2);
  // Two frames of 1000 + 500 + 100 pixels over two drawables of 1000 give 3200 / 2000 = 1.6. The
  // blended figure is a plain total over both frames, 2 × 600 = 1200.
  EXPECT_DOUBLE_EQ(s.overdraw(), 1.6);
  EXPECT_DOUBLE_EQ(s.blended(), 1200);
  const auto entries = s.by_pixels();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].label, "spr_sky");
  EXPECT_EQ(entries[2].label, "shapes");
  // A limit of 2 names the two largest labels and folds the third into "the rest": 200 / 2000 =
  // 0.10.
  const std::string report = s.report("t: ", 2);
  for (const char* part : {"t: fill 1.60 screens per frame (overdraw), 0.60 blended", "spr_sky 1.00 (0.00 blended)",
                           "spr_hill 0.50 (0.50 blended)", "the rest 0.10 (0.10 blended)"}) {
    EXPECT_NE(report.find(part), std::string::npos) << part << "\n" << report;
  }
}

}  // namespace
}  // namespace br::gfx
