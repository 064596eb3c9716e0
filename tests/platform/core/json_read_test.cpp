/*
 * Checks reading typed values out of JSON with fallbacks, and parsing that refuses documents
 * nested too deeply. JsonReader returns the fallback for a missing key silently, but logs a key of
 * the wrong type, naming its context and key, once for each such pair. parse_json reports failure
 * through a discarded value instead of an exception, and logs only when depth was the reason. Each
 * test captures the log to tell the quiet cases from the reported ones.
 */
#include "platform/core/json_read.h"

#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/log_capture.h"

namespace br {
namespace {

using nlohmann::json;

// Each reading as text, so one table holds reads of every type.
std::string flag_of(const JsonReader& r) { return r.get("k", false) ? "true" : "false"; }
// The type of the fallback decides the type that is read: -1 asks for an int, -0.5 below for a
// double.
std::string int_of(const JsonReader& r) { return std::to_string(r.get("k", -1)); }
// Dumping through json keeps the short form, so 3 read as a double shows as "3.0", where
// std::to_string would give "3.000000".
std::string number_of(const JsonReader& r) { return json(r.get("k", -0.5)).dump(); }
std::string text_of(const JsonReader& r) { return r.get("k", "fallback"); }
std::string object_of(const JsonReader& r) { return r.object("k").node().dump(); }
std::string array_of(const JsonReader& r) { return r.array("k").dump(); }

struct ReadCase {
  const char* what;  // also the reader's context, so every case logs afresh
  const char* document;
  std::string (*read)(const JsonReader&);
  const char* expected;
  bool logged;
};

// The table fixes the conversions as well as the failures. A number serves as a flag, but a flag
// never serves as a number. A fraction is cut toward zero, so 2.9 gives 2 and -2.9 gives -2, while
// an int outside the 32-bit range falls back and logs instead of wrapping.
TEST(JsonReader, ReadsGoodValuesAndFallsBackOnMissingOrWronglyTypedOnes) {
  const ReadCase cases[] = {
      {"missing flag", R"({})", flag_of, "false", false},
      {"missing int", R"({"other": 1})", int_of, "-1", false},
      {"missing number", R"({})", number_of, "-0.5", false},
      {"missing text", R"({})", text_of, "fallback", false},
      {"missing object", R"({})", object_of, "{}", false},
      {"missing array", R"({})", array_of, "[]", false},
      {"node that is no object", R"([1, 2])", int_of, "-1", false},
      {"flag", R"({"k": true})", flag_of, "true", false},
      {"flag written as a number", R"({"k": 1})", flag_of, "true", false},
      {"flag written as zero", R"({"k": 0})", flag_of, "false", false},
      {"flag holding text", R"({"k": "yes"})", flag_of, "false", true},
      {"flag holding null", R"({"k": null})", flag_of, "false", true},
      {"int", R"({"k": 7})", int_of, "7", false},
      {"int at the top of its range", R"({"k": 2147483647})", int_of, "2147483647", false},
      {"int at the bottom of its range", R"({"k": -2147483648})", int_of, "-2147483648", false},
      {"int written with a fraction", R"({"k": 2.9})", int_of, "2", false},
      {"negative int written with a fraction", R"({"k": -2.9})", int_of, "-2", false},
      {"int above its range", R"({"k": 2147483648})", int_of, "-1", true},
      {"int below its range", R"({"k": -2147483649})", int_of, "-1", true},
      {"int far above its range", R"({"k": 18446744073709551615})", int_of, "-1", true},
      {"int written as a huge float", R"({"k": 1e300})", int_of, "-1", true},
      {"int holding text", R"({"k": "7"})", int_of, "-1", true},
      {"int holding a flag", R"({"k": true})", int_of, "-1", true},
      {"number", R"({"k": 2.25})", number_of, "2.25", false},
      {"number written as a whole number", R"({"k": 3})", number_of, "3.0", false},
      {"number holding a flag", R"({"k": false})", number_of, "-0.5", true},
      {"number holding an array", R"({"k": [1]})", number_of, "-0.5", true},
      {"text", R"({"k": "spr_road"})", text_of, "spr_road", false},
      {"empty text", R"({"k": ""})", text_of, "", false},
      {"text holding null", R"({"k": null})", text_of, "fallback", true},
      {"text holding a number", R"({"k": 12})", text_of, "fallback", true},
      {"object", R"({"k": {"a": 1}})", object_of, R"({"a":1})", false},
      {"object holding a number", R"({"k": 5})", object_of, "{}", true},
      {"array", R"({"k": [1, 2]})", array_of, "[1,2]", false},
      {"array holding an object", R"({"k": {}})", array_of, "[]", true},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    const json doc = json::parse(c.document);
    test::LogCapture log;
    EXPECT_EQ(c.read(JsonReader(doc, c.what)), c.expected);
    ASSERT_EQ(log.lines().size(), c.logged ? 1u : 0u);
    if (c.logged) {
      EXPECT_NE(log.lines()[0].find(c.what), std::string::npos) << log.lines()[0];
      EXPECT_NE(log.lines()[0].find("\"k\""), std::string::npos) << log.lines()[0];
    }
  }
}

TEST(JsonReader, LogsABadKeyOncePerContextAndKey) {
  const json doc = {{"a", nullptr}, {"b", "text"}};
  test::LogCapture log;
  const JsonReader first(doc, "once.json");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(first.get("a", 4), 4);
  // This is a new reader asking for a different type, yet no second line appears: what has been
  // reported outlives the reader and ignores the type.
  EXPECT_EQ(JsonReader(doc, "once.json").get("a", 5.0), 5.0);  // the same key of the same file
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(first.get("b", 1), 1);                          // another key
  EXPECT_EQ(JsonReader(doc, "other.json").get("a", 4), 4);  // another file
  // The three lines are "a" and "b" of once.json and "a" of other.json.
  EXPECT_EQ(log.lines().size(), 3u);
}

TEST(JsonReader, NestedObjectsNameTheirPathInLogLines) {
  const json doc = {{"fixture", {{"density", "heavy"}}}};
  test::LogCapture log;
  const JsonReader car(doc, "cars/9.json");
  EXPECT_EQ(car.object("fixture").get("density", 1.0), 1.0);
  ASSERT_EQ(log.lines().size(), 1u);
  // A nested reader's context is the parent's context, a dot and the key.
  EXPECT_NE(log.lines()[0].find("cars/9.json.fixture"), std::string::npos) << log.lines()[0];
  EXPECT_TRUE(car.has("fixture"));
  EXPECT_FALSE(car.has("whells"));
  // Asking for the raw value of an absent key gives null rather than failing.
  EXPECT_TRUE(car.raw("whells").is_null());
}

// Depth counts every array, the empty innermost one included: 3 gives "[[[]]]".
std::string nested_arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(ParseJson, DocumentsNestedUpToTheBoundParse) {
  test::LogCapture log;
  const json flat = parse_json(R"({"a": [1, {"b": 2}]})", "flat.json");
  EXPECT_EQ(flat["a"][1]["b"], 2);
  // Exactly kMaxJsonDepth levels are still accepted; the first row of the next test adds one more
  // and is refused.
  const json deepest = parse_json(nested_arrays(kMaxJsonDepth), "deepest.json");
  EXPECT_TRUE(deepest.is_array());
  std::istringstream in(R"({"x": 1})");
  EXPECT_EQ(parse_json(in, "stream.json")["x"], 1);
  EXPECT_TRUE(log.lines().empty());
}

TEST(ParseJson, DocumentsNestedDeeperAreRefusedWithALogLine) {
  struct DeepCase {
    const char* context;
    std::string text;
  };
  // In the second row the enclosing object is itself a level, so an array of just kMaxJsonDepth
  // inside it already goes one over the bound.
  const DeepCase cases[] = {
      {"one level too deep", nested_arrays(kMaxJsonDepth + 1)},
      {"deep inside a shallow object", R"({"a": 1, "b": )" + nested_arrays(kMaxJsonDepth) + "}"},
      // Deep enough to overflow the stack of any recursive walk over the parsed tree.
      {"a save nested 100000 deep", nested_arrays(100000)},
      {"objects nested too deep",
       [] {
         std::string s;
         // The loop includes its upper limit, so it opens kMaxJsonDepth + 1 objects, matching the
         // number of closing braces.
         for (int i = 0; i <= kMaxJsonDepth; ++i) s += "{\"k\":";
         return s + "1" + std::string(kMaxJsonDepth + 1, '}');
       }()},
  };
  for (const DeepCase& c : cases) {
    SCOPED_TRACE(c.context);
    test::LogCapture log;
    EXPECT_TRUE(parse_json(c.text, c.context).is_discarded());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(c.context), std::string::npos) << log.lines()[0];
  }
  // The stream overload must keep the same bound and also log once.
  std::istringstream in(nested_arrays(100000));
  test::LogCapture log;
  EXPECT_TRUE(parse_json(in, "deep stream").is_discarded());
  EXPECT_EQ(log.lines().size(), 1u);
}

// Broken or empty text gives the same discarded value as excess depth, but no log line, so a
// caller that wants it reported has to check the result.
TEST(ParseJson, TextThatIsNoJsonIsDiscardedQuietly) {
  test::LogCapture log;
  EXPECT_TRUE(parse_json("{\"a\": [", "broken.json").is_discarded());
  EXPECT_TRUE(parse_json("", "empty.json").is_discarded());
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace br
