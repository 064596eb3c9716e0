#include "atlas/packer.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>

namespace atlas {
namespace {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  int right() const { return x + w; }
  int bottom() const { return y + h; }
  long long area() const { return static_cast<long long>(w) * h; }
  bool contains(const Rect& o) const { return o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom(); }
  bool intersects(const Rect& o) const { return o.x < right() && x < o.right() && o.y < bottom() && y < o.bottom(); }
};

// How a page chooses among the free spots that can take a rectangle.
enum class Rule { best_short_side, best_long_side, best_area, bottom_left, contact_point };
constexpr std::array kRules = {Rule::best_short_side, Rule::best_long_side, Rule::best_area, Rule::bottom_left,
                               Rule::contact_point};

// Lower is better; the second number breaks ties.
using Score = std::pair<long long, long long>;

struct Spot {
  Rect rect;
  Score score;
};

// Length of the overlap of the segments [a0, a1) and [b0, b1).
int common(int a0, int a1, int b0, int b1) { return std::max(0, std::min(a1, b1) - std::max(a0, b0)); }

// One page's free space, kept as the list of maximal free rectangles: every free pixel lies in
// at least one of them and none contains another.
class FreeSpace {
 public:
  FreeSpace(int width, int height) : width_(width), height_(height), free_{{0, 0, width, height}} {}

  std::optional<Spot> find(int w, int h, Rule rule) const {
    std::optional<Spot> best;
    for (const Rect& f : free_) {
      if (w > f.w || h > f.h) continue;
      const Rect r{f.x, f.y, w, h};
      const Score s = score(f, r, rule);
      if (!best || s < best->score) best = Spot{r, s};
    }
    return best;
  }

  void place(const Rect& used) {
    std::vector<Rect> kept, pieces;
    for (const Rect& f : free_) {
      if (!f.intersects(used)) {
        kept.push_back(f);
        continue;
      }
      if (used.x > f.x) pieces.push_back({f.x, f.y, used.x - f.x, f.h});
      if (used.right() < f.right()) pieces.push_back({used.right(), f.y, f.right() - used.right(), f.h});
      if (used.y > f.y) pieces.push_back({f.x, f.y, f.w, used.y - f.y});
      if (used.bottom() < f.bottom()) pieces.push_back({f.x, used.bottom(), f.w, f.bottom() - used.bottom()});
    }
    // A piece lies inside the rectangle it was cut from, and no untouched rectangle lies inside
    // another, so only pieces can be redundant: drop those inside a kept rectangle or another piece.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const Rect& p = pieces[i];
      bool inside = std::any_of(kept.begin(), kept.end(), [&](const Rect& k) { return k.contains(p); });
      for (std::size_t j = 0; j < pieces.size() && !inside; ++j) {
        if (j == i || !pieces[j].contains(p)) continue;
        // Of two equal pieces the first one stays.
        inside = !p.contains(pieces[j]) || j < i;
      }
      if (!inside) kept.push_back(p);
    }
    free_ = std::move(kept);
    used_.push_back(used);
  }

 private:
  Score score(const Rect& f, const Rect& r, Rule rule) const {
    const long long dw = f.w - r.w, dh = f.h - r.h;
    switch (rule) {
      case Rule::best_short_side:
        return {std::min(dw, dh), std::max(dw, dh)};
      case Rule::best_long_side:
        return {std::max(dw, dh), std::min(dw, dh)};
      case Rule::best_area:
        return {f.area() - r.area(), std::min(dw, dh)};
      case Rule::bottom_left:
        return {r.bottom(), r.x};
      case Rule::contact_point:
        return {-contact(r), r.bottom()};
    }
    return {};
  }

  // Edge length `r` would share with the page border and with rectangles already placed.
  long long contact(const Rect& r) const {
    long long sum = 0;
    if (r.x == 0 || r.right() == width_) sum += r.h;
    if (r.y == 0 || r.bottom() == height_) sum += r.w;
    for (const Rect& u : used_) {
      if (u.x == r.right() || u.right() == r.x) sum += common(r.y, r.bottom(), u.y, u.bottom());
      if (u.y == r.bottom() || u.bottom() == r.y) sum += common(r.x, r.right(), u.x, u.right());
    }
    return sum;
  }

  int width_, height_;
  std::vector<Rect> free_;
  std::vector<Rect> used_;
};

// The orders rectangles are offered in, all largest first; ties keep the input order.
using Before = std::function<bool(const Size&, const Size&)>;
const std::array<Before, 4> kOrders = {
    [](const Size& a, const Size& b) { return 1LL * a.width * a.height > 1LL * b.width * b.height; },
    [](const Size& a, const Size& b) {
      return std::max(a.width, a.height) != std::max(b.width, b.height)
                 ? std::max(a.width, a.height) > std::max(b.width, b.height)
                 : std::min(a.width, a.height) > std::min(b.width, b.height);
    },
    [](const Size& a, const Size& b) { return a.height != b.height ? a.height > b.height : a.width > b.width; },
    [](const Size& a, const Size& b) { return a.width != b.width ? a.width > b.width : a.height > b.height; },
};

// Rectangles grown by their gutters: what a page must hold.
struct Padded {
  std::vector<Size> sizes;
  int padding = 0;
  bool fits(std::size_t i, int page_w, int page_h) const {
    return sizes[i].width <= page_w && sizes[i].height <= page_h;
  }
};

// Places the padded rectangles `order`, in that order, on pages of `page_w` × `page_h` under
// `rule`: each goes to the best spot over every open page, or opens a new page. Page sizes are
// trimmed to the pixels their rectangles use. Empty when a rectangle fits no page or more than
// `max_pages` pages would be needed.
Packing pack_once(const Padded& padded, const std::vector<std::size_t>& order, int page_w, int page_h, Rule rule,
                  int max_pages) {
  Packing out;
  out.placements.resize(padded.sizes.size());
  std::vector<FreeSpace> pages;
  for (const std::size_t i : order) {
    const int w = padded.sizes[i].width, h = padded.sizes[i].height;
    std::optional<Spot> best;
    std::size_t best_page = 0;
    for (std::size_t p = 0; p < pages.size(); ++p)
      if (auto spot = pages[p].find(w, h, rule); spot && (!best || spot->score < best->score)) {
        best = spot;
        best_page = p;
      }
    if (!best) {
      if (static_cast<int>(pages.size()) >= max_pages || w > page_w || h > page_h) return {};
      pages.emplace_back(page_w, page_h);
      out.pages.push_back({0, 0});
      best = pages.back().find(w, h, rule);
      best_page = pages.size() - 1;
    }
    pages[best_page].place(best->rect);
    out.placements[i] = {static_cast<int>(best_page), best->rect.x + padded.padding, best->rect.y + padded.padding};
    PageSize& size = out.pages[best_page];
    size.width = std::max(size.width, best->rect.right());
    size.height = std::max(size.height, best->rect.bottom());
  }
  return out;
}

long long total_area(const Packing& p) {
  long long sum = 0;
  for (const PageSize& s : p.pages) sum += static_cast<long long>(s.width) * s.height;
  return sum;
}

// Fewer pages first, then less texture memory.
bool better(const Packing& a, const Packing& b) {
  if (a.pages.size() != b.pages.size()) return a.pages.size() < b.pages.size();
  return total_area(a) < total_area(b);
}

// The best packing of `items` over every order and rule, on at most `max_pages` pages;
// empty when none fits.
std::optional<Packing> pack_best(const Padded& padded, const std::vector<std::size_t>& items, int page_w, int page_h,
                                 int max_pages) {
  std::optional<Packing> best;
  for (const Before& before : kOrders) {
    std::vector<std::size_t> order = items;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return before(padded.sizes[a], padded.sizes[b]); });
    for (const Rule rule : kRules) {
      Packing p = pack_once(padded, order, page_w, page_h, rule, max_pages);
      if (p.pages.empty() && !items.empty()) continue;
      if (!best || better(p, *best)) best = std::move(p);
    }
  }
  return best;
}

// Page sides to try for the last page: powers of two below `max_side`, then `max_side`.
std::vector<int> sides_up_to(int max_side) {
  std::vector<int> sides;
  for (int s = 16; s < max_side; s *= 2) sides.push_back(s);
  sides.push_back(max_side);
  return sides;
}

// Packs the last page's rectangles again into the smallest page of power-of-two sides that
// holds them all, so a half-empty last page costs little texture memory.
void shrink_last_page(const Padded& padded, int max_side, Packing& packing) {
  if (packing.pages.empty()) return;
  const int last = static_cast<int>(packing.pages.size()) - 1;
  std::vector<std::size_t> items;
  long long area = 0;
  int widest = 0, tallest = 0;
  for (std::size_t i = 0; i < packing.placements.size(); ++i)
    if (packing.placements[i].page == last) {
      items.push_back(i);
      area += 1LL * padded.sizes[i].width * padded.sizes[i].height;
      widest = std::max(widest, padded.sizes[i].width);
      tallest = std::max(tallest, padded.sizes[i].height);
    }
  struct Candidate {
    int w, h;
  };
  std::vector<Candidate> candidates;
  for (const int w : sides_up_to(max_side))
    for (const int h : sides_up_to(max_side))
      if (w >= widest && h >= tallest && 1LL * w * h >= area && (w < max_side || h < max_side))
        candidates.push_back({w, h});
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (1LL * a.w * a.h != 1LL * b.w * b.h) return 1LL * a.w * a.h < 1LL * b.w * b.h;
    return std::max(a.w, a.h) < std::max(b.w, b.h);  // squarer first
  });
  for (const Candidate& c : candidates) {
    const auto small = pack_best(padded, items, c.w, c.h, 1);
    if (!small) continue;
    if (total_area(*small) >= 1LL * packing.pages.back().width * packing.pages.back().height) return;
    for (const std::size_t i : items) packing.placements[i] = {last, small->placements[i].x, small->placements[i].y};
    packing.pages.back() = small->pages.front();
    return;
  }
}

}  // namespace

Packing pack(const std::vector<Size>& sizes, int max_side, int padding) {
  max_side = std::min(max_side, kMaxPageSide);
  Padded padded{{}, padding};
  std::vector<std::size_t> items;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    padded.sizes.push_back({sizes[i].width + 2 * padding, sizes[i].height + 2 * padding});
    if (sizes[i].width > 0 && sizes[i].height > 0 && padded.fits(i, max_side, max_side)) items.push_back(i);
  }
  // Rectangles left out (empty, or larger than a page) keep page -1.
  Packing packing = *pack_best(padded, items, max_side, max_side, static_cast<int>(items.size()) + 1);
  shrink_last_page(padded, max_side, packing);
  return packing;
}

GroupedPacking pack_grouped(const std::vector<Size>& sizes, const std::vector<std::string>& groups, int max_side,
                            int padding) {
  std::map<std::string, std::vector<std::size_t>> members;  // sorted by group name
  for (std::size_t i = 0; i < sizes.size(); ++i) members[i < groups.size() ? groups[i] : std::string()].push_back(i);
  GroupedPacking out;
  out.packing.placements.resize(sizes.size());
  for (const auto& [group, indices] : members) {
    std::vector<Size> own;
    for (const std::size_t i : indices) own.push_back(sizes[i]);
    const Packing packed = pack(own, max_side, padding);
    const int first_page = static_cast<int>(out.packing.pages.size());
    for (std::size_t k = 0; k < indices.size(); ++k) {
      Placement p = packed.placements[k];
      if (p.page >= 0) p.page += first_page;
      out.packing.placements[indices[k]] = p;
    }
    out.packing.pages.insert(out.packing.pages.end(), packed.pages.begin(), packed.pages.end());
    out.page_groups.insert(out.page_groups.end(), packed.pages.size(), group);
  }
  return out;
}

}  // namespace atlas
