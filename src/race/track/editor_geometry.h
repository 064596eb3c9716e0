#pragma once
// The track editor's geometry toolkit: outlines from points and path parts, cleaned of
// needless points; ear clipping into triangles; fill and road-strip meshes in
// `vertex_format`; point-in-polygon tests; path helpers. Point lists are flat x, y, x, y, ...
// lists; a triangle is six consecutive values. The track builder uses these to make the
// ground fills of track files.
#include <map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/path.h"
#include "platform/gfx/types.h"

namespace br::race {

/// Least corner height the outline cleaner keeps, px.
inline constexpr double kMinRoadHeightTriangle = 0.5;
/// Triangles of less area than this (px²) never reach the physics engine or a mesh.
inline constexpr double kMinTriangleArea = 0.3;

/// The editor's settings (`min_road_heihgt_triangle`).
struct EditorSettings {
  double min_road_heihgt_triangle = kMinRoadHeightTriangle;
};
EditorSettings& editor_settings();

/// True when the three points enclose a non-zero area.
bool isTriangle(double x1, double y1, double x2, double y2, double x3, double y3);
/// b - a > 0.001.
bool real_less(double a, double b);
/// The 2D cross product ax·by − bx·ay.
double vektor_multi(double ax, double ay, double bx, double by);
/// True when segment AB properly crosses segment CD (touching and collinear do not count).
bool segments_intersect(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy);
/// Even-odd test: true when the segment crosses the closed polygon's edges an odd number of times.
bool ray_cast(double x1, double y1, double x2, double y2, const std::vector<double>& polygon);

/// The paths of the skeletons' path parts, by id (counted from 1): each part keeps its path's
/// id in its `path_id`, so the editor can show and edit the path the outline came from.
struct EditorPaths {
  std::map<int, anim::Path> paths;
  int next_id = 1;
};
EditorPaths& editor_paths();
/// The kept path of that id, or nullptr.
const anim::Path* editor_path(int id);

/// Appends the skeleton's points to `points` and cleans the list. Elements are [x, y] points
/// or path parts {points, closed, prec, kind (0 straight, 1 smooth), step}; each part gets a
/// new path, its id in `path_id` (the path an older `path_id` named is removed).
void tr_data_skeket_to_point(nlohmann::json& skeleton, std::vector<double>& points);
/// The two cleaning passes on a flat point list: collinear triples lose their middle point,
/// then points closer than the least corner height to the line of their neighbours go.
void clean_outline(std::vector<double>& points);

/// Ear clipping of a polygon running clockwise on screen; consumes `points` and appends
/// triangles. Degenerate corners are dropped without a triangle, so no zero-area triangle is
/// made. A counter-clockwise polygon yields nothing and the clipping stops.
void tr_point_to_tris(std::vector<double>& points, std::vector<double>& triangles);
/// One step of the ear clipping; returns whether a corner was cut off.
bool tr_point_to_tris_prog(std::vector<double>& points, std::vector<double>& triangles);

/// Signed area of a flat polygon, positive when it runs clockwise on screen (y down).
double polygon_area(const std::vector<double>& points);
/// Reverses a counter-clockwise polygon so that it runs clockwise on screen.
void make_clockwise(std::vector<double>& points);

/// A triangle-list fill mesh: corners at origin + point, the blend colour, u, v = world
/// position / tile width, so the texture tiles the world.
std::vector<gfx::Vertex> tr_tris_to_trislist_buffer(const std::vector<double>& triangles, double tile, double origin_x,
                                                    double origin_y, gfx::Colour colour);
/// The same fill mesh from a triangle array as track data stores it ([x, y, x, y, ...]);
/// a value that is no number ends the array there, with a log line.
std::vector<gfx::Vertex> tr_tris_to_trisarr_buffer(const nlohmann::json& triangles, double tile, double origin_x,
                                                   double origin_y, gfx::Colour colour);
/// The numbers of a triangle array, cut to whole triangles; a value that is no number ends it.
std::vector<double> triangle_array_values(const nlohmann::json& triangles);

/// The strip mesh of a road strip record {spr_tex_road, points, closed, detail_points} of a
/// ground at world position (wx, wy), for a picture `width` × `height`: 8 px above the line
/// and height − 8 below; corner points are kept in `detail_points` (a closed strip always
/// recomputes them).
std::vector<gfx::Vertex> set_road_buff(nlohmann::json& strip, double wx, double wy, double width, double height,
                                       gfx::Colour colour);

// ---- the older ground strips: a strip hanging a full image height below a line ----
/// Column spacing of vertex_refresh_path_game, px.
inline constexpr double kStripColumnStepPx = 64;

/// vertex_refresh_path_game's columns: the path is walked in steps of 1 px up to 1.01 of its
/// length; each time its x reaches the next column x (its first point's x, then every 64 px)
/// a column stands there at the path's y. `chain` (when given) gets the path's own point at
/// each of those moments.
std::vector<anim::PathPoint> path_game_columns(const anim::Path& path, std::vector<anim::PathPoint>* chain = nullptr);
/// vertex_refresh_path's columns over a map of x (as text) to y with `min_x`, `max_x` and
/// `step_x_coordinates`: one for each x from min_x to max_x + 1 in steps that has a height.
std::vector<anim::PathPoint> map_points_columns(const nlohmann::json& map_points);
/// The strip mesh (a triangle strip) of the columns: (x, y) at v 0 and (x, y + image height)
/// at v 1, u in eighths of the image running 0, 1, ..., 8, 7, ..., 0, 1, ... column by column;
/// white, or with `shade` a grey of 255 s where s = 1 - (360 - d) / 100 for a column whose
/// direction d from the previous one exceeds 270 degrees (downhill), else 1.
std::vector<gfx::Vertex> strip_columns_mesh(const std::vector<anim::PathPoint>& columns, double image_height,
                                            bool shade);

/// [index, between]: the first path point within `radius` of (x, y), else the first midpoint
/// (between a point and the one before it) within it, else [-1, false].
std::pair<int, bool> path_find_near_point(const anim::Path& path, double x, double y, double radius);
/// The path's control points as [x, y] pairs.
nlohmann::json path_points_to_array(const anim::Path& path);
/// Replaces the path's points by the [x, y] pairs of `points`.
void path_points_refresh(anim::Path& path, const nlohmann::json& points);

/// Vehicle statistics writers: name + "_1".."_6", "_7".."_11", "_12".."_17".
void create_vehicle_base(nlohmann::json& stats, const std::string& name, const std::vector<double>& values);
void create_vehicle_level(nlohmann::json& stats, const std::string& name, const std::vector<double>& values);
void create_vehicle_increment(nlohmann::json& stats, const std::string& name, const std::vector<double>& values);

}  // namespace br::race
