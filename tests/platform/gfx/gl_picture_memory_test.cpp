// Picture memory of the GL renderer: pictures loaded from files are released while a scene
// does not draw them and load again, with their pixels, under the same ids.
#include <gtest/gtest.h>

#include <malloc.h>

#include <chrono>
#include <fstream>
#include <new>
#include <thread>

#include "gl_fixture.h"
#include "platform/gfx/gl_renderer.h"
#include "platform/gfx/page_file.h"
#include "support/log_capture.h"

namespace br::gfx::testing {
namespace {

namespace fs = std::filesystem;

const Rgba red{255, 0, 0, 255};
const Rgba green{0, 255, 0, 255};
const Rgba magenta{255, 0, 255, 255};

// The sanitizers' allocator reports the bytes in use; weak, so a build without them links.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

std::size_t heap_in_use() {
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

// Drawn frames a new scene gets before the pictures it did not draw go.
constexpr int kSettleFrames = 30;

class GlPictureMemory : public GlFixture {
 protected:
  static constexpr std::size_t kPage1Bytes = 16 * 16 * 4;

  void SetUp() override {
    GlFixture::SetUp();
    // A second page of 16 × 16 with spr_green, an 8 × 8 green square, at its top-left, in the
    // page format the atlas builder writes (page 0 is a PNG: the renderer reads either).
    Pixels page{16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 0)};
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        std::uint8_t* p = &page.rgba[(static_cast<std::size_t>(y) * 16 + x) * 4];
        p[1] = p[3] = 255;
      }
    ASSERT_TRUE(write_page(page_1().string(), page.width, page.height, page.rgba));
    std::ofstream(root_ / "atlas" / "index.json") << R"({
      "scale": 1, "pages": ["page_0.png", "page_1.zrgba"], "page_groups": ["reds", "greens"],
      "images": {
        "spr_red": {"width": 20, "height": 10, "xorigin": 0, "yorigin": 0, "bbox": [0, 0, 19, 9],
                    "frames": [{"page": 0, "x": 0, "y": 0, "w": 20, "h": 10}]},
        "spr_green": {"width": 8, "height": 8, "xorigin": 0, "yorigin": 0, "bbox": [0, 0, 7, 7],
                      "frames": [{"page": 1, "x": 0, "y": 0, "w": 8, "h": 8}]}
      },
      "textures": {"tex_white": "textures/white.png"}
    })";
    r_.reset();
    r_ = make_gl_renderer(root_.string());
    ASSERT_NE(r_, nullptr);
    red_ = r_->image("spr_red");
    green_ = r_->image("spr_green");
  }

  // One frame: red at (0, 0), green at (30, 30) when asked for.
  void frame(bool with_green) {
    begin();
    r_->draw_image(red_, 0, 0, 0);
    if (with_green) r_->draw_image(green_, 0, 30, 30);
    r_->end_frame();
  }

  fs::path page_1() const { return root_ / "atlas" / "page_1.zrgba"; }

  ImageId red_ = 0, green_ = 0;
};

TEST_F(GlPictureMemory, APageTheNewSceneDoesNotDrawIsReleasedAndLoadsAgainWithItsPixels) {
  frame(true);
  const std::size_t both = r_->texture_bytes();
  test::LogCapture log;
  r_->begin_scene();
  for (int i = 0; i < kSettleFrames; ++i) frame(false);
  EXPECT_EQ(r_->texture_bytes(), both) << "kept while the scene settles";
  frame(false);
  EXPECT_EQ(r_->texture_bytes(), both - kPage1Bytes);
  EXPECT_TRUE(log.contains("released 1 pictures"));
  EXPECT_EQ(screen().at(2, 2), red) << "the page in use stays";

  frame(true);
  EXPECT_EQ(r_->texture_bytes(), both);
  const Readback s = screen();
  EXPECT_EQ(s.at(33, 33), green);
  EXPECT_EQ(s.at(2, 2), red);
}

TEST_F(GlPictureMemory, APageDrawnWhileTheSceneSettlesStays) {
  frame(true);
  const std::size_t both = r_->texture_bytes();
  r_->begin_scene();
  for (int i = 0; i < 2 * kSettleFrames; ++i) frame(i == kSettleFrames - 1);
  EXPECT_EQ(r_->texture_bytes(), both);
}

TEST_F(GlPictureMemory, ReleasingEveryPictureKeepsTheirIdsWorking) {
  const TextureId white = r_->named_texture("tex_white");
  const ImageId file_picture = r_->load_image_file(page_1().string(), 0, 0);
  frame(true);
  const std::size_t before = r_->texture_bytes();
  r_->release_pictures();
  const std::size_t released = 64 * 32 * 4 + kPage1Bytes + 4 * 4 * 4 + kPage1Bytes;
  EXPECT_EQ(r_->texture_bytes(), before - released);

  begin();
  r_->draw_image(file_picture, 0, 0, 40);  // the picture file: green in its top-left
  const std::array<Vertex, 3> tri{
      {{40, 0, 255, 255, 255, 255, 0, 0}, {60, 0, 255, 255, 255, 255, 1, 0}, {40, 20, 255, 255, 255, 255, 0, 1}}};
  r_->draw_vertices(white, Primitive::triangle_list, tri);
  r_->end_frame();
  const Readback s = screen();
  EXPECT_EQ(s.at(2, 42), green);
  EXPECT_EQ(s.at(42, 2), (Rgba{255, 255, 255, 255}));
}

TEST_F(GlPictureMemory, APageWhoseFileIsGoneOrDamagedDrawsThePlaceholderWithOneLogLine) {
  std::string good;
  {
    std::ifstream in(page_1(), std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  struct Case {
    const char* what;
    bool first_load;  // damaged before the page is first loaded, or before it loads again
    std::string bytes;
  };
  std::string flipped = good;
  flipped[flipped.size() - 6] ^= 0x21;
  const Case cases[] = {{"gone", false, ""},
                        {"cut in half", false, good.substr(0, good.size() / 2)},
                        {"a byte flipped", false, flipped},
                        {"cut in half before the first load", true, good.substr(0, good.size() / 2)},
                        {"gone before the first load", true, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(page_1(), std::ios::binary | std::ios::trunc) << good;
    r_.reset();
    r_ = make_gl_renderer(root_.string());
    ASSERT_NE(r_, nullptr);
    red_ = r_->image("spr_red");
    green_ = r_->image("spr_green");
    if (!c.first_load) {
      frame(true);
      r_->release_pictures();
    }
    if (c.bytes.empty()) {
      fs::remove(page_1());
    } else {
      std::ofstream(page_1(), std::ios::binary | std::ios::trunc) << c.bytes;
    }
    test::LogCapture log;
    frame(true);
    frame(true);
    EXPECT_EQ(screen().at(31, 31), magenta);
    EXPECT_EQ(screen().at(2, 2), red) << "the other page loads";
    int lines = 0;
    for (const auto& line : log.lines()) lines += line.find("cannot load") != std::string::npos;
    EXPECT_EQ(lines, 1);
  }
}

// Decodes as the game does, but slowly enough that what follows happens while it runs.
std::optional<Pixels> slow_decoder(const std::string& path) {
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  return read_picture(path);
}

// A scene change as the runtime makes it: the prefetch is asked for in the passage scene's
// start, the passage scene draws a frame, then the target scene begins.
class GlPrefetch : public GlPictureMemory {
 protected:
  void change_scene_prefetching(const std::vector<std::string>& groups) {
    r_->prefetch_page_groups(groups);
    r_->begin_scene();  // the passage scene
    frame(false);
    r_->begin_scene();     // the target
    finish_prefetch(*r_);  // so that the files can change: the pixels were read before
  }
  int cannot_load_lines(const test::LogCapture& log) const {
    int lines = 0;
    for (const auto& line : log.lines()) lines += line.find("cannot load") != std::string::npos;
    return lines;
  }
};

TEST_F(GlPrefetch, APrefetchedPageDrawsFromItsDecodedPixelsInTheSceneItWasAskedFor) {
  frame(false);
  change_scene_prefetching({"greens"});
  fs::remove(page_1());  // so only the prefetched pixels can draw it
  test::LogCapture log;
  frame(true);
  EXPECT_EQ(screen().at(33, 33), green);
  EXPECT_EQ(screen().at(2, 2), red);
  EXPECT_EQ(cannot_load_lines(log), 0);
}

TEST_F(GlPrefetch, APrefetchedPageTheScenesFirstFrameDoesNotDrawIsDroppedAfterIt) {
  frame(false);
  change_scene_prefetching({"greens"});
  frame(false);  // the target's first frame draws no green
  fs::remove(page_1());
  test::LogCapture log;
  frame(true);
  EXPECT_EQ(screen().at(31, 31), magenta) << "the decoded pixels are gone with the file";
  EXPECT_EQ(cannot_load_lines(log), 1);
}

TEST_F(GlPrefetch, OnlyTheAskedGroupsPagesThatAreNotInMemoryArePrefetched) {
  frame(true);  // both pages in memory
  r_->release_pictures();
  frame(false);  // red loads again; green stays released
  change_scene_prefetching({"reds", "greens"});
  fs::remove(page_1());
  fs::remove(root_ / "atlas" / "page_0.png");
  test::LogCapture log;
  frame(true);
  EXPECT_EQ(screen().at(33, 33), green) << "the released page was prefetched";
  EXPECT_EQ(screen().at(2, 2), red) << "the page in memory stays";
  EXPECT_EQ(cannot_load_lines(log), 0);
  change_scene_prefetching({"unknown group"});
  frame(true);
  EXPECT_EQ(screen().at(2, 2), red);
}

TEST_F(GlPrefetch, APageWhosePrefetchFailedOrThrewLoadsFromItsFileInTheScenesFirstFrame) {
  struct Case {
    const char* what;
    PictureDecoder decode;
  };
  const Case cases[] = {
      {"the decoder gives nothing (a file damaged, or gone, while it was read)",
       [](const std::string&) { return std::optional<Pixels>{}; }},
      {"the decoder throws (its pixels could not be allocated)",
       [](const std::string&) -> std::optional<Pixels> { throw std::bad_alloc(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    r_->release_pictures();
    set_prefetch_decoder(*r_, c.decode);
    change_scene_prefetching({"greens"});
    test::LogCapture log;
    frame(true);
    EXPECT_EQ(screen().at(33, 33), green);
    EXPECT_EQ(cannot_load_lines(log), 0);
  }
}

TEST_F(GlPrefetch, ChangesAskedWhileAnEarlierPrefetchStillDecodesDrawEveryPageFromItsOwnPixels) {
  set_prefetch_decoder(*r_, slow_decoder);  // the first change's worker is busy while the next are asked for
  frame(true);
  r_->release_pictures();
  r_->prefetch_page_groups({"greens"});
  r_->begin_scene();
  r_->prefetch_page_groups({"reds", "greens"});  // a second change before the first scene drew
  change_scene_prefetching({"reds"});
  frame(true);
  EXPECT_EQ(screen().at(33, 33), green);
  EXPECT_EQ(screen().at(2, 2), red);
}

TEST_F(GlPrefetch, TheRendererCanGoWhileItsPrefetchIsStillDecoding) {
  set_prefetch_decoder(*r_, slow_decoder);
  frame(true);
  r_->release_pictures();
  r_->prefetch_page_groups({"reds", "greens"});
  r_.reset();  // the game quits mid-change: the worker finishes with the files alone
  SUCCEED();
}

TEST_F(GlPictureMemory, TheHeapStaysFlatOverManyFramesOfStreamedDraws) {
  // Each frame streams batches through the one vertex buffer (the texture switch ends a batch).
  // An offscreen swap hands nothing to the driver: frames must not pile up in it.
  auto frames = [&](int n) {
    for (int f = 0; f < n; ++f) {
      begin();
      for (int batch = 0; batch < 10; ++batch)
        for (int q = 0; q < 100; ++q) r_->draw_image(batch % 2 ? red_ : green_, 0, q % 40, batch);
      r_->end_frame();
    }
  };
  frames(20);  // the driver's caches and pools fill first
  const std::size_t before = heap_in_use();
  frames(400);
  const std::size_t after = heap_in_use();
  // Queued without bound, the frames held about 90 MB here; handed over, only the few frames
  // the driver has not drawn yet are held (a few megabytes on a busy machine).
  EXPECT_LT(after, before + 16u * 1024 * 1024) << "from " << before << " to " << after << " bytes";
}

}  // namespace
}  // namespace br::gfx::testing
