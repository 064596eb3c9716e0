/*
 * Gives each GL test a fresh world: an offscreen context, a temporary data root with a
 * hand-painted atlas, and a renderer that loads from it. A test calls begin, draws, ends the frame
 * and then reads pixels back to compare colours. The painted rectangles and the atlas index
 * describe the same layout twice, so a change to one needs the same change in the other.
 */
#include "gl_fixture.h"

#include <unistd.h>

#include <fstream>
#include <ostream>

#include "platform/gfx/gl_renderer.h"

namespace br::gfx::testing {
namespace fs = std::filesystem;

namespace {

// Overwrites all four channels without blending, so a later fill covers an earlier one. The
// rectangle must lie inside the page and the channels within 0 to 255, since neither is checked
// here.
void fill(Pixels& page, int x0, int y0, int w, int h, Rgba c) {
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      std::uint8_t* p = &page.rgba[(static_cast<std::size_t>(y) * page.width + x) * 4];
      for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(c[i]);
    }
  }
}

}  // namespace

fs::path make_test_data_root() {
  // The process id keeps test programs running side by side apart. Tests within one process share
  // the path, so whatever is left there is removed before building.
  const fs::path root = fs::temp_directory_path() / ("br_gfx_test_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "atlas");
  fs::copy(fs::path(BR_SOURCE_DIR) / "data" / "shaders", root / "shaders", fs::copy_options::recursive);
  // Page 0 (64 × 32, atlas scale 1):
  //   spr_red   (0, 0) 20 × 10 opaque red
  //   spr_slice (20, 0) 12 × 12: a 4-pixel green border round a centre whose left half is
  //             red and right half blue
  //   spr_dot   (32, 0) 8 × 8, masked: a white 4 × 4 square in the top-left, the rest clear
  //   spr_two   frames (40, 0) and (44, 0), 4 × 4 red then blue
  //   spr_hill  (48, 16) 16 × 16: the top half clear, the bottom half green; drawn as strips
  //   spr_wall  (0, 16) 16 × 8 opaque blue, one opaque strip as the builder gives such a picture
  Pixels page{64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 0)};
  fill(page, 0, 0, 20, 10, {255, 0, 0, 255});
  // The whole 12 × 12 square goes green first, then the two halves of the centre are painted over
  // it; the other order would wipe them out. The centre starts at (20 + 4, 0 + 4).
  fill(page, 20, 0, 12, 12, {0, 255, 0, 255});
  fill(page, 24, 4, 2, 4, {255, 0, 0, 255});
  fill(page, 26, 4, 2, 4, {0, 0, 255, 255});
  fill(page, 32, 0, 4, 4, {255, 255, 255, 255});
  fill(page, 40, 0, 4, 4, {255, 0, 0, 255});
  fill(page, 44, 0, 4, 4, {0, 0, 255, 255});
  // The picture itself starts at x = 48, so 47 is the gutter and 17 columns reach the page's edge
  // at 63. Rows 24 to 31 are the lower half of its 16.
  fill(page, 47, 24, 17, 8, {0, 255, 0, 255});  // with a gutter column on its left, as the builder leaves
  fill(page, 0, 16, 16, 8, {0, 0, 255, 255});
  write_png((root / "atlas" / "page_0.png").string(), page);
  Pixels tex{4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255)};
  fs::create_directories(root / "atlas" / "textures");
  write_png((root / "atlas" / "textures" / "white.png").string(), tex);
  // The stream is a temporary that closes at the end of this statement, so the index is fully
  // written before a renderer reads it. The yorigin of 5 on spr_red matters to tests: drawn at y =
  // 10 it covers rows 5 to 14.
  std::ofstream(root / "atlas" / "index.json") << R"({
      "scale": 1, "pages": ["page_0.png"],
      "images": {
        "spr_red": {"width": 20, "height": 10, "xorigin": 0, "yorigin": 5, "bbox": [0, 0, 19, 9],
                    "mask": false, "frames": [{"page": 0, "x": 0, "y": 0, "w": 20, "h": 10}]},
        "spr_slice": {"width": 12, "height": 12, "xorigin": 0, "yorigin": 0, "bbox": [0, 0, 11, 11],
                      "mask": false, "frames": [{"page": 0, "x": 20, "y": 0, "w": 12, "h": 12}]},
        "spr_dot": {"width": 8, "height": 8, "xorigin": 0, "yorigin": 0, "bbox": [0, 0, 3, 3],
                    "mask": true, "frames": [{"page": 0, "x": 32, "y": 0, "w": 8, "h": 8}]},
        "spr_two": {"width": 4, "height": 4, "xorigin": 2, "yorigin": 2, "bbox": [0, 0, 3, 3],
                    "mask": false, "frames": [{"page": 0, "x": 40, "y": 0, "w": 4, "h": 4},
                                              {"page": 0, "x": 44, "y": 0, "w": 4, "h": 4}]},
        "spr_wall": {"width": 16, "height": 8, "xorigin": 0, "yorigin": 0, "bbox": [0, 0, 15, 7],
                     "mask": false, "strips": [[0, 16, 0, 8, 0, 8]],
                     "frames": [{"page": 0, "x": 0, "y": 16, "w": 16, "h": 8}]},
        "spr_hill": {"width": 16, "height": 16, "xorigin": 0, "yorigin": 0, "bbox": [0, 8, 15, 15],
                     "mask": false, "strips": [[0, 8, 7, 16, 9, 15], [8, 16, 7, 16, 9, 15]],
                     "frames": [{"page": 0, "x": 48, "y": 16, "w": 16, "h": 16}]}
      },
      "textures": {"tex_white": "textures/white.png"}
    })";
  return root;
}

Rgba Readback::at(int x, int y) const {
  // Rows are packed without padding, 4 bytes a pixel: in a 64-wide image (2, 1) starts at byte (64
  // + 2) * 4 = 264. The caller keeps x and y inside the image.
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

bool near(const Rgba& a, const Rgba& b, int tolerance) {
  for (int i = 0; i < 4; ++i) {
    // The tolerance is inclusive and applies to each channel separately, alpha too: with 2, a
    // difference of 2 passes and 3 fails.
    if (std::abs(a[i] - b[i]) > tolerance) return false;
  }
  return true;
}

void GlFixture::SetUp() {
  // The context comes first because the renderer's GL calls need one, and the data root must exist
  // before the renderer opens it. A failed assertion here makes gtest skip the test body but still
  // run TearDown.
  gl_ = std::make_unique<app::OffscreenGl>(width, height, "gfx test");
  ASSERT_TRUE(gl_->ready()) << gl_->error();
  root_ = make_test_data_root();
  r_ = make_gl_renderer(root_.string());
  ASSERT_NE(r_, nullptr);
}

void GlFixture::TearDown() {
  // The renderer goes before the context, so that it can still free its GL objects.
  r_.reset();
  gl_.reset();
  std::filesystem::remove_all(root_);
}

void GlFixture::begin() {
  r_->begin_frame(width, height);
  View v;
  // A camera at the origin with the window's own size makes one drawing unit one pixel, so tests
  // can read back at the coordinates they drew to. The caller ends the frame.
  v.camera = {0, 0, width, height, 1};
  v.screen_width = width;
  v.screen_height = height;
  r_->set_view(v);
  r_->set_layer(Layer::screen);
  r_->clear(c_black, 1);
}

Readback GlFixture::screen() {
  Readback out;
  // The call fills in the width and height as well, and at() depends on that width to find a row.
  out.rgba = r_->read_pixels(out.width, out.height);
  return out;
}

Readback GlFixture::target(TargetId id) {
  Readback out;
  out.rgba = r_->read_target_pixels(id, out.width, out.height);
  return out;
}

std::ostream& operator<<(std::ostream& out, const Rgba& c) {
  return out << "(" << c[0] << ", " << c[1] << ", " << c[2] << ", " << c[3] << ")";
}

}  // namespace br::gfx::testing
