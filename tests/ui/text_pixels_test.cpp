// Texts drawn for real: an offscreen GL context, the shipped fonts and shaders, the atlas pages
// as GL render targets. Outlined texts in five languages, and right-to-left text with digits.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/app/offscreen_gl.h"
#include "platform/app/session.h"
#include "platform/gfx/png_file.h"
#include "platform/gfx/renderer.h"
#include "platform/text/rasteriser.h"
#include "runtime/runtime_state.h"
#include "ui/fonts.h"
#include "ui/text_atlas.h"
#include "ui/text_drawer.h"

namespace br::ui::test {
namespace {

// W and H size the GL context, the screen and the camera alike, so one unit of an element's
// position is one pixel in the picture read back.
constexpr int W = 512;
constexpr int H = 128;
constexpr gfx::Colour sky{120, 200, 255, 255};
constexpr gfx::Colour ink_blue{31, 36, 64, 255};

struct Screen {
  std::vector<std::uint8_t> rgba;
  int width = 0, height = 0;
  // Pixels lie row by row, four bytes each: in a picture 512 wide, at(3, 2) starts at byte (2 *
  // 512 + 3) * 4 = 4108. x and y must lie inside the picture.
  std::array<int, 4> at(int x, int y) const {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

// Alpha is left out. The tolerance holds per channel: with 12, white matches from 243 up, so
// strongly blended edge pixels don't count.
bool near(const std::array<int, 4>& a, gfx::Colour c, int tolerance) {
  return std::abs(a[0] - c.r) <= tolerance && std::abs(a[1] - c.g) <= tolerance && std::abs(a[2] - c.b) <= tolerance;
}

/// Inclusive box of the pixels near a colour, and how many there are.
struct Found {
  int count = 0;
  // The box starts inside out, so the first match sets all four sides. Without a match it stays
  // that way, with count at 0.
  int left = W, top = H, right = -1, bottom = -1;
};

Found find(const Screen& s, gfx::Colour c, int tolerance) {
  Found f;
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      if (!near(s.at(x, y), c, tolerance)) continue;
      ++f.count;
      f.left = std::min(f.left, x), f.right = std::max(f.right, x);
      f.top = std::min(f.top, y), f.bottom = std::max(f.bottom, y);
    }
  }
  return f;
}

class TextPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    // The context comes first because the session sets up its GL renderer on it. TearDown goes the
    // other way round, so the session can release its GL objects while the context still exists.
    gl_ = std::make_unique<app::OffscreenGl>(W, H, "text test");
    ASSERT_TRUE(gl_->ready()) << gl_->error();
    // The process id keeps test processes running at the same time out of each other's save
    // folder, which TearDown deletes.
    save_root_ = std::filesystem::temp_directory_path() / ("br_text_pixels_" + std::to_string(::getpid()));
    app::SessionOptions options;
    options.data_root = BR_BINARY_DIR "/data";
    options.save_root = save_root_;
    options.gl = true;
    session_ = std::make_unique<app::Session>(options);
    ASSERT_TRUE(session_->ready());
  }

  void TearDown() override {
    session_.reset();
    gl_.reset();
    std::filesystem::remove_all(save_root_);
  }

  text_drawer& element(const std::string& text, const std::string& locale, double x, double y) {
    runtime::runtime_state().locale = locale;
    engine::Runtime& rt = session_->runtime();
    text_drawer* e = rt.get(rt.create<text_drawer>(x, y, 0));
    e->static_text = text;
    e->draw_in_gui = true;
    return *e;
  }

  /// Starts a frame drawing into the screen layer of a W × H screen.
  gfx::Renderer& begin_frame() {
    gfx::Renderer& r = session_->renderer();
    r.begin_frame(W, H);
    gfx::View view;
    view.camera = {0, 0, W, H, 1};
    view.screen_width = W;
    view.screen_height = H;
    r.set_view(view);
    r.set_layer(gfx::Layer::screen);
    return r;
  }

  /// Reads the screen back, ends the frame and keeps the picture as test_output/png.png.
  Screen end_frame(const std::string& png) {
    gfx::Renderer& r = session_->renderer();
    Screen s;
    // read_pixels fills in width and height, and it is called while the frame is still open.
    s.rgba = r.read_pixels(s.width, s.height);
    r.end_frame();
    if (!png.empty()) {
      std::filesystem::create_directories(BR_BINARY_DIR "/test_output");
      gfx::write_png(BR_BINARY_DIR "/test_output/" + png + ".png", gfx::Pixels{s.width, s.height, s.rgba});
    }
    return s;
  }

  /// Renders the elements into the atlas and draws them on a screen cleared to `background`.
  Screen draw(const std::vector<text_drawer*>& elements, gfx::Colour background, const std::string& png) {
    gfx::Renderer& r = begin_frame();
    // Texts go into the atlas pages first. The screen is cleared after that and then gets the
    // cells, so nothing left on it by init_text can show in the picture.
    for (text_drawer* e : elements) e->init_text();
    r.clear(background, 1);
    for (text_drawer* e : elements) e->draw_generated_text();
    return end_frame(png);
  }

  std::unique_ptr<app::OffscreenGl> gl_;
  std::filesystem::path save_root_;
  std::unique_ptr<app::Session> session_;
};

struct OutlineCase {
  const char* locale;
  const char* text;
};

class OutlinedText : public TextPixels, public ::testing::WithParamInterface<OutlineCase> {};

// Letters and outline are told apart by colour alone, and the outline's box must reach past the
// letters' box on all four sides. The screen's corners must still show the background, so a draw
// that spills over the whole screen fails too.
TEST_P(OutlinedText, HasItsLetterColourInsideTheOutlineColour) {
  text_drawer& e = element(GetParam().text, GetParam().locale, W / 2.0, H / 2.0);
  e.outline_width = 4;
  e.color_outline = ink_blue;
  const Screen s = draw({&e}, sky, std::string("outlined_") + GetParam().locale);
  ASSERT_EQ(s.width, W);
  const Found letters = find(s, gfx::c_white, 12);
  const Found outline = find(s, ink_blue, 12);
  EXPECT_GT(letters.count, 150);
  EXPECT_GT(outline.count, 150);
  EXPECT_LT(outline.left, letters.left);
  EXPECT_GT(outline.right, letters.right);
  EXPECT_LT(outline.top, letters.top);
  EXPECT_GT(outline.bottom, letters.bottom);
  // Centred on the element's position, and nothing drawn far from it.
  EXPECT_NEAR((outline.left + outline.right) / 2.0, W / 2.0, 6);
  EXPECT_NEAR((outline.top + outline.bottom) / 2.0, H / 2.0, 8);
  for (auto [x, y] : {std::pair{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}}) {
    EXPECT_TRUE(near(s.at(x, y), sky, 1)) << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, OutlinedText,
    ::testing::Values(OutlineCase{"en", "Garage 42"}, OutlineCase{"ru", "\u0413\u0430\u0440\u0430\u0436"},
                      OutlineCase{"tr", "\u0130LER\u0130 \u015E\u0130MD\u0130"},
                      OutlineCase{"ar", "\u0627\u0644\u0633\u0628\u0627\u0642 123"},
                      OutlineCase{"fa", "\u0645\u0633\u0627\u0628\u0642\u0647 \u06F1\u06F2\u06F3"}),
    [](const auto& info) { return std::string(info.param.locale); });

/// Alpha-weighted ink per column (white on black: the red channel) over [left, left + width).
std::vector<double> column_profile(const Screen& s, int left, int width, int top, int bottom) {
  // Slot 0 is the column at left, so texts that start at different places can be compared once
  // each is given its own left edge.
  std::vector<double> out(static_cast<std::size_t>(width), 0);
  for (int x = 0; x < width; ++x) {
    for (int y = top; y < bottom; ++y) out[static_cast<std::size_t>(x)] += s.at(left + x, y)[0];
  }
  return out;
}

double difference(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) sum += std::abs(a[i] - b[i]);
  return sum;
}

// In a right-to-left line the digits, written last, end up at the left edge but keep their own
// order. The leftmost ink of the mixed line should therefore be the 1 of 123.
TEST_F(TextPixels, RightToLeftTextKeepsItsDigitsInReadingOrder) {
  // One face for letters and digits, so the digits look alike wherever they stand.
  const std::string fonts_dir = BR_BINARY_DIR "/data/fonts/";
  auto dejavu = std::make_shared<text::Rasteriser>(
      std::vector<text::FaceFiles>{{fonts_dir + "DejaVuSans.ttf", fonts_dir + "DejaVuSans-Bold.ttf", {}}});
  ASSERT_TRUE(dejavu->ready());
  // The lambda shares ownership, so the rasteriser lives for as long as the lambda is kept, even
  // after this test's own pointer is gone.
  fonts().set_rasteriser([dejavu](std::string_view t, double size, int style, double wrap) {
    return dejavu->render(t, size, style, wrap);
  });
  // "باب 123", and the number alone both ways round, each left-aligned in its own row.
  text_drawer& mixed = element("\u0628\u0627\u0628 123", "ar", 20, 20);
  text_drawer& number = element("123", "ar", 20, 60);
  text_drawer& reversed = element("321", "ar", 20, 100);
  for (text_drawer* e : {&mixed, &number, &reversed}) {
    // Top-left anchors without a border make the three texts start at y = 20, 60 and 100, which
    // the row limits below rely on.
    e->halign = 0;
    e->valign = 0;
    e->surface_border = 0;
    e->symbol_height = 24;
  }
  const Screen s = draw({&mixed, &number, &reversed}, gfx::c_black, "right_to_left_digits");
  auto row_left = [&](int top, int bottom) {
    for (int x = 0; x < W; ++x) {
      for (int y = top; y < bottom; ++y) {
        // The threshold of 60 skips faint edge pixels. Columns are the outer loop, so the first
        // hit is the leftmost one; an empty row gives -1.
        if (s.at(x, y)[0] > 60) return x;
      }
    }
    return -1;
  };
  const int number_width = static_cast<int>(number.sprite_text_width) + 1;
  const int mixed_left = row_left(20, 60), number_left = row_left(60, 100), reversed_left = row_left(100, 128);
  ASSERT_GE(mixed_left, 0);
  ASSERT_GE(number_left, 0);
  ASSERT_GE(reversed_left, 0);
  const auto lead = column_profile(s, mixed_left, number_width, 20, 60);
  const double to_number = difference(lead, column_profile(s, number_left, number_width, 60, 100));
  const double to_reversed = difference(lead, column_profile(s, reversed_left, number_width, 100, 128));
  // The 2 stands in the middle both ways round, so the difference to 321 comes from the swapped 1
  // and 3. The factor of 3 leaves room for small differences in how edges fall on the pixels.
  EXPECT_LT(to_number * 3, to_reversed) << "the line starts with 1 2 3, read left to right";
}

TEST_F(TextPixels, RasterisedOutlineLooksAsTheOutlineShaderDrawsIt) {
  text_drawer& e = element("\u0627\u0644\u0633\u0628\u0627\u0642 123", "ar", W / 2.0, H / 2.0);
  e.outline_width = 4;
  e.color_outline = ink_blue;
  e.color_text = {255, 220, 60, 255};
  const Screen finished = draw({&e}, sky, "outline_finished_ar");

  // The same picture outlined through the shader's work targets into a cell of the same size,
  // and that cell drawn where the element draws its own.
  gfx::Renderer& r = begin_frame();
  // The cell takes its size, and the draws below their scale and shifts, from what init_text
  // worked out during the first draw, so the element's own picture has to come first.
  const int cell_w = e.struct_info_draw->width, cell_h = e.struct_info_draw->height;
  const gfx::TargetId cell = r.create_target(cell_w, cell_h);
  ASSERT_TRUE(r.push_target(cell));
  // Blended this way into an empty cell, colours end up multiplied by their alpha, so the cell is
  // copied as premultiplied below. Normal blending would apply alpha twice and darken the soft
  // edges.
  r.set_blend_mode(gfx::BlendMode::normal_separate_alpha);
  const double s = e.scale_draw_text;
  draw_sprite_outline(e.sprite_text.image, e.surface_width / 2, e.surface_height / 2, s, s, 0, e.color_text, 1,
                      e.outline_width * s * 0.7, false, 0, e.color_outline, e.outline_alpha, 1, 1, 0.3);
  r.draw_image_ext(e.sprite_text.image, 0, e.surface_width / 2, e.surface_height / 2, s, s, 0, e.color_text, 1);
  r.pop_target();
  r.clear(sky, 1);
  r.set_blend_mode(gfx::BlendMode::premultiplied);
  r.draw_target_part(cell, 0, 0, e.surface_width, e.surface_height, e.x - e.draw_shift_x, e.y - e.draw_shift_y, 1, 1, 0,
                     gfx::c_white, 1);
  r.set_blend_mode(gfx::BlendMode::normal);
  const Screen shader = end_frame("outline_shader_ar");
  r.free_target(cell);

  ASSERT_EQ(finished.rgba.size(), shader.rgba.size());
  int drawn = 0, apart = 0;
  double total = 0;
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      const auto a = finished.at(x, y), b = shader.at(x, y);
      // Pixels showing the background in the shader's picture are skipped, or the large empty area
      // would pull the mean difference towards 0.
      if (near(b, sky, 2)) continue;
      ++drawn;
      int most = 0;
      // The worst of the three channels counts, and a pixel off by more than 64 is apart. Of 5000
      // drawn pixels, fewer than 100 may be.
      for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(a[c] - b[c]));
      total += most;
      apart += most > 64;
    }
  }
  ASSERT_GT(drawn, 500);
  EXPECT_LT(total / drawn, 8) << "mean difference over the drawn pixels";
  EXPECT_LT(apart, drawn / 50) << "pixels far apart";
}

TEST_F(TextPixels, CellsOfOnePageTakeOneDrawCallWhateverTheirPath) {
  // Glyph-font and rasterised texts, outlined or not, one turned, one tinted and faded.
  std::vector<text_drawer*> texts;
  for (int i = 0; i < 20; ++i) {
    const bool arabic = i % 2 == 1;
    // Five columns 100 apart and four rows 30 apart: i = 7 stands at x = 250, y = 46. Odd i take
    // the rasteriser and i % 3 decides the outline, so both paths occur with and without one.
    text_drawer& e = element(arabic ? "\u0633\u0628\u0627\u0642 " + std::to_string(i) : "Race " + std::to_string(i),
                             arabic ? "ar" : "en", 50 + i % 5 * 100, 16 + i / 5 * 30);
    e.symbol_height = 18;
    e.outline_width = i % 3 == 0 ? 0 : 3;
    if (i == 7) e.angle = 0.3;
    if (i == 8) {
      e.image_blend = {255, 0, 0, 255};
      e.alpha = 0.5;
    }
    texts.push_back(&e);
  }
  gfx::Renderer& r = begin_frame();
  for (text_drawer* e : texts) e->init_text();
  // This frame just fills the atlas and its picture is dropped, so the next one holds the clear
  // and the cell copies alone.
  end_frame("");
  // A batch draws from one texture, so a single draw call needs the cells to be on a single page.
  ASSERT_EQ(text_atlas().surface_nodes_list.size(), 1u);
  begin_frame();
  r.clear(sky, 1);
  for (text_drawer* e : texts) e->draw_generated_text();
  int w = 0, h = 0;
  r.read_pixels(w, h);  // the batch is flushed and counted here
  EXPECT_EQ(r.draw_calls(), 1);
  r.end_frame();
}

}  // namespace
}  // namespace br::ui::test
