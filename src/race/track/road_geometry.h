#pragma once
// The road's geometry without entities: the road line sampled every 30 px along its smooth
// path, the chain that follows it at the physics height, and the textured strips that hang
// below it. The road body and the track builder both build roads through these functions.
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/gfx/types.h"
#include "platform/physics/types.h"

namespace br::race {

/// A point in px.
struct RoadPoint {
  double x = 0, y = 0;
  friend bool operator==(const RoadPoint&, const RoadPoint&) = default;
};

/// Distance between two samples of the road line, px.
inline constexpr double kRoadSampleStep = 30;
/// Samples at each end of a road with start and end strips that carry no chain point: the
/// chain ramps down 150 px over them.
inline constexpr std::size_t kComplexEndSamples = 6;
/// A cave back wall fades out over this run at either end, px.
inline constexpr double kWallEndFadePx = 300;
/// A cave floor's picture (below its surface) and fill fade out over this run towards either
/// mouth, px.
inline constexpr double kFloorFillFadePx = 800;
/// Length of such a road's start ramp along a flat start, px.
inline constexpr double kComplexRampLength = static_cast<double>(kComplexEndSamples) * kRoadSampleStep;

/// The road line through `points` (smooth path, finest precision) sampled at 0, 30, 60, ... px
/// while below its length, each sample rounded to whole pixels (half to even), then its end
/// point however close it lies to the last sample. No points give no samples.
std::vector<RoadPoint> sample_road_line(const std::vector<RoadPoint>& points);

/// Index range [first, last] of the detail points that carry chain points: all of them, or
/// for a complex road six fewer at each end. `empty` when the road has too few points.
struct IndexRange {
  std::size_t first = 0, last = 0;
  bool empty = true;
};
IndexRange chain_range(std::size_t count, bool complex);

/// The chain of a road (road frame, px): every point of the chain range moved down by
/// `phy_height`; a complex road adds end walls 1500 px down with a 150 px step at their top
/// (an upside-down road: walls 1500 px up, no step). The points run in the order the physics
/// engine needs to make the road solid from its driving side (ceilings reversed); equal
/// consecutive points are dropped, and fewer than two points give none.
std::vector<phys::Vec2> road_chain_points(const std::vector<RoadPoint>& detail, double phy_height, bool complex,
                                          bool upside_down);

/// The three strips of a road, triangle strips in `vertex_format`.
struct RoadMeshes {
  std::vector<gfx::Vertex> road;   ///< slot 0
  std::vector<gfx::Vertex> start;  ///< slot 2 (complex roads)
  std::vector<gfx::Vertex> end;    ///< slot 3 (complex roads)
};

/// Builds the strips over `skeleton` (world px) for a road of texture `texture`; `back_wall`
/// hangs the road strip 1024 px further down. A cave floor's fill fades out towards its ends.
/// A complex road with too few points gets empty strips.
RoadMeshes build_road_meshes(const std::vector<RoadPoint>& skeleton, std::string_view texture, bool back_wall,
                             gfx::Colour colour = gfx::c_white);

/// The road height at x (road frame) by linear interpolation between detail points; the end
/// points' heights outside them; 0 without points.
double road_height_at(const std::vector<RoadPoint>& detail, double x);

}  // namespace br::race
