/*
 * Checks that BR_ASSERT lets a true condition pass, and that a false one logs its place and aborts
 * in debug builds but does nothing under NDEBUG.
 */
#include "platform/core/assert.h"

#include <gtest/gtest.h>

namespace br {
namespace {

int checked_half(int even) {
  BR_ASSERT(even % 2 == 0);
  return even / 2;
}

TEST(Assert, AHoldingConditionLetsTheCodeRunOn) { EXPECT_EQ(checked_half(8), 4); }

#ifndef NDEBUG
TEST(AssertDeathTest, AFailedConditionLogsWhereItStandsAndAbortsInDebugBuilds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(checked_half(3), "assert_test\\.cpp:[0-9]+: assertion failed: even % 2 == 0");
}
#else
// Execution reaches the return, where integer division makes 3 / 2 equal 1.
TEST(Assert, AFailedConditionCompilesToNothingInReleaseBuilds) { EXPECT_EQ(checked_half(3), 1); }
#endif

}  // namespace
}  // namespace br
