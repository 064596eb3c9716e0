#pragma once
// A rasterised text: owned white pixels whose alpha is the glyph coverage.
#include <cstdint>
#include <vector>

namespace br::text {

/// The box of a picture's non-transparent pixels, bounds included. An empty box (a picture
/// with no ink) is all zeros with `empty` set, so right − left is 0.
struct InkBox {
  int left = 0;    ///< first column with ink
  int top = 0;     ///< first row with ink
  int right = 0;   ///< last column with ink
  int bottom = 0;  ///< last row with ink
  bool empty = true;
  bool operator==(const InkBox&) const = default;
};

/// Pixels in rows from the top, 4 bytes each in the order R, G, B, A; R = G = B = 255, and
/// A is the coverage (0 transparent). Never smaller than 1 × 1.
struct Picture {
  int width = 1;                   ///< in pixels
  int height = 1;                  ///< in pixels
  std::vector<std::uint8_t> rgba;  ///< width × height × 4 bytes
  InkBox ink;                      ///< box of the pixels with alpha > 0

  /// Alpha of the pixel at (x, y); 0 outside the picture.
  std::uint8_t alpha(int x, int y) const;
};

/// A 1 × 1 transparent picture with an empty ink box.
Picture blank_picture();

/// Makes a picture of width × height from coverage values (one byte per pixel) and finds
/// its ink box. Sizes below 1 give the blank picture.
Picture picture_from_coverage(int width, int height, const std::vector<std::uint8_t>& coverage);

}  // namespace br::text
