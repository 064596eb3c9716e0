#pragma once
// The endless track's stretches: a distance-race road body, when it initialises, replaces its
// stored points with a new stretch of hills from two layers of noise, decorates it, puts coins,
// fuel cans and the next distance medal on it and, for a cave, adds its ceiling and back wall.
#include <vector>

#include "race/track/road_geometry.h"

namespace br::race {

class sp_road;
class terrain_controller;

/// x of a template's road relative to the template's origin: a template spawned at x + 601 has
/// its road begin at x.
inline constexpr double kTemplateRoadOffsetX = -601;

/// The points of one stretch (road frame) before any cave or decoration, and the prop
/// positions of a mine (road frame).
struct StretchPoints {
  std::vector<RoadPoint> points;
  std::vector<RoadPoint> mine_props;  ///< the middle props of a mine, at their points
};

/// What decides a stretch's shape.
struct StretchShape {
  bool first = false;       ///< the race's first stretch (flat start)
  bool winter = false;      ///< a location with bridges (a second start point)
  bool cave = false;        ///< 5000 px long with a flat end
  bool mine = false;        ///< a straight cave (flattened, with props)
  bool complex = false;     ///< a road with start and end strips (a flat end)
  double start_y = 0;       ///< height of the first point when not the first stretch
  double noise_level = 0;   ///< L of the location
  double amplitude = 1000;  ///< A, px
};

/// How far an ice cave's ceiling and back wall rise above their usual height at `along` px
/// into a cave `length` px long: most at either mouth, none from a set run inside on.
double cave_mouth_lift(double along, double length);

/// The stretch's points; advances the controller's noise positions.
StretchPoints stretch_points(const StretchShape& shape, double& n_big, double& n_small);

/// Decoration set and noise level of a location (0 village, 1 aquapark, 2 winter).
struct LocationStyle {
  int decor_set = 1;
  double noise_level = 0;
  const char* road_texture = "";  ///< texture set on the road; empty: the template's stays
};
LocationStyle location_style(int location);

/// How far below its line a road's chain lies (its texture's, else its record's phy_height), px.
double road_surface_offset(const sp_road& road);

/// Generates a stretch on road `road` in place of its stored points (see the header comment),
/// then rebuilds it (change_data).
void generate_road_segment(sp_road& road, terrain_controller& controller);

/// Places the next distance medal on `road` when the stretch reaches it: at the detail point
/// nearest in x, 50 px above it, worth (x - 601) / 100 coins; at most one per stretch.
void place_distance_medal(sp_road& road);

}  // namespace br::race
