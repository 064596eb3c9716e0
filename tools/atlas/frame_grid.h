#pragma once
// The frames of one image packed as one block. An animation draws its frames one after another:
// frames spread over two pages would keep both pages in memory and switch textures between
// frames, so each image's frames go onto one page, side by side in a grid.
#include "atlas/packer.h"

namespace atlas {

/// A block of `columns` × `rows` frame cells; each frame keeps its own gutter ring inside it.
struct FrameGrid {
  int columns = 1;
  int rows = 1;
  Size block;  ///< the rectangle to pack, without the outer gutter the packer adds around it
};

/// The squarest grid of `frames` frames of `width` × `height` whose block, gutter included, fits
/// a page of `max_side`; the one-column grid when none does (the packer then leaves it out).
FrameGrid frame_grid(int frames, Size frame, int padding, int max_side);

/// Where frame `index` of the grid goes, given where the packer put the block.
Placement frame_placement(const FrameGrid& grid, const Placement& block, int index, Size frame, int padding);

}  // namespace atlas
