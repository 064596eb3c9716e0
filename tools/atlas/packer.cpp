#include "atlas/packer.h"

#include <algorithm>
#include <numeric>

namespace atlas {

Packing pack(const std::vector<Size>& sizes, int max_side, int padding) {
  Packing out;
  out.placements.resize(sizes.size());
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return sizes[a].height != sizes[b].height ? sizes[a].height > sizes[b].height : sizes[a].width > sizes[b].width;
  });

  int page = -1, shelf_x = 0, shelf_y = 0, shelf_h = 0;
  const auto new_page = [&] {
    out.pages.push_back({0, 0});
    ++page;
    shelf_x = shelf_y = shelf_h = 0;
  };
  for (const std::size_t i : order) {
    const int w = sizes[i].width + 2 * padding;
    const int h = sizes[i].height + 2 * padding;
    if (w > max_side || h > max_side || sizes[i].width <= 0 || sizes[i].height <= 0) continue;  // stays page -1
    if (page < 0) new_page();
    if (shelf_x + w > max_side) {  // next shelf
      shelf_y += shelf_h;
      shelf_x = shelf_h = 0;
    }
    if (shelf_y + h > max_side) new_page();
    out.placements[i] = {page, shelf_x + padding, shelf_y + padding};
    shelf_x += w;
    shelf_h = std::max(shelf_h, h);
    auto& size = out.pages[static_cast<std::size_t>(page)];
    size.width = std::max(size.width, shelf_x);
    size.height = std::max(size.height, shelf_y + h);
  }
  return out;
}

}  // namespace atlas
