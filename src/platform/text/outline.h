#pragma once
// Outlined pictures made on the CPU: a rasterised text (white, alpha = coverage) becomes one
// finished picture, the text in its colour over a line round its ink, ready to be drawn once.
// The line follows the rule of the outline shader: a pixel gets the line when ink whose alpha
// reaches the tolerance lies within the thickness (round or square), with a one-pixel soft edge.
#include <cstdint>
#include <vector>

#include "platform/gfx/types.h"
#include "platform/text/picture.h"

namespace br::text {

/// Largest outline thickness in pixels, as the outline shader's reach.
inline constexpr int kMaxOutlineRadius = 24;

/// The line round a picture's ink and the colours of both.
struct OutlineStyle {
  double thickness = 0;             ///< pixels; 0 or less: no line
  double roundness = 1;             ///< 1 measures round (a disc), 0 square
  double tolerance = 0;             ///< ink alpha (0..1) that counts as solid; fainter ink fades in
  gfx::Colour line = gfx::c_black;  ///< line colour (its alpha is not used)
  double line_alpha = 1;            ///< line opacity, 0..1
  gfx::Colour text = gfx::c_white;  ///< text colour, alpha included
  double text_alpha = 1;            ///< text opacity, 0..1
  friend bool operator==(const OutlineStyle&, const OutlineStyle&) = default;
};

/// A finished outlined picture: the source grown by `pad` pixels on every side, in rows from
/// the top, R G B A with colour already multiplied by alpha (draw it with premultiplied blending).
struct OutlinedPicture {
  int width = 1;
  int height = 1;
  int pad = 0;                     ///< pixels added on each side of the source
  std::vector<std::uint8_t> rgba;  ///< width × height × 4 bytes
};

/// Line coverage 0..1 of every pixel of the source grown by `pad` (one float a pixel, rows from
/// the top), for a line of the style's thickness, roundness and tolerance round the ink.
std::vector<float> outline_coverage(const Picture& picture, int pad, double thickness, double roundness,
                                    double tolerance);

/// The picture in the style's text colour over its line, grown by the line's reach.
OutlinedPicture outline_picture(const Picture& picture, const OutlineStyle& style);

}  // namespace br::text
