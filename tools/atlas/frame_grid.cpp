#include "atlas/frame_grid.h"

#include <algorithm>

namespace atlas {
namespace {

// Block side of `cells` frames of side `side` with a gutter of 2 × padding between neighbours.
int block_side(int cells, int side, int padding) { return cells * (side + 2 * padding) - 2 * padding; }

FrameGrid grid_of(int columns, int frames, Size frame, int padding) {
  const int rows = (frames + columns - 1) / columns;
  return {columns, rows, {block_side(columns, frame.width, padding), block_side(rows, frame.height, padding)}};
}

}  // namespace

FrameGrid frame_grid(int frames, Size frame, int padding, int max_side) {
  frames = std::max(frames, 1);
  FrameGrid best = grid_of(1, frames, frame, padding);
  bool found = false;
  for (int columns = 1; columns <= frames; ++columns) {
    const FrameGrid g = grid_of(columns, frames, frame, padding);
    if (g.block.width + 2 * padding > max_side || g.block.height + 2 * padding > max_side) continue;
    // Squarest first (the packer fits square blocks best), then the least area.
    const auto key = [](const FrameGrid& x) {
      return std::pair(std::max(x.block.width, x.block.height), 1LL * x.block.width * x.block.height);
    };
    if (!found || key(g) < key(best)) best = g;
    found = true;
  }
  return best;
}

Placement frame_placement(const FrameGrid& grid, const Placement& block, int index, Size frame, int padding) {
  if (block.page < 0) return block;
  return {block.page, block.x + (index % grid.columns) * (frame.width + 2 * padding),
          block.y + (index / grid.columns) * (frame.height + 2 * padding)};
}

}  // namespace atlas
