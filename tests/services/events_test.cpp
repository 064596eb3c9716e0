// send_event: the parameter text and the desktop log line for 0 to 6 values, and values that
// would break the JSON if they went in unescaped.
#include <gtest/gtest.h>

#include "runtime/progress_map.h"
#include "services/events.h"
#include "services_fixture.h"

namespace br::services {
namespace {

TEST(SendEventText, ParameterAndDesktopLineByNumberOfValues) {
  // The two results are optional separately because they fail separately: no values give no
  // parameter but still a log line, while six values give neither.
  struct Case {
    std::vector<std::string> values;
    std::optional<std::string> parameter;
    std::optional<std::string> line;
  };
  // Each value nests one level deeper and the last becomes the innermost text, so a lone value is
  // a key with empty text. The spacing of the log lines is compared exactly and differs by count,
  // with two blanks before the last of three values.
  const Case cases[] = {
      {{}, std::nullopt, "$$session"},
      {{"garage"}, R"({"garage":""})", "$$ session: garage"},
      {{"no_fill", "inter"}, R"({"no_fill":"inter"})", "$$ session->no_fill: inter"},
      {{"garage", "enter", "3"}, R"({"garage":{"enter":"3"}})", "$$ session->garage->enter:  3"},
      {{"7", "2", "garage", "5"}, R"({"7":{"2":{"garage":"5"}}})", "$$ session->7->2->garage: 5"},
      {{"a", "b", "c", "d", "e"}, R"({"a":{"b":{"c":{"d":"e"}}}})", "$$ session->a->b->c->d: e"},
      {{"a", "b", "c", "d", "e", "f"}, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values.size());
    EXPECT_EQ(event_parameter(c.values), c.parameter);
    EXPECT_EQ(event_log_line("session", c.values), c.line);
  }
}

TEST(SendEventText, OutsideValuesAreEscapedAndGameValuesUnchanged) {
  EXPECT_EQ(event_parameter({"local_not_support", "x\"}"}), R"({"local_not_support":"x\"}"})");
  EXPECT_EQ(event_parameter({"a\\b", "line\nbreak"}), R"({"a\\b":"line\nbreak"})");
  // The explicit length makes a string of just the control byte, which JSON allows only in escaped
  // form.
  EXPECT_EQ(event_parameter({"k", std::string("\x01", 1)}), R"({"k":"\u0001"})");
  // Bytes that are no UTF-8 still give a valid parameter.
  const auto bad = event_parameter({"k", "\xff"});
  ASSERT_TRUE(bad);
  // With exceptions turned off, a bad text comes back as a discarded value, so the test fails
  // cleanly instead of throwing. What replaces the bad byte is left open.
  EXPECT_FALSE(nlohmann::json::parse(*bad, nullptr, false).is_discarded());
  EXPECT_EQ(event_parameter({"user_flow", "1", "rm_garage"}), R"({"user_flow":{"1":"rm_garage"}})");
}

class DesktopEvents : public testing::ServicesTest {
 protected:
  DesktopEvents() : ServicesTest(sdk::Os::desktop) {}
};

TEST_F(DesktopEvents, ReportsThenEchoesEachEventAndDropsSixValues) {
  br::test::LogCapture log;
  send_event("session", {});
  send_event("funnel", {"garage", "enter", "3"});
  send_event("too_many", {"1", "2", "3", "4", "5", "6"});
  // Comparing the whole list also proves the order and that the six-value event never reached
  // analytics.
  EXPECT_EQ(events(), (std::vector<std::string>{"session", R"(funnel {"garage":{"enter":"3"}})"}));
  EXPECT_TRUE(log.contains("$$session"));
  EXPECT_TRUE(log.contains("$$ funnel->garage->enter:  3"));
  EXPECT_FALSE(log.contains("too_many"));
}

TEST_F(DesktopEvents, TheRuntimesSenderGoesThroughTheServices) {
  runtime::send_event("other", {"local_not_support", "q\"q"});
  EXPECT_EQ(events(), (std::vector<std::string>{R"(other {"local_not_support":"q\"q"})"}));
}

// Takes the fixture's default system, Android, where events are reported but not echoed.
class PhoneEvents : public testing::ServicesTest {};

TEST_F(PhoneEvents, AreNotLogged) {
  br::test::LogCapture log;
  send_event("session", {});
  EXPECT_EQ(events(), std::vector<std::string>{"session"});
  EXPECT_FALSE(log.contains("$$"));
}

}  // namespace
}  // namespace br::services
