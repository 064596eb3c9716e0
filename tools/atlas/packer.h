#pragma once
// Shelf packing of frames into pages of bounded size.
#include <vector>

namespace atlas {

/// Where one rectangle went: its page and the top-left corner of the rectangle itself
/// (its padding ring lies around it).
struct Placement {
  int page = -1;  ///< -1 when the rectangle cannot fit on any page
  int x = 0;
  int y = 0;
};

/// A packed page's size in pixels.
struct PageSize {
  int width = 0;
  int height = 0;
};

/// The result of `pack`: one placement per input rectangle, in input order, and the pages.
struct Packing {
  std::vector<Placement> placements;
  std::vector<PageSize> pages;
};

/// A rectangle to place, in pixels.
struct Size {
  int width = 0;
  int height = 0;
};

/// Packs rectangles, each with `padding` free pixels on every side, into pages no larger than
/// `max_side` × `max_side`; tallest first, in shelves. Pages are trimmed to what they use.
Packing pack(const std::vector<Size>& sizes, int max_side, int padding);

}  // namespace atlas
