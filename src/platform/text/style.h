#pragma once
// The style value the game passes to the rasteriser: an alignment code in the low two bits,
// bit 4 for the game's bold faces (always set by the game), bit 16 for an underline.
namespace br::text {

/// How the lines of a picture line up.
enum class Align { left = 0, right = 1, centre = 2 };

/// Style bit: draw with the bold faces.
inline constexpr int style_bold = 4;
/// Style bit: underline every line.
inline constexpr int style_underline = 16;

/// The decoded style value.
struct Style {
  Align align = Align::left;  ///< code 0 left, 1 right, 2 centre; code 3 counts as left
  bool bold = false;          ///< bit 4
  bool underline = false;     ///< bit 16
};

/// Decodes a style value; unknown bits are ignored.
constexpr Style decode_style(int style) {
  Style s;
  const int code = style & 3;
  s.align = code == 1 ? Align::right : code == 2 ? Align::centre : Align::left;
  s.bold = (style & style_bold) != 0;
  s.underline = (style & style_underline) != 0;
  return s;
}

}  // namespace br::text
