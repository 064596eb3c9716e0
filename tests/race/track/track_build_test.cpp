// The track builder's reader: a source with wrongly typed keys still builds, each bad key
// logged once with the source's name; sources that cannot make a track are refused with why.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/state_store.h"
#include "race/track/track_build.h"
#include "support/log_capture.h"

namespace br::race::test {
namespace {

using nlohmann::json;

// Builds tracks from JSON sources that start as one valid flat road, 600 long, and are then
// spoiled key by key. One test expects a wrong type to be replaced by a default and logged, the
// other expects the build to be refused with a reason. The source is made anew for each build, so
// damage from one case cannot reach the next.
json road_source() {
  return {{"roads", json::array({{{"texture", "spr_village_road"}, {"points", json::array({{0, 0}, {600, 0}})}}})}};
}

// Counts lines, not occurrences: a line that holds the text twice still adds one.
int lines_naming(const br::test::LogCapture& log, const std::string& text) {
  int n = 0;
  for (const auto& line : log.lines()) n += line.find(text) != std::string::npos ? 1 : 0;
  return n;
}

TEST(TrackBuild, WronglyTypedKeysBuildTheTrackWithOneLogLineEach) {
  core::StateStore state;  // the editor settings the geometry reads
  json source = road_source();
  source["roads"][0]["texture"] = 5;
  // The number in quotes is not converted: the road's local x below is 0, not 10.
  source["roads"][0]["x"] = "10";
  source["roads"][0]["phy_height"] = nullptr;
  // The ground survives its unreadable road key, whereas a readable number that names no road is
  // refused in the other test.
  source["grounds"] = json::array({{{"road", "0"}, {"texture", nullptr}, {"tile", json::object()}}});
  source["sprites"] = json::array({{{"path", 7}, {"x", 100}, {"y", 0}}, {{"path", 8}, {"x", 200}, {"y", 0}}});
  source["objects"] = json::array({{{"obj_index", "sp_coin"}, {"x", 300}, {"above", "high"}}});

  // The capture begins after the source is spoiled and just before the build, so the total at the
  // end covers the build alone.
  br::test::LogCapture log;
  std::string error;
  const auto track = build_track(source, error, "village/championship/9.json");
  ASSERT_TRUE(track) << error;
  // The built record keeps roads and objects in one list with the road first, which puts the coin
  // at index 1.
  const json& road = track->record["objects"][0];
  EXPECT_EQ(road["road_tex_name"], "spr_village_road");
  EXPECT_EQ(road["phy_height"], 0.0);
  EXPECT_EQ(road["local_pos"]["_x"], 0.0);
  EXPECT_EQ(track->record["grounds"].size(), 1u);
  EXPECT_EQ(track->record["sprites"].size(), 2u);
  EXPECT_EQ(track->record["sprites"][1]["path"], "");
  EXPECT_EQ(track->record["objects"][1]["obj_index"], "sp_coin");

  EXPECT_EQ(lines_naming(log, "village/championship/9.json road: key \"texture\""), 1);
  EXPECT_EQ(lines_naming(log, "village/championship/9.json road: key \"x\""), 1);
  EXPECT_EQ(lines_naming(log, "village/championship/9.json road: key \"phy_height\""), 1);
  EXPECT_EQ(lines_naming(log, "village/championship/9.json ground: key \"road\""), 1);
  EXPECT_EQ(lines_naming(log, "village/championship/9.json ground: key \"texture\""), 1);
  EXPECT_EQ(lines_naming(log, "village/championship/9.json ground: key \"tile\""), 1);
  EXPECT_EQ(lines_naming(log, "village/championship/9.json sprite: key \"path\""), 1);  // two sprites, one line
  EXPECT_EQ(lines_naming(log, "village/championship/9.json object: key \"above\""), 1);
  // Three road keys, three ground keys, one sprite key and one object key make 8, so no other line
  // may be logged.
  EXPECT_EQ(log.lines().size(), 8u);
}

TEST(TrackBuild, SourcesThatCannotMakeATrackAreRefusedWithTheReason) {
  core::StateStore state;
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*change)(json& source);
    const char* error;
  };
  const Case cases[] = {
      {"a road of one point",
       [](json& s) {
         s["roads"][0]["points"] = json::array({{0, 0}});
       },
       "a road needs two points"},
      {"a road whose points are no list", [](json& s) { s["roads"][0]["points"] = 4; }, "a road needs two points"},
      {"a ground of a negative road",
       [](json& s) {
         s["grounds"] = json::array({{{"road", -1}}});
       },
       "a ground names a missing road"},
      {"a ground of a road past the list",
       [](json& s) {
         // The source has a single road, so 0 is the only index that exists and 1 is the first
         // past the end.
         s["grounds"] = json::array({{{"road", 1}}});
       },
       "a ground names a missing road"},
      {"an object that is no object", [](json& s) { s["objects"] = json::array({3}); }, "objects need an obj_index"},
      {"a sprite above no road",
       [](json& s) {
         // A height above the road needs a road at that x, and this one ends at 600.
         s["sprites"] = json::array({{{"x", 5000}, {"above", 10}}});
       },
       "no road under x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json source = road_source();
    c.change(source);
    br::test::LogCapture log;
    std::string error;
    EXPECT_FALSE(build_track(source, error, c.what));
    // The reason is looked for inside the message, so the builder may add words around it.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace br::race::test
