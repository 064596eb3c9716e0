/*
 * Turns coverage bytes into white RGBA pixels plus the box round their ink, and reads alpha with 0
 * outside the picture.
 */
#include "platform/text/picture.h"

#include <algorithm>
#include <cstddef>

namespace br::text {

std::uint8_t Picture::alpha(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
}

Picture blank_picture() {
  Picture p;
  p.rgba = {255, 255, 255, 0};
  return p;
}

Picture picture_from_coverage(int width, int height, const std::vector<std::uint8_t>& coverage) {
  // Negative sizes become 0 before the cast, which would otherwise give a huge count.
  const auto count = static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0);
  if (width < 1 || height < 1 || coverage.size() < count) return blank_picture();
  Picture p;
  p.width = width;
  p.height = height;
  p.rgba.assign(count * 4, 255);
  // Starts inside out, so the first inked pixel sets all four bounds: lone ink at (2, 1) gives
  // left = right = 2, top = bottom = 1.
  InkBox box{width, height, -1, -1, true};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto i = static_cast<std::size_t>(y) * width + x;
      const std::uint8_t a = coverage[i];
      p.rgba[i * 4 + 3] = a;
      if (a == 0) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
      box.empty = false;
    }
  }
  p.ink = box.empty ? InkBox{} : box;
  return p;
}

}  // namespace br::text
