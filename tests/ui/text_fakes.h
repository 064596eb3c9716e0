#pragma once
// Fakes for text tests: a font of 20 font pixels per character and 53 per line that records
// its draws, a rasteriser that gives pictures with a chosen ink box and counts its calls, and
// a fixture that installs both on a headless session and clears the atlas after each test.
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/null_renderer.h"
#include "runtime/runtime_state.h"
#include "support/headless.h"
#include "ui/fonts.h"
#include "ui/text_atlas.h"
#include "ui/text_drawer.h"

namespace br::ui::test {

class FakeMetrics final : public text::FontMetrics {
 public:
  bool has_glyph(char32_t) const override { return true; }
  double advance(char32_t) const override { return 20; }
  double line_height() const override { return 53; }
};

/// One draw of the fake font.
struct FontDraw {
  double x = 0, y = 0, scale = 1;
  gfx::Colour colour;
  double alpha = 1;
  gfx::TargetId target = 0;
};

class FakeFont final : public GameFont {
 public:
  explicit FakeFont(std::vector<FontDraw>* draws) : draws_(draws) {}
  const text::FontMetrics& metrics() const override { return metrics_; }
  void draw(gfx::Renderer& r, const text::TextBlock&, double x, double y, double scale, gfx::Colour colour,
            double alpha) override {
    draws_->push_back({x, y, scale, colour, alpha, r.current_target()});
  }

 private:
  FakeMetrics metrics_;
  std::vector<FontDraw>* draws_;
};

/// What the fake rasteriser was asked.
struct RasterCall {
  std::string text;
  double letter_size = 0;
  int style = 0;
  double wrap_width = 0;
};

/// A picture of width × height with ink in columns [left, right] and rows [top, bottom];
/// an empty text gives the blank picture.
struct FakeInk {
  int width = 300, height = 80;
  int left = 10, right = 210, top = 5, bottom = 55;
};

inline text::Picture fake_picture(std::string_view text, const FakeInk& ink) {
  if (text.empty()) return text::blank_picture();
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(ink.width) * ink.height, 0);
  for (int y = ink.top; y <= ink.bottom; ++y) {
    for (int x = ink.left; x <= ink.right; ++x) coverage[static_cast<std::size_t>(y) * ink.width + x] = 255;
  }
  return text::picture_from_coverage(ink.width, ink.height, coverage);
}

class TextTest : public br::test::HeadlessTest {
 protected:
  TextTest() {
    fonts().set_font(font_text, std::make_unique<FakeFont>(&font_draws));
    fonts().set_font(font_numbers, std::make_unique<FakeFont>(&font_draws));
    fonts().set_rasteriser([this](std::string_view text, double size, int style, double wrap) {
      raster_calls.push_back({std::string(text), size, style, wrap});
      return fake_picture(text, ink);
    });
  }

  gfx::NullRenderer& null_renderer() { return static_cast<gfx::NullRenderer&>(session().renderer()); }

  /// A text element in a locale with a text, before init_text.
  text_drawer& element(const std::string& text, const std::string& locale = "en", double x = 500, double y = 300) {
    runtime::runtime_state().locale = locale;
    text_drawer* e = runtime().get(runtime().create<text_drawer>(x, y, 0));
    e->static_text = text;
    return *e;
  }

  /// Draw records of cells copied to the screen since the records were cleared.
  std::vector<gfx::DrawRecord> cell_draws() {
    std::vector<gfx::DrawRecord> out;
    for (const auto& r : null_renderer().records()) {
      if (r.kind == gfx::DrawKind::target_part && r.target == gfx::screen_target) out.push_back(r);
    }
    return out;
  }

  std::vector<FontDraw> font_draws;
  std::vector<RasterCall> raster_calls;
  FakeInk ink;
};

}  // namespace br::ui::test
