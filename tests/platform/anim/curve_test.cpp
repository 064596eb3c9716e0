/*
 * Checks curve channels in three ways: evaluating points built in code, reading curves from parsed
 * JSON, and loading a list of curves from disk. The known values run through one parameterised
 * test, where each row builds its own curve. The JSON and file tests pair the result with the
 * number of captured log lines, so bad input must be both refused and reported.
 */
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/anim/curve.h"
#include "support/log_capture.h"

namespace br::anim {
namespace {

struct CurveCase {
  CurveInterpolation interpolation;
  double t;
  double expected;
};

// "linear_at_0_25", "smooth_at_minus_1": the interpolation and the point t.
std::string curve_case_name(const ::testing::TestParamInfo<CurveCase>& info) {
  // gtest allows only letters, digits and underscores in a case name, so the sign becomes a word
  // and the dot an underscore. A stream prints 0.25 without trailing zeros.
  std::ostringstream t;
  t << std::abs(info.param.t);
  std::string name = info.param.interpolation == CurveInterpolation::linear ? "linear_at_" : "smooth_at_";
  if (info.param.t < 0) name += "minus_";
  for (char c : t.str()) name += c == '.' ? '_' : c;
  return name;
}

class CurveValues : public ::testing::TestWithParam<CurveCase> {};

// A hump through (0, 0), (0.5, 1), (1, 0).
TEST_P(CurveValues, MatchKnownPoints) {
  const CurveCase c = GetParam();
  CurveChannel channel{"hump", c.interpolation, {{1, 0}, {0, 0}, {0.5, 1}}};
  Curve curve("test");
  curve.add_channel(channel);  // sorts the points
  // Index and name must reach the same channel. Smooth at 0.25 is the middle of the first piece;
  // with the end point (0, 0) standing in for its missing neighbour, the Catmull–Rom sum is (-0 +
  // 9·0 + 9·1 - 0) / 16 = 0.5625.
  EXPECT_NEAR(curve.evaluate(0, c.t), c.expected, 1e-9) << "t=" << c.t;
  EXPECT_NEAR(curve.evaluate("hump", c.t), c.expected, 1e-9) << "t=" << c.t;
}

// Outside the points the end value holds: extending the outer lines would give -2 at both t = -1
// and t = 2, not 0.
INSTANTIATE_TEST_SUITE_P(
    Channel, CurveValues,
    ::testing::Values(CurveCase{CurveInterpolation::linear, 0, 0}, CurveCase{CurveInterpolation::linear, 0.25, 0.5},
                      CurveCase{CurveInterpolation::linear, 0.5, 1}, CurveCase{CurveInterpolation::linear, 0.9, 0.2},
                      CurveCase{CurveInterpolation::linear, -1, 0}, CurveCase{CurveInterpolation::linear, 2, 0},
                      // Catmull–Rom passes through every point; between them it bulges above the lines.
                      CurveCase{CurveInterpolation::smooth, 0, 0}, CurveCase{CurveInterpolation::smooth, 0.5, 1},
                      CurveCase{CurveInterpolation::smooth, 1, 0}, CurveCase{CurveInterpolation::smooth, 0.25, 0.5625},
                      CurveCase{CurveInterpolation::smooth, 0.75, 0.5625}),
    curve_case_name);

TEST(Curve, MissingChannelIsIdentityAndEmptyChannelToo) {
  Curve curve;
  EXPECT_DOUBLE_EQ(curve.evaluate(3, 0.3), 0.3);
  EXPECT_DOUBLE_EQ(curve.evaluate("nothing", 0.7), 0.7);
  curve.add_channel({"empty", CurveInterpolation::linear, {}});
  EXPECT_DOUBLE_EQ(curve.evaluate(0, 0.4), 0.4);
  // A lone point gives a constant, even at a t to its left. The channel lands at index 1 behind
  // the empty one, so index 2 is just past the end and yields null.
  curve.add_channel({"single", CurveInterpolation::smooth, {{0.5, 3}}});
  EXPECT_DOUBLE_EQ(curve.evaluate("single", 0.1), 3);
  EXPECT_EQ(curve.channel(1)->name, "single");
  EXPECT_EQ(curve.channel(2), nullptr);
}

TEST(Curve, ReadsJson) {
  const auto curve = Curve::from_json(nlohmann::json::parse(R"({
    "name": "ease", "channels": [
      {"name": "in", "type": "linear", "points": [[0, 0], [1, 2]]},
      {"name": "pulse", "type": "smooth", "points": [[0, 0], [0.5, 1], [1, 0]]}]})"));
  ASSERT_TRUE(curve);
  EXPECT_EQ(curve->name(), "ease");
  ASSERT_EQ(curve->channel_count(), 2u);
  EXPECT_DOUBLE_EQ(curve->evaluate("in", 0.5), 1);
  EXPECT_DOUBLE_EQ(curve->evaluate(1, 0.25), 0.5625);
}

TEST(Curve, ANameThatIsNoTextReadsAsUnnamedWithALogLine) {
  br::test::LogCapture log;
  // A wrong name is milder than a wrong channel: the curve is still returned, and the log line
  // must quote the key.
  const auto curve = Curve::from_json(nlohmann::json::parse(R"({"name": 5, "channels": []})"));
  ASSERT_TRUE(curve);
  EXPECT_EQ(curve->name(), "");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("\"name\""), std::string::npos) << log.lines()[0];
}

TEST(Curve, BadJsonGivesNothingAndOneLogLine) {
  const char* bad[] = {
      R"([])",
      R"({"channels": 3})",
      R"({"channels": [5]})",
      R"({"channels": [{"name": "a", "type": "cubic", "points": []}]})",
      R"({"channels": [{"name": "a"}]})",
      R"({"channels": [{"name": "a", "points": [[0]]}]})",
      R"({"channels": [{"name": "a", "points": [[0, "1"]]}]})",
  };
  // Each text is well-formed JSON, so the refusal comes from from_json and not from the parser.
  // The capture lives inside the loop so that lines are counted per text.
  for (const char* text : bad) {
    br::test::LogCapture log;
    EXPECT_FALSE(Curve::from_json(nlohmann::json::parse(text))) << text;
    EXPECT_EQ(log.lines().size(), 1u) << text;
  }
}

}  // namespace
}  // namespace br::anim

namespace br::anim {
namespace {

TEST(Curve, LoadsANumberedListFromAFileOrNothing) {
  const std::string dir = BR_BINARY_DIR;
  struct Case {
    const char* file;
    const char* text;  // nullptr: the file is missing
    std::size_t curves;
    std::size_t log_lines;
  };
  const Case cases[] = {
      {"anim_curves_good.json",
       R"({"curves": [{"name": "a", "channels": []},
                      {"name": "b", "channels": [{"name": "x", "points": [[0, 1], [1, 0]]}]}]})",
       2, 0},
      {"anim_curves_bad_curve.json", R"({"curves": [{"name": "a", "channels": []}, {"channels": 1}]})", 0, 1},
      {"anim_curves_not_a_list.json", R"({"curves": {}})", 0, 1},
      {"anim_curves_corrupt.json", R"({"curves": [)", 0, 1},
      {"anim_curves_missing.json", nullptr, 0, 1},
  };
  // Loading is all or nothing: one bad curve after a good one yields 0 curves, not 1. Truncated
  // JSON must end in an empty list and a log line, without an exception reaching the test. A
  // channel without a "type" still loads.
  for (const Case& c : cases) {
    const std::string path = dir + "/" + c.file;
    std::remove(path.c_str());
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // load_file opens it.
    if (c.text) std::ofstream(path) << c.text;
    br::test::LogCapture log;
    const auto curves = Curve::load_file(path);
    EXPECT_EQ(curves.size(), c.curves) << c.file;
    EXPECT_EQ(log.lines().size(), c.log_lines) << c.file;
    std::remove(path.c_str());
  }
}

}  // namespace
}  // namespace br::anim
