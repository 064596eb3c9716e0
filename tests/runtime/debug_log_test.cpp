// The log-line writers sd, ssd and dlog.
#include <gtest/gtest.h>

#include "platform/app/platform.h"
#include "runtime/debug_log.h"
#include "support/headless.h"

namespace br::runtime {
namespace {

// Level 3 puts three groups of four signs, twelve in all, before the text, and level 0 puts none.
// A call without a level acts like level 1, which is why 2.5 comes out with four.
TEST(DebugLog, SsdRepeatsFourEqualsPerLevel) {
  test::LogCapture log;
  EXPECT_EQ(ssd("x", 3), 1);
  ssd("y", 0);
  ssd(2.5);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"============x", "y", "====2.5"}));
}

TEST(DebugLog, DlogWritesOneLinePerValue) {
  test::LogCapture log;
  dlog("a", 3, 4.0);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"a", "3", "4"}));
}

TEST(DebugLog, StampIsMonthDayTimeAndMicroseconds) {
  std::tm t{};
  t.tm_mon = 2;
  t.tm_mday = 7;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 3;
  // tm_mon counts from zero, so 2 prints as 03. The date and time parts are padded to two digits,
  // but the microseconds are not: 1234567 keeps its seven digits and 0 stays a single digit.
  EXPECT_EQ(log_stamp(t, 1234567), "03-07 09:05:03.1234567: ");
  EXPECT_EQ(log_stamp(t, 0), "03-07 09:05:03.0: ");
}

TEST(DebugLog, SdStampsOnlyOnDesktopAndNeverAsJson) {
  test::HeadlessOptions at_42;
  at_42.start_us = 42;
  test::Headless headless(at_42);
  test::LogCapture log;
  app::platform().os = sdk::Os::android;
  sd("plain");
  sd(R"({"a":1})", true);
  app::platform().os = sdk::Os::desktop;
  sd("stamped");
  sd(R"({"a":1})", true);
  ASSERT_EQ(log.lines().size(), 4u);
  EXPECT_EQ(log.lines()[0], "plain");
  EXPECT_EQ(log.lines()[1], "{\n    \"a\": 1\n}");
  EXPECT_EQ(log.lines()[3], "{\n    \"a\": 1\n}");
  const std::string& stamped = log.lines()[2];
  EXPECT_TRUE(stamped.ends_with(".42: stamped")) << stamped;
  // The date and time come from the running clock, so only the length of the line can be compared.
  EXPECT_EQ(stamped.size(), std::string("MM-DD hh:mm:ss.42: stamped").size()) << stamped;
}

}  // namespace
}  // namespace br::runtime
