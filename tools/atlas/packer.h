#pragma once
// Packing of frames into as few pages of bounded size as it can manage.
#include <string>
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

/// The largest page side `pack` uses, whatever it is asked for (pixels).
inline constexpr int kMaxPageSide = 4096;

/// Packs rectangles, each with `padding` free pixels on every side, into pages no larger than
/// `max_side` × `max_side` (at most `kMaxPageSide`). Largest first, into the maximal free
/// rectangles of the pages; several orders and placement rules are tried and the packing with
/// the fewest pages, then the least page area, is kept. The last page is packed again into the
/// smallest power-of-two page that holds it. Pages are trimmed to the pixels they use, gutters
/// included. The same input always gives the same packing.
Packing pack(const std::vector<Size>& sizes, int max_side, int padding);

/// A packing whose pages each hold rectangles of one group only.
struct GroupedPacking {
  Packing packing;
  std::vector<std::string> page_groups;  ///< the group of each page
};

/// Packs the rectangles of each group with `pack` onto pages of their own, groups in name
/// order; `groups[i]` is the group of `sizes[i]`. Page numbers run on over the groups.
GroupedPacking pack_grouped(const std::vector<Size>& sizes, const std::vector<std::string>& groups, int max_side,
                            int padding);

}  // namespace atlas
