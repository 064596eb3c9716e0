#pragma once
// The game's font set: font 0 draws the UI texts of the ten font locales, font 1 the numbers
// (and any text flagged to use it whatever the language); both are glyph fonts of the shipped
// rounded face at a line spacing of 53 font pixels. Texts of the other locales go through the
// native text rasteriser. Tests swap in fake fonts and a fake rasteriser here.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/gfx/renderer.h"
#include "platform/text/font_metrics.h"
#include "platform/text/picture.h"
#include "platform/text/text_layout.h"

namespace br::ui {

/// Index of the text font.
inline constexpr int font_text = 0;
/// Index of the number font.
inline constexpr int font_numbers = 1;
/// Line spacing of the game's fonts, font pixels (the text drawer's default `separation`).
inline constexpr double font_line_height = 53;

/// A font the text drawer measures and draws with.
class GameFont {
 public:
  virtual ~GameFont() = default;
  /// Advances and line height, font pixels.
  virtual const text::FontMetrics& metrics() const = 0;
  /// Draws a laid-out block with its origin at (x, y) in the current target or layer, each font
  /// pixel scale pixels wide, in colour at opacity alpha (0..1).
  virtual void draw(gfx::Renderer& renderer, const text::TextBlock& block, double x, double y, double scale,
                    gfx::Colour colour, double alpha) = 0;
};

/// Renders a text into a picture: (text, letter size, style value, wrap width in pixels).
using RasteriseText =
    std::function<text::Picture(std::string_view text, double letter_size, int style, double wrap_width)>;

class FontSet {
 public:
  /// Font 0 or 1, loaded from the data root on first use; any other index gives font 0.
  /// Never null: a font file that cannot be read gives a font without glyphs (one log line).
  GameFont& font(int index);
  /// Replaces a font (tests: a fake font).
  void set_font(int index, std::unique_ptr<GameFont> font);
  /// Replaces the rasteriser (tests: a fake one); empty: the platform's rasteriser.
  void set_rasteriser(RasteriseText rasterise);
  /// Renders with the installed rasteriser; a blank picture when there is none.
  text::Picture rasterise(std::string_view text, double letter_size, int style, double wrap_width);

 private:
  std::shared_ptr<GameFont> fonts_[2];
  std::shared_ptr<GameFont> game_font_;  // the data root's font, loaded once for both indices
  RasteriseText rasterise_;
};

/// The font set of the current session (see core::StateStore).
FontSet& fonts();

}  // namespace br::ui
