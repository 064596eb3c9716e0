#include "race/track/road_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/path.h"
#include "platform/core/numbers.h"
#include "race/track/road_textures.h"

namespace br::race {

std::vector<RoadPoint> sample_road_line(const std::vector<RoadPoint>& points) {
  std::vector<RoadPoint> out;
  if (points.empty()) return out;
  std::vector<anim::PathPoint> control;
  control.reserve(points.size());
  for (const RoadPoint& p : points) control.push_back({p.x, p.y});
  const anim::Path path(std::move(control), anim::PathKind::smooth, false, 8);
  const double length = path.length();
  auto take = [&](anim::PathPoint p) { out.push_back({round_half_even(p.x), round_half_even(p.y)}); };
  for (double d = 0; d < length; d += kRoadSampleStep) take(path.point_at(d / length));
  take(path.point_at(1));
  return out;
}

IndexRange chain_range(std::size_t count, bool complex) {
  if (!complex) return count == 0 ? IndexRange{} : IndexRange{0, count - 1, false};
  if (count < 2 * kComplexEndSamples + 1) return IndexRange{};
  return IndexRange{kComplexEndSamples, count - kComplexEndSamples - 1, false};
}

std::vector<phys::Vec2> road_chain_points(const std::vector<RoadPoint>& detail, double phy_height, bool complex,
                                          bool upside_down) {
  std::vector<phys::Vec2> chain;
  const IndexRange range = chain_range(detail.size(), complex);
  if (range.empty) return chain;
  const double h = phy_height;
  const double e = upside_down ? -1500 : 1500;
  const RoadPoint first = detail.front();
  const RoadPoint last = detail.back();
  if (complex) {
    chain.push_back({first.x, first.y + h + e});
    if (!upside_down) chain.push_back({first.x, first.y + h + 150});
  }
  for (std::size_t i = range.first; i <= range.last; ++i) chain.push_back({detail[i].x, detail[i].y + h});
  if (complex) {
    if (!upside_down) chain.push_back({last.x, last.y + h + 150});
    chain.push_back({last.x, last.y + h + e});
  }
  // The end sample may round onto the one before it: equal neighbours make a zero edge.
  chain.erase(std::unique(chain.begin(), chain.end()), chain.end());
  // Chains collide on the right of travel: floors run left to right, ceilings right to left.
  if (upside_down) std::reverse(chain.begin(), chain.end());
  if (chain.size() < 2) chain.clear();
  return chain;
}

namespace {

void emit_column(std::vector<gfx::Vertex>& strip, RoadPoint p, double u, double drop, gfx::Colour c) {
  strip.push_back({static_cast<float>(p.x), static_cast<float>(p.y), c.r, c.g, c.b, c.a, static_cast<float>(u), 0.0f});
  strip.push_back(
      {static_cast<float>(p.x), static_cast<float>(p.y + drop), c.r, c.g, c.b, c.a, static_cast<float>(u), 1.0f});
}

double distance(RoadPoint a, RoadPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Columns over points [first, last]; u grows by segment length / picture width.
std::vector<gfx::Vertex> strip_over(const std::vector<RoadPoint>& pts, std::size_t first, std::size_t last,
                                    PictureSize size, double drop, gfx::Colour c) {
  std::vector<gfx::Vertex> strip;
  double u = 0;
  for (std::size_t i = first; i <= last; ++i) {
    emit_column(strip, pts[i], u, drop, c);
    if (i < last && size.width > 0) u += distance(pts[i], pts[i + 1]) / size.width;
  }
  return strip;
}

// Fades a strip out over its last `run` px at either end (a smooth step of the vertex alpha).
// A cave's back wall fades whole, so the cave's mouth shows no hard vertical edge beside the
// outdoor scene; a cave floor fades the same way, and the road shader keeps the top of its
// picture (the surface) whole while the rest of the picture and the fill below it taper off.
void fade_ends(std::vector<gfx::Vertex>& strip, double first_x, double last_x, double run) {
  const double fade = std::min(run, (last_x - first_x) / 2);
  if (fade <= 0) return;
  for (gfx::Vertex& v : strip) {
    const double inside = std::min(v.x - first_x, last_x - v.x);
    const double t = std::clamp(inside / fade, 0.0, 1.0);
    v.a = static_cast<std::uint8_t>(std::lround(v.a * t * t * (3 - 2 * t)));
  }
}

bool is_cave_floor(std::string_view texture) { return texture == "spr_winter_road_ice" || texture == "spr_mine_road"; }

}  // namespace

RoadMeshes build_road_meshes(const std::vector<RoadPoint>& skeleton, std::string_view texture, bool back_wall,
                             gfx::Colour colour) {
  RoadMeshes meshes;
  const std::size_t n = skeleton.size();
  if (n == 0) return meshes;
  const PictureSize size = road_picture_size(texture);
  const double drop = size.height + (back_wall ? 1024 : 0);
  if (!is_complex_road(texture)) {
    meshes.road = strip_over(skeleton, 0, n - 1, size, drop, colour);
    if (back_wall) fade_ends(meshes.road, skeleton.front().x, skeleton.back().x, kWallEndFadePx);
    if (!back_wall && is_cave_floor(texture))
      fade_ends(meshes.road, skeleton.front().x, skeleton.back().x, kFloorFillFadePx);
    return meshes;
  }
  // Complex roads: start strip over points 0..10, road strip 10..n-7, end strip from n-7 for
  // at most one picture width. Too few points leave the strips empty.
  if (n < 17) return meshes;
  const std::size_t end_first = n - 7;
  meshes.road = strip_over(skeleton, 10, end_first, size, drop, colour);
  const RoadTexture row = road_texture(texture);
  meshes.start = strip_over(skeleton, 0, 10, road_picture_size(row.start_strip), size.height, colour);
  const PictureSize end_size = road_picture_size(row.end_strip);
  double u = 0;
  for (std::size_t i = end_first; i < n; ++i) {
    emit_column(meshes.end, skeleton[i], u, size.height, colour);
    if (i + 1 >= n || end_size.width <= 0) break;
    const double next = u + distance(skeleton[i], skeleton[i + 1]) / end_size.width;
    if (next > 1) break;
    u = next;
  }
  return meshes;
}

double road_height_at(const std::vector<RoadPoint>& detail, double x) {
  if (detail.empty()) return 0;
  if (x <= detail.front().x) return detail.front().y;
  if (x >= detail.back().x) return detail.back().y;
  auto it = std::upper_bound(detail.begin(), detail.end(), x, [](double v, const RoadPoint& p) { return v < p.x; });
  const RoadPoint b = *it;
  const RoadPoint a = *(it - 1);
  if (b.x == a.x) return b.y;
  return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

}  // namespace br::race
