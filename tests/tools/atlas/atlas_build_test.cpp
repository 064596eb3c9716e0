/*
 * Builds small atlases from SVG pictures written to a temporary folder and checks the JSON index,
 * the page files and the pictures written beside them. The fixture lays out a still picture, a
 * two-frame animation and a texture. A test then adds or replaces sources, changes the shared
 * options, calls build_atlas and reads the results back from disk. That order matters, because the
 * readers see only what a build has left under the current output path. Several tests build more
 * than once to check caching, stale output and repeatable bytes.
 */
#include "atlas/atlas_build.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>

#include "atlas/page_groups.h"
#include "atlas/pixels.h"
#include "atlas/sources.h"
#include "platform/gfx/page_file.h"

namespace atlas {
namespace {
namespace fs = std::filesystem;

// A rectangle picture: a `w`×`h` design-pixel SVG with one opaque rectangle.
std::string rect_svg(int w, int h, int x, int y, int rw, int rh, const char* colour = "#ff8800") {
  // Only the rectangle is drawn, so the rest of the picture stays transparent and the expected
  // bounding box follows directly from x, y, rw and rh.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
         "\"><rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(rw) +
         "\" height=\"" + std::to_string(rh) + "\" fill=\"" + colour + "\"/></svg>";
}

// A page the builder wrote, as the builder's pixels; nothing when it is no sound page file.
std::optional<Pixels> load_page(const fs::path& file) {
  auto read = br::gfx::read_page(file.string());
  if (!read) return std::nullopt;
  Pixels out;
  out.width = read->width;
  out.height = read->height;
  // The pixel bytes are moved out, so read->rgba must not be used after this line.
  out.rgba = std::move(read->rgba);
  return out;
}

// Gives each test its own source tree, cache and output folder under one base folder, so that no
// build can reuse another test's cached pictures or pages.
class AtlasBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together keep tests apart when several test processes share
    // the temporary folder.
    base = fs::path(::testing::TempDir()) / ("br_atlas_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended before TearDown may have left under the same name; an old cache
    // would upset the rasterised and reused counts.
    fs::remove_all(base);
    options = {base / "images", base / "cache", base / "out", BR_RSVG_CONVERT};
    // These defaults make three images from four SVG files, since spr_anim has two frames. The
    // tests that count images or rasterised pictures rely on those numbers.
    put("ui/spr_box.svg", rect_svg(40, 20, 10, 5, 20, 10));
    put("ui/spr_anim/0.svg", rect_svg(30, 30, 0, 0, 30, 15, "#00aa00"));
    put("ui/spr_anim/1.svg", rect_svg(30, 30, 5, 20, 10, 5, "#0000aa"));
    put("ui/images.json", R"({"spr_anim": {"origin": [3, 4.5], "mask": true}})");
    put("roads/spr_test_road.svg", rect_svg(64, 32, 0, 0, 64, 32));
    put("roads/images.json", R"({"spr_test_road": {"texture": true}})");
  }
  void TearDown() override { fs::remove_all(base); }

  // Writes a source file below options.source, replacing one of the same name. The temporary
  // stream closes at the end of its statement, so the text is on disk before a build reads it.
  void put(const std::string& name, const std::string& text) {
    fs::create_directories((options.source / name).parent_path());
    std::ofstream(options.source / name) << text;
  }
  // Parses the index afresh on each call from the current options.out, so it must follow a build,
  // and it follows a test that switches the output folder. Missing or malformed JSON makes parse
  // throw, which fails the test.
  nlohmann::json index() {
    std::ifstream in(options.out / "index.json");
    return nlohmann::json::parse(in);
  }

  fs::path base;
  // Shared by the builds of one test, so a changed limit or folder stays in force until the test
  // changes it again.
  BuildOptions options;
};

TEST_F(AtlasBuild, IndexDescribesSizesOriginsBoxesAndTextures) {
  const auto result = build_atlas(options);
  ASSERT_TRUE(result.ok);
  // The texture counts as an image here, although it gets no entry under "images" in the index.
  EXPECT_EQ(result.images, 3);
  const auto idx = index();
  EXPECT_EQ(idx["scale"], 2);
  EXPECT_EQ(idx["pages"], nlohmann::json({"page_0.zrgba"}));

  const auto& box = idx["images"]["spr_box"];
  EXPECT_EQ(box["width"], 40);
  EXPECT_EQ(box["height"], 20);
  // spr_box has no origin in images.json, so it gets its centre: 40 / 2 = 20 and 20 / 2 = 10.
  EXPECT_EQ(box["xorigin"], 20);
  EXPECT_EQ(box["yorigin"], 10);
  // The box holds inclusive left, top, right and bottom in design pixels: 10 + 20 - 1 = 29 and 5 +
  // 10 - 1 = 14.
  EXPECT_EQ(box["bbox"], nlohmann::json({10, 5, 29, 14}));
  EXPECT_EQ(box["mask"], false);
  ASSERT_EQ(box["frames"].size(), 1u);
  // Frame sizes are in page pixels, design size times the scale of 2, whereas width, height,
  // origin and bbox stay in design pixels.
  EXPECT_EQ(box["frames"][0]["w"], 80);
  EXPECT_EQ(box["frames"][0]["h"], 40);

  const auto& anim = idx["images"]["spr_anim"];
  EXPECT_EQ(anim["xorigin"], 3);
  EXPECT_EQ(anim["yorigin"], 4.5);
  EXPECT_EQ(anim["mask"], true);
  // Frame 0 covers x 0 to 29 and y 0 to 14, frame 1 covers x 5 to 14 and y 20 to 24, so the bottom
  // edge comes from frame 1 and the other three from frame 0.
  EXPECT_EQ(anim["bbox"], nlohmann::json({0, 0, 29, 24})) << "union over both frames";
  EXPECT_EQ(anim["frames"].size(), 2u);

  EXPECT_FALSE(idx["images"].contains("spr_test_road"));
  EXPECT_EQ(idx["textures"]["spr_test_road"], "textures/spr_test_road.png");
  const auto road = load_png(options.out / "textures/spr_test_road.png");
  ASSERT_TRUE(road);
  // A texture is written at the build's scale too: 64 × 32 design pixels become 128 × 64.
  EXPECT_EQ(road->width, 128);
  EXPECT_EQ(road->height, 64);
}

TEST_F(AtlasBuild, FramesOnThePagesMatchTheirPicturesWithExtrudedGutters) {
  ASSERT_TRUE(build_atlas(options).ok);
  const auto idx = index();
  const auto page = load_page(options.out / idx["pages"][0].get<std::string>());
  ASSERT_TRUE(page);
  // Each corner is the rectangle's design position times the scale of 2: spr_box's (10, 5) becomes
  // (20, 10), and the second animation frame's (5, 20) becomes (10, 40).
  const struct {
    const char* image;
    int frame;
    std::uint8_t r, g, b;  // colour at the frame's top-left opaque corner
    int x, y;              // that corner, in page pixels from the frame's corner
  } cases[] = {{"spr_box", 0, 0xff, 0x88, 0x00, 20, 10},
               {"spr_anim", 0, 0x00, 0xaa, 0x00, 0, 0},
               {"spr_anim", 1, 0x00, 0x00, 0xaa, 10, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.image);
    const auto& f = idx["images"][c.image]["frames"][c.frame];
    const int fx = f["x"], fy = f["y"];
    const std::uint8_t* px = page->at(fx + c.x, fy + c.y);
    EXPECT_EQ(px[0], c.r);
    EXPECT_EQ(px[1], c.g);
    EXPECT_EQ(px[2], c.b);
    EXPECT_EQ(px[3], 255);
  }
  // spr_anim frame 0 is opaque at its top-left corner, so the 2-pixel gutter copies it.
  const auto& f = idx["images"]["spr_anim"]["frames"][0];
  // This is the outermost gutter pixel on the diagonal, so it is opaque only if the edge is
  // extruded both sideways and upwards by the full two pixels.
  EXPECT_EQ(page->at(int(f["x"]) - 2, int(f["y"]) - 2)[3], 255);
  EXPECT_EQ(std::memcmp(page->at(int(f["x"]) - 1, int(f["y"])), page->at(int(f["x"]), int(f["y"])), 4), 0);
}

// The whole bytes of a file.
std::string file_bytes(const fs::path& file) {
  // Binary mode keeps the bytes as they are on platforms that translate line endings.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(AtlasBuild, TheSameSourcesGiveByteIdenticalIndexAndPages) {
  // Sizes run from 10 × 60 to 87 × 27, which gives the packer a varied set to order and place.
  for (int i = 0; i < 12; ++i)
    put("more/spr_extra_" + std::to_string(i) + ".svg", rect_svg(10 + 7 * i, 60 - 3 * i, 0, 0, 5, 5));
  ASSERT_TRUE(build_atlas(options).ok);
  const fs::path first = options.out;
  options.out = base / "out_again";
  options.cache = base / "cache_again";  // rasterised afresh, not read back from the first build
  ASSERT_TRUE(build_atlas(options).ok);
  const std::string index_bytes = file_bytes(first / "index.json");
  // A file that cannot be opened reads as an empty string, so two missing indexes would otherwise
  // compare equal.
  EXPECT_FALSE(index_bytes.empty());
  EXPECT_EQ(index_bytes, file_bytes(options.out / "index.json"));
  const auto idx = index();
  ASSERT_FALSE(idx["pages"].empty());
  for (const auto& page : idx["pages"]) {
    SCOPED_TRACE(page.get<std::string>());
    EXPECT_EQ(file_bytes(first / page.get<std::string>()), file_bytes(options.out / page.get<std::string>()));
  }
}

TEST_F(AtlasBuild, RebuildRasterisesOnlyChangedPictures) {
  const auto first = build_atlas(options);
  // The counts are per SVG file, not per image: the box, two animation frames and the road make
  // four.
  EXPECT_EQ(first.rasterised, 4);
  EXPECT_EQ(first.reused, 0);
  const auto second = build_atlas(options);
  EXPECT_EQ(second.rasterised, 0);
  EXPECT_EQ(second.reused, 4);
  put("ui/spr_box.svg", rect_svg(40, 20, 0, 0, 40, 20));
  const auto third = build_atlas(options);
  EXPECT_EQ(third.rasterised, 1);
  EXPECT_EQ(third.reused, 3);
  // The new box, 0 to 39 by 0 to 19, shows that the redrawn picture reached the index instead of
  // the cached one.
  EXPECT_EQ(index()["images"]["spr_box"]["bbox"], nlohmann::json({0, 0, 39, 19}));
}

TEST_F(AtlasBuild, SmallPagesSpillOverAndOversizedPicturesFail) {
  // spr_box takes 84 × 44 page pixels with its gutter, spr_anim's two frames a block of 64 × 128:
  // side by side or one above the other they overflow 130, so one per page.
  options.max_page_side = 130;
  // Side by side the widths add up to 84 + 64 = 148, and stacked the heights to 44 + 128 = 172,
  // both over 130, while each block alone fits.
  auto result = build_atlas(options);
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.pages, 2);
  const auto idx = index();
  for (const auto& name : idx["pages"]) {
    const auto page = load_page(options.out / name.get<std::string>());
    ASSERT_TRUE(page);
    EXPECT_LE(page->width, 130);
    EXPECT_LE(page->height, 130);
  }
  options.max_page_side = 60;
  // Even a single animation frame needs 60 + 4 = 64 pixels, so nothing can be packed. The output
  // folder still holds the two pages of the build before, which is what the next check depends on.
  result = build_atlas(options);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(fs::exists(options.out / "page_1.zrgba")) << "stale pages are removed";
}

TEST_F(AtlasBuild, AnAnimationsFramesShareOnePageEvenWhenLooseFramesWouldSplit) {
  put("ui/spr_anim/2.svg", rect_svg(30, 30, 0, 0, 5, 5));
  put("ui/spr_anim/3.svg", rect_svg(30, 30, 0, 0, 5, 5));
  options.max_page_side = 160;  // four frames: a 124 × 124 block
  ASSERT_TRUE(build_atlas(options).ok);
  const auto frames = index()["images"]["spr_anim"]["frames"];
  ASSERT_EQ(frames.size(), 4u);
  for (const auto& f : frames) EXPECT_EQ(f["page"], frames[0]["page"]);
  // One step is a 60-pixel frame plus a 2-pixel gutter on either side, 64 in all. Frame 1 stands
  // to the right of frame 0, and frame 2 starts the second row.
  EXPECT_EQ(frames[1]["x"].get<int>() - frames[0]["x"].get<int>(), 64);
  EXPECT_EQ(frames[2]["y"].get<int>() - frames[0]["y"].get<int>(), 64);

  // Pages of 100 hold any one 64-pixel frame but not the four together.
  options.max_page_side = 100;
  EXPECT_FALSE(build_atlas(options).ok) << "frames that together fit no page are reported, not split";
  // The failed build still writes an index. The earlier build had listed spr_anim, so its absence
  // shows that the file was rewritten and not just left in place.
  EXPECT_FALSE(index()["images"].contains("spr_anim"));
  EXPECT_TRUE(index()["images"].contains("spr_box"));
}

// One frame that is a single pixel wider makes the build fail and drops the whole animation, while
// other images are still indexed.
TEST_F(AtlasBuild, FramesOfDifferentSizesAreRejected) {
  put("ui/spr_anim/1.svg", rect_svg(31, 30, 0, 0, 10, 10));
  const auto result = build_atlas(options);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(index()["images"].contains("spr_anim"));
  EXPECT_TRUE(index()["images"].contains("spr_box"));
}

TEST_F(AtlasBuild, AnImageAtScaleOneKeepsItsDesignSizeWithSmallerFrames) {
  put("sky/spr_far_hills.svg", rect_svg(40, 20, 10, 5, 20, 10));
  put("sky/images.json", R"({"spr_far_hills": {"scale": 1}})");
  ASSERT_TRUE(build_atlas(options).ok);
  const auto idx = index();
  const auto& hills = idx["images"]["spr_far_hills"];
  EXPECT_EQ(hills["width"], 40);
  EXPECT_EQ(hills["height"], 20);
  EXPECT_EQ(hills["bbox"], nlohmann::json({10, 5, 29, 14}));
  // At scale 1 a design pixel is one page pixel, so the frame is 40 × 20 where the same drawing in
  // spr_box takes 80 × 40.
  EXPECT_EQ(hills["frames"][0]["w"], 40);
  EXPECT_EQ(hills["frames"][0]["h"], 20);
  EXPECT_EQ(idx["images"]["spr_box"]["frames"][0]["w"], 80) << "others keep the build's scale";
}

TEST_F(AtlasBuild, APictureLoadedByPathIsWrittenAtDesignSizeBesideTheAtlasNotPacked) {
  put("decor/race_village_bush.svg", rect_svg(40, 20, 0, 0, 40, 20));
  put("decor/images.json", R"({"race_village_bush": {"file": "race/village/bush.png"}})");
  ASSERT_TRUE(build_atlas(options).ok);
  // The "file" path is taken from the parent of the output folder, here the test's base folder,
  // and missing subfolders are created by the build.
  const auto picture = load_png(options.out.parent_path() / "race/village/bush.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 40);
  EXPECT_EQ(picture->height, 20);
  EXPECT_FALSE(index()["images"].contains("race_village_bush"));
}

// The extension in "file" chooses the format: .zrgba gives a page file that load_page reads, where
// .png gives a PNG.
TEST_F(AtlasBuild, APictureFileNamedAsAPageIsWrittenInThePageFormat) {
  put("decor/spr_backdrop.svg", rect_svg(40, 20, 0, 0, 40, 20));
  put("decor/images.json", R"({"spr_backdrop": {"file": "sprites/backdrop.zrgba"}})");
  ASSERT_TRUE(build_atlas(options).ok);
  const fs::path file = options.out.parent_path() / "sprites/backdrop.zrgba";
  EXPECT_FALSE(load_png(file)) << "not a PNG";
  const auto picture = load_page(file);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 40);
  EXPECT_EQ(picture->height, 20);
  EXPECT_EQ(picture->at(0, 0)[0], 0xff);
}

TEST_F(AtlasBuild, APictureFileOutsideTheDataFolderIsRefused) {
  put("decor/race_bad.svg", rect_svg(8, 8, 0, 0, 8, 8));
  put("decor/images.json", R"({"race_bad": {"file": "../../escape.png"}})");
  // The two parent steps would climb out of the folder that holds the output, so the build must
  // report failure and write nothing there.
  EXPECT_FALSE(build_atlas(options).ok);
  EXPECT_FALSE(fs::exists(options.out.parent_path() / "../../escape.png"));
}

TEST_F(AtlasBuild, PageGroupsKeepTheirPicturesOnPagesOfTheirOwn) {
  put("menus/spr_menu_a.svg", rect_svg(20, 20, 0, 0, 20, 20, "#00ff00"));
  put("menus/spr_menu_b.svg", rect_svg(20, 20, 0, 0, 20, 20, "#0000ff"));
  put("page_groups.json", R"({"menus/*": "menus", "ui/*": "menus", "ui/spr_box": "race"})");
  const auto result = build_atlas(options);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.pages, 2) << "every picture would fit on one page";
  const auto idx = index();
  ASSERT_EQ(idx["page_groups"], nlohmann::json({"menus", "race"})) << "one group per page, in name order";
  const auto page_of = [&](const char* name) { return idx["images"][name]["frames"][0]["page"].get<int>(); };
  EXPECT_EQ(page_of("spr_box"), 1);
  for (const char* name : {"spr_menu_a", "spr_menu_b", "spr_anim"}) EXPECT_EQ(page_of(name), 0) << name;
  EXPECT_EQ(idx["images"]["spr_anim"]["frames"][1]["page"], 0);

  // Pixels land on their group's page: spr_box's orange on page 1.
  const auto box = idx["images"]["spr_box"]["frames"][0];
  const auto page = load_page(options.out / "page_1.zrgba");
  ASSERT_TRUE(page);
  // The frame is 80 × 40 and its rectangle covers x 20 to 59 and y 10 to 29, so the offset (40,
  // 20) lies well inside the orange.
  const std::uint8_t* px = page->at(box["x"].get<int>() + 40, box["y"].get<int>() + 20);
  EXPECT_EQ(px[0], 0xff);
  EXPECT_EQ(px[1], 0x88);

  // The next build writes to the same folder, so the first index has to be read before it is
  // overwritten.
  const std::string first = file_bytes(options.out / "index.json");
  ASSERT_TRUE(build_atlas(options).ok);
  EXPECT_EQ(first, file_bytes(options.out / "index.json")) << "the grouped index is byte-identical between builds";
}

TEST_F(AtlasBuild, WithoutGroupRulesEveryPictureSharesThePages) {
  // The fixture writes no page_groups.json, so the single page belongs to the shared group.
  ASSERT_TRUE(build_atlas(options).ok);
  EXPECT_EQ(index()["page_groups"], nlohmann::json({kSharedPageGroup}));
}

TEST_F(AtlasBuild, AnImageNameInTwoGroupFoldersIsNamedWithBothPlaces) {
  // Both ui and roads already hold an images.json, so the empty result also shows that settings
  // files do not count as picture names.
  EXPECT_EQ(duplicate_names(options.source), std::vector<std::string>{});
  put("world/spr_box.svg", rect_svg(40, 20, 0, 0, 40, 20));
  put("world/spr_anim/0.svg", rect_svg(30, 30, 0, 0, 30, 15));
  put("world/spr_tree.svg", rect_svg(8, 8, 0, 0, 8, 8));
  // Entries come sorted by image name. An animation is named by its folder and a still by its
  // file, and spr_tree is absent because it occurs once.
  EXPECT_EQ(duplicate_names(options.source), (std::vector<std::string>{"spr_anim: ui/spr_anim, world/spr_anim",
                                                                       "spr_box: ui/spr_box.svg, world/spr_box.svg"}));
}

}  // namespace
}  // namespace atlas
