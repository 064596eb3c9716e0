// The CPU outline against a plain per-pixel reading of the outline shader's rule, and the
// finished picture's colours, growth and bad input.
#include "platform/text/outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace br::text {
namespace {

// A picture with soft-edged blobs and thin strokes, the way rasterised letters look.
Picture blobs(int width, int height, unsigned seed) {
  // A fixed seed repeats the same picture on each run with the same library, so a failing pixel
  // can be looked at again.
  std::mt19937 random(seed);
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height, 0);
  std::uniform_real_distribution<double> along(0, 1);
  for (int n = 0; n < 6; ++n) {
    const double cx = along(random) * width, cy = along(random) * height, r = 1 + along(random) * 5;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const double d = std::hypot(x - cx, y - cy);
        // Coverage falls from full to none over one pixel around the radius. With r = 3, a
        // distance of 2.5 gives 255, 3 gives 127 and 3.5 gives 0.
        const double a = std::clamp(r + 0.5 - d, 0.0, 1.0) * 255;
        auto& c = coverage[static_cast<std::size_t>(y) * width + x];
        // Where blobs overlap the stronger coverage stays, so a later soft edge cannot cut into
        // earlier ink.
        c = std::max<std::uint8_t>(c, static_cast<std::uint8_t>(a));
      }
    }
  }
  // A stroke one pixel wide of faint ink, below most tolerances.
  for (int x = 0; x < width; ++x) coverage[static_cast<std::size_t>(height / 2) * width + x] = 40;
  return picture_from_coverage(width, height, coverage);
}

// The shader's rule read pixel by pixel, with no shortcuts.
std::vector<float> reference(const Picture& p, int pad, double thickness, double roundness, double tolerance) {
  const int w = p.width + 2 * pad, h = p.height + 2 * pad;
  // Keeps the division below from being by zero. At this floor even an alpha of 1 counts as solid,
  // since 1 / 255 is about 0.004.
  const double tol = std::max(tolerance, 0.001);
  auto solid = [&](int x, int y) {
    // Callers pass positions in the padded output. Taking the pad off gives the source pixel, and
    // whatever falls outside the source counts as empty.
    x -= pad, y -= pad;
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return 0.0;
    // Ink at or above the tolerance is fully solid and fainter ink counts in proportion: the
    // stroke of 40 at tolerance 0.3 gives 40 / 255 / 0.3, about 0.52.
    return std::clamp(p.alpha(x, y) / 255.0 / tol, 0.0, 1.0);
  };
  // Rounding up is enough. At thickness 2.8 the radius is 3, and a pixel 4 away would weigh 2.8 +
  // 0.5 - 4, which is below zero.
  const int radius = std::min(static_cast<int>(std::ceil(thickness)), kMaxOutlineRadius);
  std::vector<float> out(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Starting from the pixel itself keeps the ink whole without a line: at thickness 0 the
      // centre's weight in the loop is only 0.5.
      double best = solid(x, y);
      for (int j = -radius; j <= radius; ++j) {
        for (int i = -radius; i <= radius; ++i) {
          const double square = std::max(std::abs(i), std::abs(j));
          // Roundness blends two distances: 0 takes the larger of the two offsets, which gives
          // square corners, and 1 the straight distance. For the offset (3, 3) at roundness 0.5
          // that is halfway between 3 and 4.24, or 3.62, and thickness 3.5 then gives a weight of
          // 0.38.
          const double d = square + (std::hypot(i, j) - square) * roundness;
          const double weight = std::clamp(thickness + 0.5 - d, 0.0, 1.0);
          best = std::max(best, weight * solid(x + i, y + j));
        }
      }
      out[static_cast<std::size_t>(y) * w + x] = static_cast<float>(best);
    }
  }
  return out;
}

struct LineCase {
  double thickness, roundness, tolerance;
};

std::string line_case_name(const ::testing::TestParamInfo<LineCase>& info) {
  // Test names may hold only letters, digits and underscores, so 2.8 is written as 28. Cases that
  // agree in all three values to a tenth would get the same name, which the test library refuses.
  auto tenths = [](double v) { return std::to_string(static_cast<int>(std::lround(v * 10))); };
  return "thickness_" + tenths(info.param.thickness) + "_round_" + tenths(info.param.roundness) + "_tolerance_" +
         tenths(info.param.tolerance);
}

class OutlineLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(OutlineLines, MatchTheShaderRuleOnEveryPixel) {
  const LineCase c = GetParam();
  const Picture picture = blobs(37, 23, 11);
  // Padding by the thickness rounded up leaves room for the line's full reach on each side. Both
  // functions must get the same pad, or their pixels would not line up.
  const int pad = static_cast<int>(std::ceil(c.thickness));
  const std::vector<float> got = outline_coverage(picture, pad, c.thickness, c.roundness, c.tolerance);
  const std::vector<float> want = reference(picture, pad, c.thickness, c.roundness, c.tolerance);
  ASSERT_EQ(got.size(), want.size());
  int worst = -1;
  float worst_diff = 0;
  // Collects the largest difference and reports it once, so a wrong rule does not print a failure
  // for each pixel.
  for (std::size_t i = 0; i < got.size(); ++i) {
    const float diff = std::abs(got[i] - want[i]);
    if (diff > worst_diff) worst_diff = diff, worst = static_cast<int>(i);
  }
  EXPECT_LT(worst_diff, 1e-5f) << "at pixel " << worst;
}

INSTANTIATE_TEST_SUITE_P(Cases, OutlineLines,
                         ::testing::Values(LineCase{0, 1, 0.3}, LineCase{0.7, 1, 0.3}, LineCase{2.8, 1, 0.3},
                                           LineCase{2.8, 0, 0.3}, LineCase{3.5, 0.5, 0}, LineCase{4.2, 1, 1},
                                           LineCase{5.6, 1, 0.3}),
                         line_case_name);

TEST(OutlinedPicture, PutsTheTextColourOverTheLineAndGrowsByTheReach) {
  // A solid square of 6 × 6 in a 10 × 10 picture.
  std::vector<std::uint8_t> coverage(100, 0);
  for (int y = 2; y < 8; ++y) {
    for (int x = 2; x < 8; ++x) coverage[static_cast<std::size_t>(y) * 10 + x] = 255;
  }
  OutlineStyle style;
  style.thickness = 2.8;
  style.tolerance = 0.3;
  style.line = {31, 36, 64, 255};
  style.line_alpha = 0.5;
  style.text = {255, 200, 0, 255};
  const OutlinedPicture out = outline_picture(picture_from_coverage(10, 10, coverage), style);
  // The reach of 2.8 rounds up to 3 on each side, which makes 10 + 2 × 3 = 16 pixels. Source pixel
  // (x, y) therefore lies at (x + 3, y + 3) in the result.
  EXPECT_EQ(out.pad, 3);
  ASSERT_EQ(out.width, 16);
  ASSERT_EQ(out.height, 16);
  auto px = [&](int x, int y) { return &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4]; };
  // Inside the ink: the text colour, opaque.
  const std::uint8_t* inside = px(8, 8);
  EXPECT_EQ(inside[0], 255);
  EXPECT_EQ(inside[1], 200);
  EXPECT_EQ(inside[2], 0);
  EXPECT_EQ(inside[3], 255);
  // Two pixels left of the ink: the line at half opacity, its colour times its alpha.
  const std::uint8_t* line = px(3, 8);
  // This pixel is (0, 5) in the source, two left of the first ink column. Its weight, 2.8 + 0.5 -
  // 2 = 1.3, is clamped to 1, so line_alpha alone decides how strong the line is.
  EXPECT_NEAR(line[0], 31 * 0.5, 1);
  EXPECT_NEAR(line[1], 36 * 0.5, 1);
  EXPECT_NEAR(line[2], 64 * 0.5, 1);
  EXPECT_NEAR(line[3], 255 * 0.5, 1);
  // Beyond the line's reach (4 pixels off the ink's corner): nothing.
  EXPECT_EQ(px(0, 0)[3], 0);
}

TEST(OutlinedPicture, WithoutALineIsTheTintedTextAlone) {
  std::vector<std::uint8_t> coverage = {0, 128, 255, 0};
  OutlineStyle style;
  style.thickness = 0;
  style.text = {10, 20, 30, 255};
  style.text_alpha = 0.5;
  const OutlinedPicture out = outline_picture(picture_from_coverage(2, 2, coverage), style);
  EXPECT_EQ(out.pad, 0);
  ASSERT_EQ(out.rgba.size(), 16u);
  EXPECT_EQ(out.rgba[3], 0);
  // 128 × 0.5 is 64. The full pixel below gets alpha 128, and its red is 10 × 0.5 = 5, because
  // colours are stored already multiplied by alpha.
  EXPECT_NEAR(out.rgba[4 * 1 + 3], 64, 1);
  EXPECT_NEAR(out.rgba[4 * 2 + 0], 5, 1);
  EXPECT_NEAR(out.rgba[4 * 2 + 3], 128, 1);
}

TEST(OutlinedPicture, BadPicturesAndThicknessesGiveATransparentPictureOfTheirReach) {
  Picture torn;
  torn.width = 20;
  torn.height = 10;
  torn.rgba.resize(12);  // far fewer bytes than the size says
  OutlineStyle style;
  style.thickness = 2;
  const OutlinedPicture out = outline_picture(torn, style);
  // 20 + 2 × 2: the result keeps the size a whole picture would have had, although 12 bytes cannot
  // fill 20 × 10 pixels and nothing is drawn.
  EXPECT_EQ(out.width, 24);
  EXPECT_TRUE(std::all_of(out.rgba.begin(), out.rgba.end(), [](std::uint8_t b) { return b == 0; }));

  const Picture dot = picture_from_coverage(1, 1, {255});
  style.thickness = 1e9;  // clamped to the shader's reach
  EXPECT_EQ(outline_picture(dot, style).pad, kMaxOutlineRadius);
  // NaN needs a rule of its own, since std::clamp hands it back unchanged and turning it into an
  // int is undefined. It has to act as no line at all: no padding, and the dot still drawn.
  style.thickness = std::numeric_limits<double>::quiet_NaN();
  const OutlinedPicture nan = outline_picture(dot, style);
  EXPECT_EQ(nan.pad, 0);
  EXPECT_EQ(nan.rgba[3], 255);
}

}  // namespace
}  // namespace br::text
