/*
 * Supplies the game's fonts and turns text into pictures, loading nothing until it is first
 * needed. A font set maps each index to a font object that carries its own metrics and drawing.
 * When no font file can be read, an empty font takes its place, so callers always get a usable
 * object. The set lives in the session state, and both fonts and rasteriser can be replaced
 * through its setters.
 */
#include "ui/fonts.h"

#include <string>
#include <vector>

#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/core/state_store.h"
#include "platform/storage/paths.h"
#include "platform/text/glyph_draw.h"
#include "platform/text/glyph_font.h"
#include "platform/text/rasteriser.h"

namespace br::ui {
namespace {

// A font that holds nothing: texts measure 0 wide and draw nothing.
class EmptyMetrics final : public text::FontMetrics {
 public:
  bool has_glyph(char32_t) const override { return false; }
  double advance(char32_t) const override { return 0; }
  double line_height() const override { return font_line_height; }
};

// Stands in when loading fails: layout still gets a real line height, while widths are zero and
// drawing does nothing.
class EmptyFont final : public GameFont {
 public:
  const text::FontMetrics& metrics() const override { return metrics_; }
  void draw(gfx::Renderer&, const text::TextBlock&, double, double, double, gfx::Colour, double) override {}

 private:
  EmptyMetrics metrics_;
};

// A glyph font whose atlas is uploaded to the renderer that first draws with it.
class GlyphFontAsset final : public GameFont {
 public:
  explicit GlyphFontAsset(std::unique_ptr<text::GlyphFont> font) : font_(std::move(font)) {}

  const text::FontMetrics& metrics() const override { return *font_; }

  void draw(gfx::Renderer& renderer, const text::TextBlock& block, double x, double y, double scale, gfx::Colour colour,
            double alpha) override {
    // The texture id belongs to the renderer it was uploaded to, so a different renderer object
    // triggers a new upload. Drawing repeatedly with the same one reuses the atlas.
    if (uploaded_to_ != &renderer) {
      texture_ = text::upload_atlas(renderer, *font_);
      uploaded_to_ = &renderer;
    }
    text::draw_text(renderer, texture_, *font_, block, x, y, scale, colour, alpha);
  }

 private:
  std::unique_ptr<text::GlyphFont> font_;
  gfx::Renderer* uploaded_to_ = nullptr;
  gfx::TextureId texture_ = 0;
};

std::unique_ptr<GameFont> load_game_font() {
  const std::filesystem::path dir = storage::root_folder(storage::Root::data) / "fonts";
  const std::vector<std::string> fallbacks = {(dir / "DejaVuSans-Bold.ttf").string()};
  auto font = text::GlyphFont::load((dir / "Comfortaa-Bold.ttf").string(), font_line_height, fallbacks);
  // The first attempt uses the second face only for fallbacks; if the main face cannot be loaded,
  // that second face becomes the font itself.
  if (!font) font = text::GlyphFont::load(fallbacks.front(), font_line_height);
  if (!font) {
    br::log::line("ui: no text font could be read from " + dir.string() + "; texts stay blank");
    return std::make_unique<EmptyFont>();
  }
  return std::make_unique<GlyphFontAsset>(std::move(font));
}

}  // namespace

GameFont& FontSet::font(int index) {
  // Any unknown index becomes the text font, which keeps the array access below within the known
  // slots.
  if (index != font_numbers) index = font_text;
  if (!fonts_[index]) {
    // Both indices draw the same face at the same size: one glyph atlas (2 MiB of pixels, and
    // as much again as a texture) serves them both.
    if (!game_font_) game_font_ = load_game_font();
    fonts_[index] = game_font_;
  }
  return *fonts_[index];
}

// Replaces one slot only; the other index keeps its font. Passing null empties the slot, and the
// next font() call fills it with the game font again.
void FontSet::set_font(int index, std::unique_ptr<GameFont> font) {
  if (index != font_numbers) index = font_text;
  fonts_[index] = std::move(font);
}

void FontSet::set_rasteriser(RasteriseText rasterise) { rasterise_ = std::move(rasterise); }

// A function set through set_rasteriser wins over the platform's rasteriser. With neither, the
// result is a blank picture, so callers need no separate failure path.
text::Picture FontSet::rasterise(std::string_view text, double letter_size, int style, double wrap_width) {
  if (rasterise_) return rasterise_(text, letter_size, style, wrap_width);
  if (text::Rasteriser* r = app::platform().rasteriser) return r->render(text, letter_size, style, wrap_width);
  return text::blank_picture();
}

FontSet& fonts() { return core::current_state<FontSet>(); }

}  // namespace br::ui
