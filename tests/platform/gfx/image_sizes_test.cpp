// Image sizes and boxes in the atlas index are numbers anything may stand in: sizes no int can
// hold give a box clamped to the largest frame side (clamped before the cast, which the
// undefined-behaviour check would stop on), and a box beyond it is left as the size gives it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gl_fixture.h"
#include "platform/gfx/image_registry.h"
#include "support/log_capture.h"

namespace br::gfx::testing {
namespace {

constexpr int kLargestFrameSidePx = 16384;  // the registry's bound on a frame's side

TEST(ImageSizes, SizesAndBoxesBeyondAnyIntAreClampedNotCast) {
  const std::filesystem::path root = make_test_data_root();
  br::test::LogCapture log;
  std::ofstream(root / "atlas" / "index.json") << R"({"pages": ["page_0.png"], "images": {
      "spr_huge": {"width": 1e300, "height": 2147483648, "bbox": [0, 0, 1e300, -1e300],
                   "frames": [{"page": 0, "x": 0, "y": 0, "w": 4, "h": 4}]}}})";
  ImageRegistry reg;
  ASSERT_TRUE(reg.load_atlas(root.string()));
  const ImageInfo& huge = reg.info(reg.find("spr_huge"));
  EXPECT_EQ(huge.bbox_right, kLargestFrameSidePx - 1);
  EXPECT_EQ(huge.bbox_bottom, kLargestFrameSidePx - 1);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace br::gfx::testing
