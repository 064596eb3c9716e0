// The GL-free image catalogue: atlas index, placeholder, masks, frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "gl_fixture.h"
#include "platform/gfx/image_registry.h"
#include "support/log_capture.h"

namespace br::gfx::testing {
namespace {

// A run-time picture of one texture frame, told apart by its width.
ImageInfo picture(double width) {
  ImageInfo info;
  info.width = info.height = width;
  // The frame stays 3 × 3 whatever the width, so info(id).width alone tells which picture an id
  // names.
  info.frames.push_back({SourceKind::texture, 5, 0, 0, 3, 3});
  return info;
}

// Makes a data folder for each test and deletes it afterwards, which lets a test overwrite the
// index file. The registry starts without an atlas, so a test that needs one loads it itself. The
// log capture is declared before the registry and so is already in place when that is built.
class Registry : public ::testing::Test {
 protected:
  void SetUp() override { root_ = make_test_data_root(); }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::filesystem::path root_;
  br::test::LogCapture log_;
  ImageRegistry reg_;
};

TEST_F(Registry, ReadsSizesOriginsBoxesAndFramesFromTheIndex) {
  ASSERT_TRUE(reg_.load_atlas(root_.string()));
  const ImageInfo& red = reg_.info(reg_.find("spr_red"));
  EXPECT_EQ(red.width, 20);
  EXPECT_EQ(red.height, 10);
  EXPECT_EQ(red.xorigin, 0);
  EXPECT_EQ(red.yorigin, 5);
  // Box edges are inclusive: an image 20 wide ends at column 19.
  EXPECT_EQ(red.bbox_right, 19);
  EXPECT_EQ(reg_.frame_count(reg_.find("spr_two")), 2);
  EXPECT_EQ(reg_.info(reg_.find("spr_two")).frames[1].x, 44);
  EXPECT_EQ(reg_.pages().size(), 1u);
  EXPECT_TRUE(reg_.texture_path("tex_white").has_value());
  EXPECT_FALSE(reg_.texture_path("tex_none").has_value());
  // The missing texture above was answered with an empty optional and no log line, unlike find(),
  // which logs an unknown name.
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(Registry, UnknownNameGivesPlaceholderWithOneLogLinePerName) {
  reg_.load_atlas(root_.string());
  EXPECT_EQ(reg_.find("spr_missing"), reg_.placeholder());
  EXPECT_EQ(reg_.find("spr_missing"), reg_.placeholder());
  EXPECT_EQ(reg_.find("spr_other"), reg_.placeholder());
  // Three lookups but two names: the repeat of spr_missing adds no line.
  EXPECT_EQ(log_.lines().size(), 2u);
  // The placeholder is 32 wide, which later tests use to recognise it.
  EXPECT_EQ(reg_.info(reg_.placeholder()).width, 32);
  EXPECT_FALSE(reg_.contains("spr_missing"));
}

TEST_F(Registry, BadIndexFilesFallBackQuietly) {
  struct Case {
    const char* text;
    // The expected result of load_atlas(): true once the text parses as an object, even if no
    // image in it can be used.
    bool read;
  };
  // Well-formed JSON, so it is the depth of nesting that gets it refused. The string needs a name
  // of its own because the table keeps only a pointer into it.
  const std::string too_deep = R"({"images": )" + std::string(100, '[') + std::string(100, ']') + "}";
  // One page is listed, so page 7 does not exist. 1e12 and 1e20 are beyond a 32-bit int, so they
  // have to be judged as doubles before any cast.
  const Case cases[] = {
      {"{ not json", false},
      {"[1, 2]", false},
      {too_deep.c_str(), false},
      // A size that is no number reads as 0: no usable image.
      {R"({"pages": ["page_0.png"], "images": {"spr_a": {"width": "wide", "height": 4,
            "frames": [{"page": 0, "x": 0, "y": 0, "w": 4, "h": 4}]}}})",
       true},
      {R"({"pages": ["page_0.png"], "images": {"spr_a": {"width": 4, "height": 4,
            "frames": [{"page": 7, "x": 0, "y": 0, "w": 4, "h": 4}]}, "spr_b": 3}})",
       true},
      // Frame rectangles and pages that cannot be: the frames are skipped, nothing is sized
      // from them (a masked image used to allocate its mask from them).
      {R"({"pages": ["page_0.png"], "images": {"spr_a": {"width": 4, "height": 4, "mask": true,
            "frames": [{"page": 0, "x": 0, "y": 0, "w": -4, "h": 4}]}}})",
       true},
      {R"({"pages": ["page_0.png"], "images": {"spr_a": {"width": 4, "height": 4, "mask": true,
            "frames": [{"page": 0, "x": 0, "y": 0, "w": 1e12, "h": 1e12}]}}})",
       true},
      {R"({"pages": ["page_0.png"], "images": {"spr_a": {"width": 4, "height": 4,
            "frames": [{"page": 1e20, "x": 0, "y": 0, "w": 4, "h": 4}]}}})",
       true},
      {R"({"pages": ["page_0.png"], "images": {"spr_a": {"width": 4, "height": 4,
            "frames": [{"page": 0, "x": -3, "y": 0, "w": 4, "h": 4}]}}})",
       true},
  };
  for (const Case& c : cases) {
    std::ofstream(root_ / "atlas" / "index.json") << c.text;
    // A fresh registry for each case, so that no image or state from an earlier index can answer
    // find().
    ImageRegistry reg;
    EXPECT_EQ(reg.load_atlas(root_.string()), c.read) << c.text;
    EXPECT_EQ(reg.find("spr_a"), reg.placeholder()) << c.text;
  }
  ImageRegistry none;
  EXPECT_FALSE(none.load_atlas((root_ / "nowhere").string()));
}

TEST_F(Registry, PreciseMaskAndBoxHitTests) {
  reg_.load_atlas(root_.string());
  const ImageId dot = reg_.find("spr_dot");  // masked: solid only in its top-left 4 × 4
  const ImageId red = reg_.find("spr_red");  // box 0..19 × 0..9
  ASSERT_TRUE(reg_.info(dot).has_mask);
  struct Case {
    ImageId image;
    double x, y;
    bool solid;
  };
  // A point counts for the pixel it falls in: 3.9 is in pixel 3, the last solid one of the mask,
  // and 4 is in the next. In the box, 19.5 is still in column 19, while 20 is past the edge.
  const Case cases[] = {
      {dot, 1, 1, true},   {dot, 3.9, 3.9, true}, {dot, 4, 1, false},     {dot, 6, 6, false},
      {dot, -1, 1, false}, {red, 0, 0, true},     {red, 19.5, 9.5, true}, {red, 20, 5, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reg_.pixel_solid(c.image, 0, c.x, c.y), c.solid) << c.x << "," << c.y;
  }
}

TEST_F(Registry, FramesWrapAndFreedImagesFallBack) {
  reg_.load_atlas(root_.string());
  const ImageId two = reg_.find("spr_two");
  struct Case {
    int frame, wrapped;
  };
  // The wrap never goes negative: with two frames, −1 gives 1, where the plain % operator would
  // give −1, and 7 gives 1.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{-1, 1}, Case{7, 1}}) {
    EXPECT_EQ(reg_.wrap_frame(two, c.frame), c.wrapped) << c.frame;
  }
  ImageInfo extra;
  extra.width = extra.height = 3;
  extra.frames.push_back({SourceKind::texture, 5, 0, 0, 3, 3});
  const ImageId id = reg_.add(extra);
  EXPECT_TRUE(reg_.exists(id));
  reg_.remove(id);
  EXPECT_FALSE(reg_.exists(id));
  EXPECT_EQ(reg_.info(id).width, 32) << "a freed id reads as the placeholder";
  reg_.remove(two);
  EXPECT_TRUE(reg_.exists(two)) << "atlas images are never freed";
}

TEST_F(Registry, AFreedImagesSlotIsTakenAgainUnderAnIdThatTheOldOneNeverMatches) {
  reg_.load_atlas(root_.string());
  const ImageId atlas_image = reg_.find("spr_two");
  const ImageId first = reg_.add(picture(3));
  // Measured with one added picture alive. From here each add() should take the slot just freed,
  // so the count must not move.
  const std::size_t slots = reg_.slot_count();
  std::vector<ImageId> freed;
  ImageId last = first;
  // A session of races: each loads its pictures and frees them when it ends.
  for (int race = 0; race < 1000; ++race) {
    // Freed before the next one is added: in the other order two pictures would be alive at once
    // and would need two slots.
    reg_.remove(last);
    freed.push_back(last);
    last = reg_.add(picture(4 + race));
  }
  EXPECT_EQ(reg_.slot_count(), slots) << "the catalogue grows with every picture loaded and freed";
  EXPECT_TRUE(reg_.exists(last));
  // Widths grow by one each round, so the last picture is 1003 wide and an older one left in the
  // slot would show.
  EXPECT_EQ(reg_.info(last).width, 4 + 999);
  for (const ImageId old : freed) {
    ASSERT_FALSE(reg_.exists(old)) << "a freed id names the picture now in its slot";
    // The live picture is 1003 wide, so a width of 32 here can only come from the placeholder.
    ASSERT_EQ(reg_.info(old).width, 32) << "a freed id reads as the placeholder";
  }
  EXPECT_TRUE(reg_.exists(atlas_image));
  EXPECT_EQ(reg_.find("spr_two"), atlas_image);
}

TEST_F(Registry, AFreedIdNeverNamesALaterPictureOnceItsSlotHasRunThroughEveryGeneration) {
  // A long session: one picture loaded and freed more often than a slot has generations.
  const int loads = static_cast<int>(ImageRegistry::kSlotGenerations) + 10;
  std::set<ImageId> freed;
  ImageId last = reg_.add(picture(3));
  const std::size_t slots = reg_.slot_count();
  for (int load = 0; load < loads; ++load) {
    reg_.remove(last);
    freed.insert(last);
    last = reg_.add(picture(4 + load));
    // Checked in every round against all ids freed so far, so a generation count that wraps round
    // is caught at the very load where an id repeats.
    ASSERT_FALSE(freed.contains(last)) << "load " << load << " reuses a freed picture's id";
  }
  EXPECT_TRUE(reg_.exists(last));
  EXPECT_EQ(reg_.info(last).width, 4 + loads - 1);
  for (const ImageId old : freed) ASSERT_FALSE(reg_.exists(old)) << "a freed id names a live picture";
  // A slot that has used up its generations is not filled again. The few loads left over share the
  // one slot that takes its place.
  EXPECT_LE(reg_.slot_count(), slots + 1) << "a retired slot is replaced by one new slot";
}

}  // namespace
}  // namespace br::gfx::testing
