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

#include "platform/app/session.h"
#include "platform/gfx/png_file.h"
#include "platform/gfx/renderer.h"
#include "platform/text/rasteriser.h"
#include "runtime/runtime_state.h"
#include "support/offscreen_gl.h"
#include "ui/fonts.h"
#include "ui/text_atlas.h"
#include "ui/text_drawer.h"

namespace br::ui::test {
namespace {

constexpr int W = 512;
constexpr int H = 128;
constexpr gfx::Colour sky{120, 200, 255, 255};
constexpr gfx::Colour ink_blue{31, 36, 64, 255};

struct Screen {
  std::vector<std::uint8_t> rgba;
  int width = 0, height = 0;
  std::array<int, 4> at(int x, int y) const {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

bool near(const std::array<int, 4>& a, gfx::Colour c, int tolerance) {
  return std::abs(a[0] - c.r) <= tolerance && std::abs(a[1] - c.g) <= tolerance && std::abs(a[2] - c.b) <= tolerance;
}

/// Inclusive box of the pixels near a colour, and how many there are.
struct Found {
  int count = 0;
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
    gl_ = std::make_unique<br::test::OffscreenGl>(W, H, "text test");
    ASSERT_TRUE(gl_->ready()) << gl_->error();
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

  /// Renders the elements into the atlas and draws them on a screen cleared to `background`.
  Screen draw(const std::vector<text_drawer*>& elements, gfx::Colour background, const std::string& png) {
    gfx::Renderer& r = session_->renderer();
    r.begin_frame(W, H);
    gfx::View view;
    view.camera = {0, 0, W, H, 1};
    view.screen_width = W;
    view.screen_height = H;
    r.set_view(view);
    r.set_layer(gfx::Layer::screen);
    for (text_drawer* e : elements) e->init_text();
    r.clear(background, 1);
    for (text_drawer* e : elements) e->draw_generated_text();
    Screen s;
    s.rgba = r.read_pixels(s.width, s.height);
    r.end_frame();
    if (!png.empty()) {
      std::filesystem::create_directories(BR_BINARY_DIR "/test_output");
      gfx::write_png(BR_BINARY_DIR "/test_output/" + png + ".png", gfx::Pixels{s.width, s.height, s.rgba});
    }
    return s;
  }

  std::unique_ptr<br::test::OffscreenGl> gl_;
  std::filesystem::path save_root_;
  std::unique_ptr<app::Session> session_;
};

struct OutlineCase {
  const char* locale;
  const char* text;
};

class OutlinedText : public TextPixels, public ::testing::WithParamInterface<OutlineCase> {};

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

TEST_F(TextPixels, RightToLeftTextKeepsItsDigitsInReadingOrder) {
  // One face for letters and digits, so the digits look alike wherever they stand.
  const std::string fonts_dir = BR_BINARY_DIR "/data/fonts/";
  auto dejavu = std::make_shared<text::Rasteriser>(
      std::vector<text::FaceFiles>{{fonts_dir + "DejaVuSans.ttf", fonts_dir + "DejaVuSans-Bold.ttf", {}}});
  ASSERT_TRUE(dejavu->ready());
  fonts().set_rasteriser([dejavu](std::string_view t, double size, int style, double wrap) {
    return dejavu->render(t, size, style, wrap);
  });
  // "باب 123", and the number alone both ways round, each left-aligned in its own row.
  text_drawer& mixed = element("\u0628\u0627\u0628 123", "ar", 20, 20);
  text_drawer& number = element("123", "ar", 20, 60);
  text_drawer& reversed = element("321", "ar", 20, 100);
  for (text_drawer* e : {&mixed, &number, &reversed}) {
    e->halign = 0;
    e->valign = 0;
    e->surface_border = 0;
    e->symbol_height = 24;
  }
  const Screen s = draw({&mixed, &number, &reversed}, gfx::c_black, "right_to_left_digits");
  auto row_left = [&](int top, int bottom) {
    for (int x = 0; x < W; ++x) {
      for (int y = top; y < bottom; ++y) {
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
  EXPECT_LT(to_number * 3, to_reversed) << "the line starts with 1 2 3, read left to right";
}

}  // namespace
}  // namespace br::ui::test
