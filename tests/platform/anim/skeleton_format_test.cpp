/*
 * Reads skeletons from JSON built in memory, from files on disk and from the format's own
 * document, and checks what comes out or that nothing does. Good input goes through
 * Skeleton::from_json into a SkeletonPlayer, whose transforms and parts show that the numbers were
 * understood. Bad input starts as the valid fixture with one thing changed, and must yield no
 * skeleton and one log line. The last test goes through SkeletonLibrary, which shares what it has
 * loaded and remembers what it could not load.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/anim/skeleton_library.h"
#include "platform/anim/skeleton_player.h"
#include "skeleton_fixture.h"
#include "support/log_capture.h"

namespace br::anim {
namespace {

// The example of the format's documentation, so the document and the reader agree.
nlohmann::json documented_example() {
  // A file that cannot be opened leaves the text empty, so the fence is not found and the function
  // returns a null JSON value. The caller's ASSERT_TRUE then fails instead of the test crashing
  // here.
  std::ifstream in(BR_SOURCE_DIR "/src/platform/anim/SKELETON_FORMAT.md");
  std::stringstream text;
  text << in.rdbuf();
  const std::string doc = text.str();
  const auto start = doc.find("```json\n");
  // The opening fence is 8 characters long, newline included. Searching from past it keeps this
  // from matching the opening fence itself, and the same 8 is taken off the length below.
  const auto end = doc.find("```", start + 8);
  if (start == std::string::npos || end == std::string::npos) return nullptr;
  // The last argument turns parse exceptions off: broken JSON gives a discarded value, which
  // from_json has to turn down.
  return nlohmann::json::parse(doc.substr(start + 8, end - start - 8), nullptr, false);
}

// The expected names and numbers are copies of those in the document, so an edit to its example
// has to be repeated here.
TEST(SkeletonFormat, DocumentedExampleLoads) {
  const auto skeleton = Skeleton::from_json(documented_example());
  ASSERT_TRUE(skeleton);
  ASSERT_EQ(skeleton->bones.size(), 3u);
  EXPECT_EQ(skeleton->bones[1].parent, 0);
  EXPECT_EQ(skeleton->bones[2].order, -1);
  EXPECT_EQ(skeleton->bones[0].order, 0);  // its index when not given
  ASSERT_TRUE(skeleton->find_clip("open"));
  EXPECT_FALSE(skeleton->find_clip("open")->loop);
  EXPECT_DOUBLE_EQ(skeleton->find_clip("open")->fps, 60);
  ASSERT_TRUE(skeleton->find_skin("winter"));
  const ImagePart& hat = skeleton->find_skin("winter")->parts.at(0).second;
  EXPECT_EQ(hat.image, "spr_driver_head_hat");

  SkeletonPlayer player(std::make_shared<const Skeleton>(*skeleton));
  ASSERT_TRUE(player.set_clip("idle"));
  player.set_frame(15);  // half way between -5 and 5 on a smooth key: the middle value
  const auto transforms = player.bone_transforms();
  EXPECT_NEAR(transforms[1].rotation(), 0, 1e-9);
  player.set_frame(7.5);  // a quarter of the way, eased: -5 + 10 × smoothstep(0.25)
  // smoothstep(0.25) is 3 × 0.0625 - 2 × 0.015625 = 0.15625, so the angle is -5 + 1.5625 =
  // -3.4375. A linear key would give -2.5.
  EXPECT_NEAR(player.bone_transforms()[1].rotation(), -5 + 10 * 0.15625, 1e-9);
  const auto parts = player.pose();
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].image, "spr_driver_arm");
  EXPECT_EQ(parts[2].image, "spr_driver_head");
  EXPECT_NEAR(parts[1].transform.tx, -4, 1e-9);  // the body part's offset
  EXPECT_NEAR(parts[1].transform.ty, -40, 1e-9);
}

// The arm lies 20 px along the body, so a body scale of 2 puts it 40 px from the body's x of 10,
// at 50. It is parts[0] because its order is the lower one.
TEST(SkeletonFormat, ChildrenInheritParentScale) {
  auto data = testing::swing_json();
  data["bones"][0]["scale_x"] = 2;
  const auto skeleton = Skeleton::from_json(data);
  ASSERT_TRUE(skeleton);
  SkeletonPlayer player(std::make_shared<const Skeleton>(*skeleton));
  const auto parts = player.pose();
  EXPECT_NEAR(parts[0].transform.tx, 10 + 40, 1e-9);
  EXPECT_NEAR(parts[0].transform.scale_x(), 2, 1e-9);
}

TEST(SkeletonFormat, BadFilesAreRejectedWithOneLogLine) {
  using nlohmann::json;
  struct Case {
    const char* what;
    json data;
  };
  // Works on a fresh copy of the fixture for each case, so one case's damage cannot leak into the
  // next.
  auto with = [](auto change) {
    json d = testing::swing_json();
    change(d);
    return d;
  };
  // Some cases sit right on a limit: "swing" is 10 frames long, and an event at frame 10 is
  // already refused, since on a loop that is frame 0 again. In the same way a length of 0 is
  // refused, not just a negative one.
  const Case cases[] = {
      {"not an object", json::array()},
      {"no bones", json::object()},
      {"empty bone list", with([](json& d) { d["bones"] = json::array(); })},
      {"bone without name", with([](json& d) { d["bones"][0].erase("name"); })},
      {"bone twice", with([](json& d) { d["bones"][1]["name"] = "body"; })},
      {"parent after child", with([](json& d) { std::swap(d["bones"][0], d["bones"][1]); })},
      {"text for a number", with([](json& d) { d["bones"][0]["x"] = "10"; })},
      {"part without image", with([](json& d) { d["bones"][0]["part"].erase("image"); })},
      {"part frame no int can hold", with([](json& d) { d["bones"][0]["part"]["frame"] = 1e300; })},
      {"negative part frame", with([](json& d) { d["bones"][0]["part"]["frame"] = -1; })},
      {"skin of unknown bone", with([](json& d) {
         // Indexing a missing key adds it, so this creates a skin entry for a bone the skeleton
         // does not have.
         d["skins"]["gold"]["leg"] = {{"image", "x"}};
       })},
      {"clip of length 0", with([](json& d) { d["clips"]["rest"]["length"] = 0; })},
      {"clip without length", with([](json& d) { d["clips"]["rest"].erase("length"); })},
      {"negative fps", with([](json& d) { d["clips"]["rest"]["fps"] = -30; })},
      {"loop not a flag", with([](json& d) { d["clips"]["rest"]["loop"] = 1; })},
      {"event past the end", with([](json& d) { d["clips"]["swing"]["events"][0]["frame"] = 10; })},
      {"track of unknown bone",
       with([](json& d) { d["clips"]["swing"]["tracks"]["leg"] = d["clips"]["swing"]["tracks"]["arm"]; })},
      {"unknown channel", with([](json& d) {
         d["clips"]["swing"]["tracks"]["arm"]["skew"] = json::array({{{"value", 1}}});
       })},
      {"empty track", with([](json& d) { d["clips"]["swing"]["tracks"]["arm"]["frame"] = json::array(); })},
      {"key without value", with([](json& d) { d["clips"]["swing"]["tracks"]["arm"]["frame"][0].erase("value"); })},
      {"unknown ease", with([](json& d) { d["clips"]["swing"]["tracks"]["arm"]["frame"][0]["ease"] = "bounce"; })},
  };
  // The unchanged fixture has to load, or every case below would be rejected for a reason that is
  // not its own.
  ASSERT_TRUE(Skeleton::from_json(testing::swing_json()));
  for (const Case& c : cases) {
    // One capture per case, so that the count below covers a single load.
    br::test::LogCapture log;
    EXPECT_FALSE(Skeleton::from_json(c.data)) << c.what;
    EXPECT_EQ(log.lines().size(), 1u) << c.what;
  }
}

TEST(SkeletonFormat, LoadFileFallsBackQuietlyOnMissingOrCorruptFiles) {
  const std::string dir = BR_BINARY_DIR;
  const std::string good = dir + "/anim_test_good.json", corrupt = dir + "/anim_test_corrupt.json";
  // The temporary stream closes at the end of the statement, so the whole text is on disk before
  // load_file reads it.
  std::ofstream(good) << testing::swing_json().dump();
  std::ofstream(corrupt) << "{\"bones\": [";
  EXPECT_TRUE(Skeleton::load_file(good));
  for (const std::string& path : {corrupt, dir + "/anim_test_missing.json"}) {
    br::test::LogCapture log;
    EXPECT_FALSE(Skeleton::load_file(path)) << path;
    ASSERT_EQ(log.lines().size(), 1u) << path;
    // The line has to name the path, so that a reader of the log can tell which file failed.
    EXPECT_NE(log.lines()[0].find(path), std::string::npos);
  }
  std::remove(good.c_str());
  std::remove(corrupt.c_str());
}

TEST(SkeletonLibrary, LoadsEachNameOnceAndRemembersFailures) {
  const std::string dir = std::string(BR_BINARY_DIR) + "/anim_test_skeletons";
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/spr_chest.json") << testing::swing_json().dump();
  SkeletonLibrary library(dir);
  const auto chest = library.get("spr_chest");
  ASSERT_TRUE(chest);
  EXPECT_TRUE(library.loaded("spr_chest"));
  // Compares pointers, not contents: a second load of the same file would fail here.
  EXPECT_EQ(library.get("spr_chest"), chest);  // the same shared skeleton
  // Capturing starts before the first miss, so the single line expected below shows that the
  // second call did not try or report again.
  br::test::LogCapture log;
  EXPECT_FALSE(library.get("spr_missing"));
  EXPECT_FALSE(library.get("spr_missing"));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_FALSE(library.loaded("spr_missing"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace br::anim
