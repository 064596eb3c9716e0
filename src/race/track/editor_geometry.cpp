/*
 * Turns editable track outlines into point lists, triangles and textured vertices, with helpers
 * for the older column strips, paths and vehicle figures. An outline starts as a JSON skeleton, is
 * sampled and cleaned into a flat x, y list, is cut into triangles by clipping ears, and then
 * becomes a fill mesh in world coordinates. The clipping expects the list to run clockwise on
 * screen, so an outline of unknown direction goes through make_clockwise first. Sampling also
 * stores each path part in the shared EditorPaths state and writes its id back into the JSON, and
 * the road strip builder likewise caches its corners in the record it is given.
 */
#include "race/track/editor_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/state_store.h"

namespace br::race {

EditorSettings& editor_settings() { return core::current_state<EditorSettings>(); }

EditorPaths& editor_paths() { return core::current_state<EditorPaths>(); }

// The pointer refers to the entry in the shared map. It stays valid while other ids come and go,
// but not after tr_data_skeket_to_point runs again on the part that owns this id, because that
// erases the entry.
const anim::Path* editor_path(int id) {
  const auto& paths = editor_paths().paths;
  const auto it = paths.find(id);
  return it == paths.end() ? nullptr : &it->second;
}

// The test against zero is exact, so a nearly flat triple still counts as a triangle here;
// clean_outline removes those in its second pass by height.
bool isTriangle(double x1, double y1, double x2, double y2, double x3, double y3) {
  return (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1) != 0;
}

// The margin makes nearly equal values compare as not less: 1 against 1.0005 gives false, 1
// against 1.002 gives true.
bool real_less(double a, double b) { return b - a > 0.001; }

double vektor_multi(double ax, double ay, double bx, double by) { return ax * by - bx * ay; }

// c1 and c2 tell on which side of line CD the points A and B lie, c3 and c4 on which side of AB
// the points C and D lie. Opposite signs give a negative product, and both products must be
// negative: the first alone only shows that AB crosses the endless line through CD.
bool segments_intersect(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
  const double c1 = vektor_multi(dx - cx, dy - cy, ax - cx, ay - cy);
  const double c2 = vektor_multi(dx - cx, dy - cy, bx - cx, by - cy);
  const double c3 = vektor_multi(bx - ax, by - ay, cx - ax, cy - ay);
  const double c4 = vektor_multi(bx - ax, by - ay, dx - ax, dy - ay);
  return c1 * c2 < -0.001 && c3 * c4 < -0.001;
}

// The last point is joined to the first by the modulo, so the polygon must not repeat its first
// point to be closed. A crossing exactly through a corner is not counted for either edge that
// meets there. An empty polygon gives false.
bool ray_cast(double x1, double y1, double x2, double y2, const std::vector<double>& polygon) {
  const std::size_t n = polygon.size() / 2;
  int crossings = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    if (segments_intersect(x1, y1, x2, y2, polygon[2 * i], polygon[2 * i + 1], polygon[2 * j], polygon[2 * j + 1])) {
      ++crossings;
    }
  }
  return crossings % 2 == 1;
}

namespace {

// Rounds down, not towards zero: 12.38 becomes 12.3 and -0.05 becomes -0.1.
double tenth_floor(double v) { return std::floor(v * 10) / 10; }

// The index counts points, not values, and must be below size / 2. Later points move down by one,
// so indices past it shift and pointers into the list must be taken again.
void erase_point(std::vector<double>& points, std::size_t index) {
  points.erase(points.begin() + static_cast<std::ptrdiff_t>(2 * index),
               points.begin() + static_cast<std::ptrdiff_t>(2 * index + 2));
}

// Direction in degrees as the editor measures it (counter-clockwise on screen).
double direction(double x1, double y1, double x2, double y2) {
  return std::atan2(-(y2 - y1), x2 - x1) * 180 / 3.14159265358979323846;
}

}  // namespace

// The list is treated as an open chain: the first and last points are never the middle of a
// triple, so they always stay. Both passes repeat until a whole sweep removes nothing, since each
// removal gives the remaining points new neighbours.
void clean_outline(std::vector<double>& points) {
  for (bool removed = true; removed;) {
    removed = false;
    // The sweep moves on three points at a time even after a removal, so it does not look at every
    // triple; collinear points it passes over have height 0 and fall to the second pass when the
    // least height is above 0.
    for (std::size_t i = 0; 2 * (i + 2) + 1 < points.size(); i += 3) {
      // Taken afresh on each turn, because erase_point shifts the values behind it.
      const double* p = &points[2 * i];
      if (!isTriangle(p[0], p[1], p[2], p[3], p[4], p[5])) {
        erase_point(points, i + 1);
        removed = true;
      }
    }
  }
  const double least = editor_settings().min_road_heihgt_triangle;
  for (bool removed = true; removed;) {
    removed = false;
    for (std::size_t i = 0; 2 * (i + 2) + 1 < points.size();) {
      const double* p = &points[2 * i];
      const double a = std::hypot(p[2] - p[0], p[3] - p[1]);
      const double angle =
          (direction(p[0], p[1], p[4], p[5]) - direction(p[0], p[1], p[2], p[3])) * 3.14159265358979323846 / 180;
      // The side from the first to the middle point times the sine of the angle at the first point
      // is the middle point's distance from the line of its neighbours. With (0, 0), (10, 0.3),
      // (20, 0) it is 0.3, below the default 0.5, so the middle point goes.
      if (std::abs(a * std::sin(angle)) < least) {
        erase_point(points, i + 1);
        removed = true;
      } else {
        // Advances only when the point is kept; after a removal the same start is tested against
        // its new middle point.
        ++i;
      }
    }
  }
}

// Points already in the list are kept, and the cleaning at the end covers them too. Elements that
// are neither a number pair nor an object are skipped, and so are malformed control points within
// a part.
void tr_data_skeket_to_point(nlohmann::json& skeleton, std::vector<double>& points) {
  if (skeleton.is_array()) {
    for (auto& element : skeleton) {
      if (element.is_array() && element.size() == 2 && element[0].is_number() && element[1].is_number()) {
        points.push_back(element[0].get<double>());
        points.push_back(element[1].get<double>());
        continue;
      }
      if (!element.is_object()) continue;
      const JsonReader in(element, "editor skeleton path");
      std::vector<anim::PathPoint> control;
      for (const auto& p : in.array("points")) {
        if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number()) {
          control.push_back({p[0].get<double>(), p[1].get<double>()});
        }
      }
      const bool closed = in.get("closed", false);
      const int prec = in.get("prec", 0);
      const auto kind = in.get("kind", 0.0) != 0 ? anim::PathKind::smooth : anim::PathKind::straight;
      const double step = in.get("step", 0.0);
      EditorPaths& kept = editor_paths();
      // Dropping the path from the previous run keeps the shared map from growing each time the
      // same skeleton is converted.
      if (const auto old = element.find("path_id"); old != element.end() && old->is_number_integer())
        kept.paths.erase(old->get<int>());
      const int id = kept.next_id++;
      // The reference into the map stays valid while the part is sampled; the control points have
      // been moved away by now.
      const anim::Path& path = kept.paths[id] = anim::Path(std::move(control), kind, closed, prec);
      element["path_id"] = id;
      const double length = path.length();
      if (step > 0) {
        // Samples stop short of the full length, so the end is not taken twice. A path of length 0
        // never enters the loop, which also avoids dividing by zero.
        for (double d = 0; d < length; d += step) {
          const auto q = path.point_at(d / length);
          points.push_back(tenth_floor(q.x));
          points.push_back(tenth_floor(q.y));
        }
      }
      // An open path needs its exact end point, which the steps leave out: length 25 with step 10
      // samples 0, 10 and 20, then the end. A closed path ends where it began, so it gets none.
      // With a step of 0 or less an open path gives its end point alone.
      if (!closed && !path.points().empty()) {
        const auto q = path.point_at(1);
        points.push_back(tenth_floor(q.x));
        points.push_back(tenth_floor(q.y));
      }
    }
  }
  clean_outline(points);
}

namespace {

double cross(double ax, double ay, double bx, double by, double cx, double cy) {
  return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// The point must lie on the same side of all three edges, for either direction of the triangle. A
// point on an edge gives a zero and does not count as inside.
bool strictly_inside(double px, double py, const double* t) {
  const double d1 = cross(t[0], t[1], t[2], t[3], px, py);
  const double d2 = cross(t[2], t[3], t[4], t[5], px, py);
  const double d3 = cross(t[4], t[5], t[0], t[1], px, py);
  return (d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0);
}

// A not_ear corner has to stay for now but may become an ear once its neighbours are cut. Both
// other results mean the middle point can be removed; only ear also yields a triangle.
enum class Corner { not_ear, ear, degenerate };

// Examines the corner at point k + 1 (the triangle of points k, k + 1, k + 2).
Corner examine(const std::vector<double>& points, std::size_t k, double* triangle) {
  // The indices wrap, so any k names a corner. The triangle is filled in whatever the result, and
  // callers may use it only for an ear.
  const std::size_t n = points.size() / 2;
  const std::size_t i[3] = {k % n, (k + 1) % n, (k + 2) % n};
  for (int c = 0; c < 3; ++c) {
    triangle[2 * c] = points[2 * i[c]];
    triangle[2 * c + 1] = points[2 * i[c] + 1];
  }
  // Clockwise on screen with y down: a convex corner has a positive cross product.
  const double turn = cross(triangle[0], triangle[1], triangle[2], triangle[3], triangle[4], triangle[5]);
  if (turn < 0) return Corner::not_ear;
  const double a = triangle[2] - triangle[0], b = triangle[3] - triangle[1];
  const double c = triangle[4] - triangle[2], d = triangle[5] - triangle[3];
  const bool close_points = std::hypot(a, b) < 0.125 || std::hypot(c, d) < 0.125;
  // The cross product is twice the area, hence the half. This test comes before the search for
  // points inside, so a sliver or a pair of points closer than 0.125 is dropped without regard to
  // the rest of the polygon.
  if (turn / 2 < kMinTriangleArea || close_points) return Corner::degenerate;
  for (std::size_t j = 0; j < n; ++j) {
    if (j == i[0] || j == i[1] || j == i[2]) continue;
    const double px = points[2 * j], py = points[2 * j + 1];
    // A second copy of a corner (a spike's base) would let the ear reach outside the polygon.
    for (int c = 0; c < 3; ++c) {
      if (std::hypot(px - triangle[2 * c], py - triangle[2 * c + 1]) < 0.125) return Corner::not_ear;
    }
    if (strictly_inside(px, py, triangle)) return Corner::not_ear;
  }
  return Corner::ear;
}

}  // namespace

// Triangles are appended behind those already there. On success the list ends up empty; if points
// remain, no further corner could be cut and the triangles made so far cover only part of the
// polygon.
void tr_point_to_tris(std::vector<double>& points, std::vector<double>& triangles) {
  std::size_t k = 0;
  std::size_t failures = 0;
  double t[6];
  while (points.size() / 2 > 2) {
    const std::size_t n = points.size() / 2;
    k %= n;
    const Corner corner = examine(points, k, t);
    if (corner == Corner::not_ear) {
      k = (k + 1) % n;
      // As many failures in a row as there are points means every corner of the present polygon
      // was tried, so going on would loop forever.
      if (++failures >= n) break;
      continue;
    }
    // A degenerate corner (a spike or a point on a line) goes without a triangle.
    if (corner == Corner::ear) triangles.insert(triangles.end(), t, t + 6);
    // The corner's middle point goes, while k stays, so the next corner tried starts from the same
    // point.
    erase_point(points, (k + 1) % n);
    failures = 0;
    // Happens when k is the last point and the removed one is index 0: with n = 5 and k = 4, point
    // 0 goes and the old point 4 is now at index 3.
    if ((k + 1) % n < k) k = k > 0 ? k - 1 : 0;  // the removed point was before k
  }
  if (points.size() / 2 <= 2) points.clear();
}

// Searches from the first corner on every call and removes at most one point. A false result may
// still have removed a degenerate point, so the size of the list has to be compared to tell that
// from no progress. Lists of two points or fewer are left as they are.
bool tr_point_to_tris_prog(std::vector<double>& points, std::vector<double>& triangles) {
  double t[6];
  const std::size_t n = points.size() / 2;
  if (n <= 2) return false;
  for (std::size_t k = 0; k < n; ++k) {
    const Corner corner = examine(points, k, t);
    if (corner == Corner::not_ear) continue;
    if (corner == Corner::ear) triangles.insert(triangles.end(), t, t + 6);
    erase_point(points, (k + 1) % n);
    return corner == Corner::ear;
  }
  return false;
}

// Sums the cross products of neighbouring points and halves the result. The square (0, 0), (10,
// 0), (10, 10), (0, 10) gives (0 + 100 + 100 + 0) / 2 = 100, positive because it runs clockwise
// with y down.
double polygon_area(const std::vector<double>& points) {
  const std::size_t n = points.size() / 2;
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    sum += points[2 * i] * points[2 * j + 1] - points[2 * j] * points[2 * i + 1];
  }
  return sum / 2;
}

void make_clockwise(std::vector<double>& points) {
  if (polygon_area(points) >= 0) return;
  const std::size_t n = points.size() / 2;
  // x and y are swapped as a pair, so each point stays whole while the order turns round; with an
  // odd count the middle point keeps its place.
  for (std::size_t i = 0; i < n / 2; ++i) {
    std::swap(points[2 * i], points[2 * (n - 1 - i)]);
    std::swap(points[2 * i + 1], points[2 * (n - 1 - i) + 1]);
  }
}

std::vector<gfx::Vertex> tr_tris_to_trislist_buffer(const std::vector<double>& triangles, double tile, double origin_x,
                                                    double origin_y, gfx::Colour colour) {
  std::vector<gfx::Vertex> out;
  out.reserve(triangles.size() / 2);
  // A tile width of 0 would divide by zero, so it counts as 1.
  const double t = tile != 0 ? tile : 1;
  for (std::size_t i = 0; i + 1 < triangles.size(); i += 2) {
    const double wx = origin_x + triangles[i];
    const double wy = origin_y + triangles[i + 1];
    // Texture coordinates come from the world position, not the local one, so neighbouring grounds
    // with the same tile continue the pattern. Origin 512, point 128 and tile 256 give 640 / 256 =
    // 2.5.
    out.push_back({static_cast<float>(wx), static_cast<float>(wy), colour.r, colour.g, colour.b, 255,
                   static_cast<float>(wx / t), static_cast<float>(wy / t)});
  }
  return out;
}

std::vector<double> triangle_array_values(const nlohmann::json& triangles) {
  std::vector<double> values;
  if (!triangles.is_array()) return values;
  values.reserve(triangles.size());
  for (const auto& v : triangles) {
    if (!v.is_number()) {
      // Skipping the bad value instead would shift the following numbers and pair an x with the
      // wrong y.
      log::line("editor triangles: a value that is no number ends the array at " + std::to_string(values.size()));
      break;
    }
    values.push_back(v.get<double>());
  }
  // Drops an unfinished last triangle: 14 numbers are cut to 12.
  values.resize(values.size() - values.size() % 6);
  return values;
}

std::vector<gfx::Vertex> tr_tris_to_trisarr_buffer(const nlohmann::json& triangles, double tile, double origin_x,
                                                   double origin_y, gfx::Colour colour) {
  return tr_tris_to_trislist_buffer(triangle_array_values(triangles), tile, origin_x, origin_y, colour);
}

// Works in two modes. With no stored corners it computes them from the points and writes them into
// the record; otherwise it reads the stored ones, so later changes to the points of an open strip
// show only after detail_points is emptied.
std::vector<gfx::Vertex> set_road_buff(nlohmann::json& strip, double wx, double wy, double width, double height,
                                       gfx::Colour colour) {
  std::vector<gfx::Vertex> out;
  if (!strip.is_object()) return out;
  const JsonReader in(strip, "editor road strip");
  auto is_pair = [](const nlohmann::json& p) {
    return p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number();
  };
  std::vector<double> pts;
  for (const auto& p : in.array("points")) {
    if (is_pair(p)) {
      pts.push_back(p[0].get<double>());
      pts.push_back(p[1].get<double>());
    }
  }
  const std::size_t n = pts.size() / 2;
  const bool closed = in.get("closed", false);
  if (closed) strip["detail_points"] = nlohmann::json::array();
  if (!strip.contains("detail_points") || !strip["detail_points"].is_array()) {
    strip["detail_points"] = nlohmann::json::array();
  }
  nlohmann::json& detail = strip["detail_points"];
  const bool compute = detail.empty();
  // An open strip of n points has n - 1 segments, a closed one has n because the last point joins
  // the first. The corners are stored as pairs, one pair more than there are segments: 3 open
  // points need 2 * 2 + 2 = 6.
  const std::size_t segments = n < 2 ? 0 : (closed ? n : n - 1);
  // Stored corners are read as they stand: too few, or one that is no [x, y], builds nothing.
  if (!compute && (detail.size() < 2 * segments + 2 || !std::all_of(detail.begin(), detail.end(), is_pair))) {
    return out;
  }
  constexpr double kDeg = 3.14159265358979323846 / 180;
  auto dir = [&](std::size_t a, std::size_t b) {
    return std::atan2(-(pts[2 * b + 1] - pts[2 * a + 1]), pts[2 * b] - pts[2 * a]) / kDeg;
  };
  // The starting edge has no segment before it. An open strip starts with its edge straight up; a
  // closed one takes the normal of the segment from the last point to the first, so that its end
  // meets its start without a gap.
  double normal = closed && n >= 2 ? dir(0, n - 1) - 90 : 90;
  auto moved = [&](std::size_t j, double angle, double d) {
    return std::pair{pts[2 * j] + d * std::cos(angle * kDeg), pts[2 * j + 1] - d * std::sin(angle * kDeg)};
  };
  auto corner = [&](std::size_t index) {
    return std::pair{detail[index][0].get<double>(), detail[index][1].get<double>()};
  };
  double u = 0;
  auto emit = [&](std::pair<double, double> p, double uu, float v) {
    out.push_back({static_cast<float>(wx + p.first), static_cast<float>(wy + p.second), colour.r, colour.g, colour.b,
                   255, static_cast<float>(uu), v});
  };
  for (std::size_t j = 0; j < segments; ++j) {
    const std::size_t next = (j + 1) % n;
    std::pair<double, double> p1, p2, p3, p4;
    if (compute) {
      // Normals point up for a segment running right (0 + 90 degrees). Each joint uses the normal
      // of the segment before it, carried over in normal, so the start corners of one segment
      // equal the end corners of the previous one.
      const double segment_normal = dir(j, next) + 90;
      p1 = moved(j, normal, 8);
      p2 = moved(j, normal, -(height - 8));
      p3 = moved(next, segment_normal, 8);
      p4 = moved(next, segment_normal, -(height - 8));
      normal = segment_normal;
      detail.push_back({p1.first, p1.second});
      detail.push_back({p2.first, p2.second});
      // Only the last segment stores its end corners; the others are stored as the next segment's
      // start.
      if (j + 1 == segments) {
        detail.push_back({p3.first, p3.second});
        detail.push_back({p4.first, p4.second});
      }
    } else {
      p1 = corner(2 * j);
      p2 = corner(2 * j + 1);
      p3 = corner(2 * j + 2);
      p4 = corner(2 * j + 3);
    }
    // The distance between the middles of the two end edges, in picture widths. Adding it to u
    // lets the picture run on across joints without a jump.
    const double length = std::hypot((p3.first + p4.first - p1.first - p2.first) / 2,
                                     (p3.second + p4.second - p1.second - p2.second) / 2) /
                          (width != 0 ? width : 1);
    emit(p1, u, 0);
    emit(p2, u, 1);
    emit(p3, u + length, 0);
    emit(p4, u + length, 1);
    u += length;
  }
  return out;
}

// Points and midpoints are tried in one walk along the path, so a midpoint close enough wins over
// a point that comes later. With between set, the midpoint lies between index - 1 and index. The
// closing stretch from last to first point is not tested.
std::pair<int, bool> path_find_near_point(const anim::Path& path, double x, double y, double radius) {
  const auto& pts = path.points();
  for (std::size_t i = 0; i < pts.size(); ++i) {
    if (std::hypot(pts[i].x - x, pts[i].y - y) <= radius) return {static_cast<int>(i), false};
    if (i > 0) {
      const double mx = (pts[i].x + pts[i - 1].x) / 2, my = (pts[i].y + pts[i - 1].y) / 2;
      if (std::hypot(mx - x, my - y) <= radius) return {static_cast<int>(i), true};
    }
  }
  return {-1, false};
}

nlohmann::json path_points_to_array(const anim::Path& path) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& p : path.points()) out.push_back({p.x, p.y});
  return out;
}

// Entries that are no number pair are skipped, and a value that is no array leaves the path
// without points.
void path_points_refresh(anim::Path& path, const nlohmann::json& points) {
  std::vector<anim::PathPoint> pts;
  if (points.is_array()) {
    for (const auto& p : points) {
      if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number()) {
        pts.push_back({p[0].get<double>(), p[1].get<double>()});
      }
    }
  }
  path.set_points(std::move(pts));
}

namespace {
// Numbers the keys from first upwards: with first 7, the values 3 and 4 go to name_7 and name_8.
// Values beyond count are ignored, and when there are fewer, the remaining keys keep what they
// held. A value that is no object is replaced by an empty one.
void write_stats(nlohmann::json& stats, const std::string& name, const std::vector<double>& values, int first,
                 int count) {
  if (!stats.is_object()) stats = nlohmann::json::object();
  for (int i = 0; i < count && i < static_cast<int>(values.size()); ++i) {
    stats[name + "_" + std::to_string(first + i)] = values[i];
  }
}
}  // namespace

void create_vehicle_base(nlohmann::json& stats, const std::string& name, const std::vector<double>& values) {
  write_stats(stats, name, values, 1, 6);
}
void create_vehicle_level(nlohmann::json& stats, const std::string& name, const std::vector<double>& values) {
  write_stats(stats, name, values, 7, 5);
}
void create_vehicle_increment(nlohmann::json& stats, const std::string& name, const std::vector<double>& values) {
  write_stats(stats, name, values, 12, 6);
}

// ---- the older ground strips ----

std::vector<anim::PathPoint> path_game_columns(const anim::Path& path, std::vector<anim::PathPoint>* chain) {
  std::vector<anim::PathPoint> columns;
  if (path.points().empty()) return columns;
  const double length = path.length();
  double next_column = path.points().front().x;
  for (double d = 0; d <= length * 1.01; d += 1) {
    const anim::PathPoint p = path.point_at_distance(d);
    // Columns only advance to the right, so stretches where the path turns back add none.
    if (p.x < next_column) continue;
    // The column stands on the exact grid x, while its y is that of the walked point at or just
    // past it. A first point at x 10 gives columns at 10, 74 and 138.
    columns.push_back({next_column, p.y});
    if (chain) chain->push_back(p);
    next_column += kStripColumnStepPx;
  }
  return columns;
}

std::vector<anim::PathPoint> map_points_columns(const nlohmann::json& map_points) {
  std::vector<anim::PathPoint> columns;
  if (!map_points.is_object()) return columns;
  const JsonReader in(map_points, "older strip map_points");
  const double min_x = in.get("min_x", 0.0);
  const double max_x = in.get("max_x", -1.0);
  const double step = in.get("step_x_coordinates", 0.0);
  // A step that does not move forward would never end the loop below.
  if (step <= 0) {
    log::line("older strip: step_x_coordinates is not above 0; no columns");
    return columns;
  }
  for (double x = min_x; x <= max_x + 1; x += step) {
    // The key must match the text to_text gives for x exactly; an x without a number leaves out
    // its column, and the mesh then spans the gap.
    const auto it = map_points.find(to_text(x));
    if (it != map_points.end() && it->is_number()) columns.push_back({x, it->get<double>()});
  }
  return columns;
}

std::vector<gfx::Vertex> strip_columns_mesh(const std::vector<anim::PathPoint>& columns, double image_height,
                                            bool shade) {
  constexpr int kEighths = 8;
  std::vector<gfx::Vertex> out;
  out.reserve(columns.size() * 2);
  int eighth = 0, direction = 1;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    double s = 1;
    if (shade && i > 0) {
      const double dx = columns[i].x - columns[i - 1].x;
      const double dy = columns[i].y - columns[i - 1].y;
      double d = std::atan2(-dy, dx) * 180 / std::numbers::pi;  // counter-clockwise on screen
      if (d < 0) d += 360;
      // Darkens with steepness: a 20 degree descent has d = 340, so s = 1 - 20 / 100 = 0.8 and the
      // grey is 204. Level and rising stretches stay white, as does the first column, which has no
      // previous one.
      if (d > 270) s = 1 - (360 - d) / 100;
    }
    const auto grey = static_cast<std::uint8_t>(std::clamp(std::lround(255 * s), 0L, 255L));
    const auto u = static_cast<float>(static_cast<double>(eighth) / kEighths);
    const auto x = static_cast<float>(columns[i].x);
    out.push_back({x, static_cast<float>(columns[i].y), grey, grey, grey, 255, u, 0});
    out.push_back({x, static_cast<float>(columns[i].y + image_height), grey, grey, grey, 255, u, 1});
    // Turning round at 0 and 8 mirrors the picture instead of jumping from u 1 back to 0, which
    // would squeeze the whole picture backwards between two columns.
    if (eighth + direction > kEighths || eighth + direction < 0) direction = -direction;
    eighth += direction;
  }
  return out;
}

}  // namespace br::race
