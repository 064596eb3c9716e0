/*
 * Measures how much of a drawable triangles cover and totals it by label. triangle_pixels cuts a
 * triangle to the drawable's rectangle and takes the area of what is left, a fractional figure
 * rather than a count of rasterised pixels. add books such figures under a label and in the
 * running totals, while begin_frame gathers the frame count and screen area that report divides
 * by.
 */
#include "platform/gfx/fill_stats.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace br::gfx {

namespace {

// Clips a convex polygon to one side of an axis-aligned line (Sutherland–Hodgman).
template <typename Inside, typename Cut>
int clip(const Point* in, int n, Point* out, Inside inside, Cut cut) {
  // Each edge runs from a to b, the last one closing back to the first point: a corner inside is
  // kept, and an edge that changes side adds its crossing. A convex polygon gains at most one
  // corner per call, so out needs room for n + 1 points and must not overlap in.
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const Point a = in[i], b = in[(i + 1) % n];
    const bool ia = inside(a), ib = inside(b);
    if (ia) out[m++] = a;
    if (ia != ib) out[m++] = cut(a, b);
  }
  return m;
}

// clip calls these only for edges whose ends lie on different sides of the line, so the divisor is
// not zero.
Point at_x(Point a, Point b, double x) { return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; }
Point at_y(Point a, Point b, double y) { return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; }

std::string fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

}  // namespace

double triangle_pixels(Point a, Point b, Point c, double width, double height) {
  // A triangle clipped by four lines has at most seven corners.
  std::array<Point, 8> p{a, b, c}, q{};
  int n = 3;
  n = clip(
      p.data(), n, q.data(), [](Point v) { return v.x >= 0; }, [](Point u, Point v) { return at_x(u, v, 0); });
  n = clip(
      q.data(), n, p.data(), [&](Point v) { return v.x <= width; },
      [&](Point u, Point v) { return at_x(u, v, width); });
  n = clip(
      p.data(), n, q.data(), [](Point v) { return v.y >= 0; }, [](Point u, Point v) { return at_y(u, v, 0); });
  n = clip(
      q.data(), n, p.data(), [&](Point v) { return v.y <= height; },
      [&](Point u, Point v) { return at_y(u, v, height); });
  // Shoelace sum; its sign follows the winding, hence the abs. Corners (0, 0), (4, 0), (0, 2) sum
  // to 8, which makes 4 pixels. A triangle wholly outside leaves n at 0 and gives 0.
  double twice_area = 0;
  for (int i = 0; i < n; ++i) {
    const Point u = p[i], v = p[(i + 1) % n];
    twice_area += u.x * v.y - v.x * u.y;
  }
  return std::abs(twice_area) / 2;
}

void FillStats::begin_frame(double drawable_pixels) {
  ++frames_;
  screen_pixels_ += drawable_pixels;
}

void FillStats::add(std::string_view label, double pixels, bool blended) {
  if (pixels <= 0) return;
  auto it = entries_.find(std::string(label));
  if (it == entries_.end()) it = entries_.emplace(std::string(label), Entry{std::string(label)}).first;
  it->second.pixels += pixels;
  pixels_ += pixels;
  if (blended) {
    it->second.blended += pixels;
    blended_ += pixels;
  }
}

std::vector<FillStats::Entry> FillStats::by_pixels() const {
  std::vector<Entry> out;
  out.reserve(entries_.size());
  for (const auto& [label, entry] : entries_) out.push_back(entry);
  std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
    // Equal sums fall back to the label, because the map's iteration order is unspecified and
    // would otherwise show in the report.
    return a.pixels != b.pixels ? a.pixels > b.pixels : a.label < b.label;
  });
  return out;
}

std::string FillStats::report(const std::string& prefix, std::size_t top) const {
  if (frames_ == 0 || screen_pixels_ <= 0) return prefix + "fill not counted\n";
  // Every figure is in screens: the pixels of one whole drawable.
  const auto screens = [&](double pixels) { return fixed(pixels / screen_pixels_, 2); };
  // screen_pixels_ already sums over the frames, so the quotient is a per-frame average: 3,000,000
  // pixels over two frames of 1,000,000 print as 1.50.
  std::string out = prefix + "fill " + screens(pixels_) + " screens per frame (overdraw), " + screens(blended_) +
                    " blended, " + fixed(pixels_ / frames_ / 1e6, 2) + " M pixels, counted over " +
                    std::to_string(frames_) + " frames\n";
  const std::vector<Entry> entries = by_pixels();
  double rest = 0, rest_blended = 0;
  std::string line;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i >= top) {
      rest += entries[i].pixels;
      rest_blended += entries[i].blended;
      continue;
    }
    line += (i ? ", " : "") + entries[i].label + " " + screens(entries[i].pixels) + " (" + screens(entries[i].blended) +
            " blended)";
  }
  if (rest > 0) line += ", the rest " + screens(rest) + " (" + screens(rest_blended) + " blended)";
  return out + prefix + "fill by picture, screens per frame: " + line + "\n";
}

}  // namespace br::gfx
