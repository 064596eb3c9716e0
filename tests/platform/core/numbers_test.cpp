/*
 * Checks the number helpers against fixed values: equality with a tolerance, rounding of halves to
 * the even neighbour, plain decimal text, and turning seconds into whole frames.
 */
#include "platform/core/numbers.h"

#include <gtest/gtest.h>

namespace br {
namespace {

TEST(Numbers, EqualityHasTolerance) {
  // The differences 0.000009 and 0.00002 bracket the tolerance without pinning its exact value.
  EXPECT_TRUE(eq(1.0, 1.000009));
  EXPECT_FALSE(eq(1.0, 1.00002));
  EXPECT_TRUE(eq(0.1 + 0.2, 0.3));
}

TEST(Numbers, RoundHalfEven) {
  const struct {
    double in, out;
  } cases[] = {
      {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4, 2}, {2.6, 3}, {0.5, 0}, {1.5, 2}, {-0.4, 0},
  };
  // The -0.4 case accepts either zero, since -0.0 == 0.0.
  for (const auto& c : cases) EXPECT_EQ(round_half_even(c.in), c.out) << c.in;
}

TEST(Numbers, ToTextNeverUsesExponentOrTrailingZeros) {
  const struct {
    double in;
    const char* out;
  } cases[] = {
      {12, "12"},
      {-3, "-3"},
      {0, "0"},
      {-0.0, "0"},
      {0.5, "0.5"},
      {4.15, "4.15"},
      {1e15, "1000000000000000"},
      {0.000125, "0.000125"},
      {-1.25, "-1.25"},
  };
  for (const auto& c : cases) EXPECT_EQ(to_text(c.in), c.out) << c.in;
}

TEST(Numbers, SecondsToFramesSnapsNearWholeFrames) {
  EXPECT_EQ(seconds_to_frames(4.15, 60), 249);  // 248.99999999999997 in doubles
  EXPECT_EQ(seconds_to_frames(1.0 / 3.0, 60), 20);
  // 0.01 s is 0.6 of a frame and gives 0, so a fraction is cut off, not rounded to the nearest
  // frame.
  EXPECT_EQ(seconds_to_frames(0.01, 60), 0);
  EXPECT_EQ(seconds_to_frames(0.6, 60), 36);
  EXPECT_EQ(seconds_to_frames(0.0, 60), 0);
}

}  // namespace
}  // namespace br
