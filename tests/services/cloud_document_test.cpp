// The cloud document comes from outside: one nested deeper than any save is refused at parse
// time with a log line (a recursive reader or writer would overflow the stack on it), as is one
// that is no key-value map.
#include <gtest/gtest.h>

#include <string>

#include "services/user_login.h"
#include "support/log_capture.h"

namespace br::services {
namespace {

TEST(CloudDocument, NestedTooDeepOrNoMapIsRefusedWithALogLineAndAMapIsTaken) {
  const std::string deep_object = std::string(100000, '[') + std::string(100000, ']');
  const std::string deep_value = R"({"coins": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
  for (const std::string& text : {deep_object, deep_value, std::string("[1, 2]"), std::string("{ not json")}) {
    br::test::LogCapture log;
    EXPECT_FALSE(read_cloud_document(text)) << text.substr(0, 20);
    EXPECT_FALSE(log.lines().empty()) << text.substr(0, 20);
  }
  const auto copy = read_cloud_document(R"({"coins": 7, "endless_race_progress": [1, 2, 3]})");
  ASSERT_TRUE(copy);
  EXPECT_EQ((*copy)["coins"], 7);
}

}  // namespace
}  // namespace br::services
