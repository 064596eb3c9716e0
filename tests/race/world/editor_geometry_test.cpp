// The editor toolkit: outline cleaning, ear clipping, the even-odd test, fill and strip
// meshes, and static shapes from triangles.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/state_store.h"
#include "platform/physics/world.h"
#include "race/track/editor_geometry.h"
#include "race/world/editor_physics.h"

namespace br::race {
namespace {

// Adds up the unsigned areas of triangles stored flat, six numbers (x, y of three corners) to a
// triangle. Winding doesn't matter, and numbers left over at the end are ignored.
double triangles_area(const std::vector<double>& t) {
  double sum = 0;
  // Written as i + 5 < size because size - 5 would wrap to a huge unsigned number on an empty
  // list.
  for (std::size_t i = 0; i + 5 < t.size(); i += 6) {
    // Half the cross product of two sides: (0,0), (10,0), (10,10) gives |10 * 10 - 0 * 10| / 2 =
    // 50.
    sum += std::abs((t[i + 2] - t[i]) * (t[i + 5] - t[i + 1]) - (t[i + 3] - t[i + 1]) * (t[i + 4] - t[i])) / 2;
  }
  return sum;
}

TEST(EditorOutline, CleaningDropsNeedlessPoints) {
  core::StateStore state;  // the editor settings
  struct Case {
    const char* name;
    std::vector<double> points;
    std::size_t kept;
  };
  // The last two cases bracket the tolerance: a middle point 0.4 px from the line between its
  // neighbours goes, one at 0.5 px stays.
  const Case cases[] = {
      {"collinear triple", {0, 0, 5, 0, 10, 0}, 2},
      {"right angle", {0, 0, 10, 0, 10, 10}, 3},
      {"0.4 px off the line", {0, 0, 10, 0.4, 20, 0}, 2},
      {"0.5 px off the line", {0, 0, 10, 0.5, 20, 0}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // clean_outline edits its argument in place, so it gets a copy of the const case.
    auto points = c.points;
    clean_outline(points);
    EXPECT_EQ(points.size() / 2, c.kept);
  }
}

TEST(EditorOutline, SkeletonPathPartsAreSampledAndFloored) {
  core::StateStore state;  // the editor settings
  // A skeleton mixes bare [x, y] points with objects that describe a path to be sampled, here a
  // straight one every 50 px.
  nlohmann::json skeleton = {{0.05, 0.05},
                             {{"points", {{10, 0}, {10, 100}}}, {"closed", 0}, {"prec", 4}, {"kind", 0}, {"step", 50}}};
  std::vector<double> points;
  tr_data_skeket_to_point(skeleton, points);
  // (0.05, 0.05), then (10, 0), (10, 50), (10, 100): the middle one lies on the line.
  EXPECT_EQ(points, (std::vector<double>{0.05, 0.05, 10, 0, 10, 100}));
  // The part keeps its path; building again replaces it.
  ASSERT_TRUE(skeleton[1].contains("path_id"));
  // Read before the second build, which overwrites path_id in the same JSON object.
  const int first = skeleton[1]["path_id"];
  const anim::Path* path = editor_path(first);
  ASSERT_NE(path, nullptr);
  EXPECT_DOUBLE_EQ(path->length(), 100);
  points.clear();
  // After this call the pointer in path must not be used, since the path it points to has been
  // removed.
  tr_data_skeket_to_point(skeleton, points);
  const int second = skeleton[1]["path_id"];
  EXPECT_NE(second, first);
  EXPECT_EQ(editor_path(first), nullptr) << "the older path is removed";
  EXPECT_NE(editor_path(second), nullptr);
  // A rebuild that left the older path registered would make this 2.
  EXPECT_EQ(editor_paths().paths.size(), 1u);
}

TEST(EditorOlderStrips, ColumnsAlongAPathEverySixtyFourPixels) {
  // The line falls 100 px over 200, so y is x / 2. A fifth column would stand at x 256, past the
  // end.
  const anim::Path path({{0, 0}, {200, 100}}, anim::PathKind::straight, false);
  std::vector<anim::PathPoint> chain;
  const auto columns = path_game_columns(path, &chain);
  ASSERT_EQ(columns.size(), 4u);  // x 0, 64, 128, 192
  for (std::size_t i = 0; i < columns.size(); ++i) {
    EXPECT_DOUBLE_EQ(columns[i].x, 64.0 * static_cast<double>(i));
    EXPECT_NEAR(columns[i].y, columns[i].x / 2, 0.5);
    EXPECT_NEAR(chain[i].x, columns[i].x, 1);  // the path's own point at that moment
  }
}

TEST(EditorOlderStrips, ColumnsOverAMapOfHeightsOnlyWhereThereIsOne) {
  // Heights are keyed by x written as a string. Stepping by 20 from 0 to 40 with both ends
  // included gives three columns.
  const nlohmann::json map = {{"min_x", 0}, {"max_x", 40}, {"step_x_coordinates", 20}, {"0", 5}, {"20", 7}, {"40", 9}};
  const auto columns = map_points_columns(map);
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_DOUBLE_EQ(columns[2].x, 40);
  EXPECT_DOUBLE_EQ(columns[2].y, 9);
  EXPECT_TRUE(map_points_columns({{"min_x", 0}, {"max_x", 40}, {"step_x_coordinates", 0}}).empty())
      << "a step of 0 never loops forever";
}

TEST(EditorOlderStrips, MeshHangsAnImageHeightBouncesItsEighthsAndShadesDownhill) {
  std::vector<anim::PathPoint> columns;
  for (int i = 0; i < 11; ++i) columns.push_back({64.0 * i, 0});
  columns.push_back({64.0 * 11, 64});  // 45 degrees downhill: 315 > 270
  // Twelve columns give 24 vertices in pairs: column i has its top at 2 * i and its bottom at 2 *
  // i + 1.
  const auto mesh = strip_columns_mesh(columns, 30, true);
  ASSERT_EQ(mesh.size(), 24u);
  EXPECT_FLOAT_EQ(mesh[1].y - mesh[0].y, 30);
  EXPECT_FLOAT_EQ(mesh[0].v, 0);
  EXPECT_FLOAT_EQ(mesh[1].v, 1);
  // In eighths of the image: u climbs to the right edge at column 8, then runs back, so the
  // picture mirrors instead of jumping to its left edge.
  const float u[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5};
  for (std::size_t i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(mesh[2 * i].u * 8, u[i]) << i;
  EXPECT_EQ(mesh[0].r, 255);
  EXPECT_EQ(mesh[20].r, 255);
  // Vertex 22 is the top of the last column, reached by the 45 degree drop: 255 * 0.55 = 140.25,
  // rounded to 140. Column 10 before it is still on the flat and stays white.
  EXPECT_EQ(mesh[22].r, static_cast<std::uint8_t>(std::lround(255 * (1 - 45.0 / 100))));
  EXPECT_EQ(strip_columns_mesh(columns, 30, false)[22].r, 255) << "no shade: white";
}

TEST(EditorEarClipping, Polygons) {
  struct Case {
    const char* name;
    std::vector<double> points;
    std::size_t triangles;
    double area;
  };
  // Clockwise is as seen on screen, with y pointing down. The L is 10 x 20 plus 20 x 10 = 400, and
  // its six corners give 6 - 2 = 4 triangles.
  const Case cases[] = {
      {"clockwise square", {0, 0, 10, 0, 10, 10, 0, 10}, 2, 100},
      {"counter-clockwise square", {0, 0, 0, 10, 10, 10, 10, 0}, 0, 0},
      {"L shape", {0, 0, 10, 0, 10, 20, 20, 20, 20, 30, 0, 30}, 4, 400},
      // A point on an edge and a zero-width spike give corners without area.
      {"collinear point and spike", {0, 0, 5, 0, 10, 0, 10, 10, 10, 20, 10, 10, 0, 10}, 2, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto points = c.points;
    std::vector<double> triangles;
    tr_point_to_tris(points, triangles);
    EXPECT_EQ(triangles.size() / 6, c.triangles);
    // The count alone would not notice triangles that overlap or leave a gap; the total area does.
    EXPECT_NEAR(triangles_area(triangles), c.area, 1e-9);
    for (std::size_t i = 0; i + 5 < triangles.size(); i += 6) {
      // Cut out singly because a sliver would vanish in the total.
      std::vector<double> one(triangles.begin() + static_cast<std::ptrdiff_t>(i),
                              triangles.begin() + static_cast<std::ptrdiff_t>(i + 6));
      EXPECT_GE(triangles_area(one), kMinTriangleArea);
    }
  }
}

TEST(EditorEarClipping, StepwiseClippingCutsOneEarPerCall) {
  std::vector<double> points{0, 0, 10, 0, 10, 10, 0, 10};
  std::vector<double> triangles;
  // One call moves one ear: the outline shrinks from four points to three and six numbers join the
  // triangle list.
  EXPECT_TRUE(tr_point_to_tris_prog(points, triangles));
  EXPECT_EQ(points.size() / 2, 3u);
  EXPECT_EQ(triangles.size(), 6u);
  std::vector<double> ccw{0, 0, 0, 10, 10, 10, 10, 0};
  EXPECT_FALSE(tr_point_to_tris_prog(ccw, triangles));
}

TEST(EditorEarClipping, MakeClockwiseLetsACounterClockwiseOutlineFill) {
  std::vector<double> points{0, 0, 0, 10, 10, 10, 10, 0};
  // The signed area is negative for this winding, the same square that yields no triangles in the
  // Polygons test.
  EXPECT_LT(polygon_area(points), 0);
  make_clockwise(points);
  std::vector<double> triangles;
  tr_point_to_tris(points, triangles);
  EXPECT_EQ(triangles.size() / 6, 2u);
}

TEST(EditorRayCast, EvenOddCrossings) {
  const std::vector<double> square{0, 0, 10, 0, 10, 10, 0, 10};
  struct Case {
    const char* name;
    double x1, y1, x2, y2;
    bool inside;
  };
  // The segments start outside, so an odd number of crossings means the far end is inside: -5 to
  // 15 crosses two sides, -5 to 5 just one. Running along an edge or ending on a corner must not
  // count as inside.
  const Case cases[] = {
      {"through and out", -5, 5, 15, 5, false},
      {"ending inside", -5, 5, 5, 5, true},
      {"along an edge", -5, 0, 15, 0, false},
      {"touching a corner", -5, -5, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ray_cast(c.x1, c.y1, c.x2, c.y2, square), c.inside);
  }
}

TEST(EditorMeshes, FillTilesTheWorld) {
  // Texture coordinates come from the shifted position over the texture size: (0 + 64) / 128 =
  // 0.5, (64 + 64) / 128 = 1 and 32 / 128 = 0.25. The colour's alpha of 9 is ignored and the fill
  // is opaque.
  const auto fill = tr_tris_to_trislist_buffer({0, 0, 64, 0, 0, 32}, 128, 64, 0, gfx::Colour{1, 2, 3, 9});
  ASSERT_EQ(fill.size(), 3u);
  EXPECT_FLOAT_EQ(fill[0].x, 64);
  EXPECT_FLOAT_EQ(fill[0].u, 0.5f);
  EXPECT_FLOAT_EQ(fill[1].u, 1.0f);
  EXPECT_FLOAT_EQ(fill[2].v, 0.25f);
  EXPECT_EQ(fill[0].r, 1);
  EXPECT_EQ(fill[0].a, 255);
}

TEST(EditorMeshes, TriangleArraysFromTrackDataGiveTheSameFillAndStopAtBadValues) {
  core::StateStore state;
  const nlohmann::json good = {0, 0, 64, 0, 0, 32, 64, 0, 64, 32, 0, 32};
  const auto fill = tr_tris_to_trisarr_buffer(good, 128, 64, 0, gfx::c_white);
  const auto same = tr_tris_to_trislist_buffer(good.get<std::vector<double>>(), 128, 64, 0, gfx::c_white);
  ASSERT_EQ(fill.size(), 6u);
  for (std::size_t i = 0; i < fill.size(); ++i) {
    EXPECT_FLOAT_EQ(fill[i].x, same[i].x);
    EXPECT_FLOAT_EQ(fill[i].v, same[i].v);
  }
  // A broken value ends the array; the partial triangle before it is dropped, not half drawn.
  const nlohmann::json broken = {0, 0, 64, 0, 0, 32, 64, 0, "x", 32, 0, 32};
  // Eight numbers precede the "x": one whole triangle and two numbers of the next, so three
  // vertices remain.
  EXPECT_EQ(tr_tris_to_trisarr_buffer(broken, 128, 0, 0, gfx::c_white).size(), 3u);
  EXPECT_TRUE(tr_tris_to_trisarr_buffer(nlohmann::json::object(), 128, 0, 0, gfx::c_white).empty());
}

TEST(EditorMeshes, RoadStripHangsBelowItsLine) {
  nlohmann::json strip = {{"points", {{0, 0}, {100, 0}}}, {"closed", 0}};
  // The strip is moved by (10, 20), and the image is 50 wide and 40 high. The top is at 20 - 8 =
  // 12, the bottom at 20 + 32 = 52, and u at the far end is 100 / 50 = 2.
  const auto mesh = set_road_buff(strip, 10, 20, 50, 40, gfx::c_white);
  ASSERT_EQ(mesh.size(), 4u);
  // First normal points straight up: 8 px above the line, height - 8 below.
  EXPECT_NEAR(mesh[0].x, 10, 1e-4);
  EXPECT_NEAR(mesh[0].y, 12, 1e-4);
  EXPECT_NEAR(mesh[1].y, 52, 1e-4);
  EXPECT_NEAR(mesh[2].u, 2.0, 1e-4);
  // The call also writes the computed corners back into the strip's JSON, two for each of the two
  // points.
  EXPECT_EQ(strip["detail_points"].size(), 4u);
  // Hand-edited corners of a closed strip are always recomputed.
  nlohmann::json closed = {{"points", {{0, 0}, {100, 0}, {100, 100}}}, {"closed", 1}, {"detail_points", {{999, 999}}}};
  set_road_buff(closed, 0, 0, 50, 40, gfx::c_white);
  // Three points give six corners, and closing the loop adds two more.
  EXPECT_EQ(closed["detail_points"].size(), 2 * 3 + 2u);
  EXPECT_NE(closed["detail_points"][0][0], 999);
}

phys::BodyDef fixed_body() {
  phys::BodyDef def;
  def.kind = phys::BodyKind::fixed;
  return def;
}

TEST(EditorPhysics, EveryClippedTriangleIsAcceptedByTheWorld) {
  phys::World world;
  const auto body = world.create_body(fixed_body());
  // Points lying on edges and a zero-width spike invite triangles without area, the kind the
  // clipper has to leave out.
  std::vector<double> points{0, 0, 5, 0, 10, 0, 10, 10, 10, 20, 10, 10, 0, 10, 0, 5};
  std::vector<double> triangles;
  tr_point_to_tris(points, triangles);
  const auto shapes = tr_tris_to_static_fixture(world, body, triangles, 1);
  // Without this an empty result would pass, as the loop below would check nothing.
  ASSERT_FALSE(shapes.empty());
  for (const auto& s : shapes) EXPECT_TRUE(world.exists(s));
}

TEST(EditorPhysics, TriangleArraysBindOneShapePerWholeTriangle) {
  core::StateStore state;
  phys::World world;
  const auto body = world.create_body(fixed_body());
  // Fourteen numbers: two whole triangles and a stray pair that must not become a shape.
  const nlohmann::json triangles = {0, 0, 10, 0, 0, 10, 10, 0, 10, 10, 0, 10, 5, 5};
  const auto shapes = tr_trisarr_to_static_fixture(world, body, triangles, 1);
  ASSERT_EQ(shapes.size(), 2u);
  for (const auto& s : shapes) EXPECT_TRUE(world.exists(s));
}

TEST(EditorPaths, NearPointPrefersPointsThenMidpoints) {
  const anim::Path path({{0, 0}, {100, 0}, {100, 100}}, anim::PathKind::straight, false);
  // (98, 2) is about 2.8 px from point 1, within the reach of 5. For a midpoint hit the flag is
  // true and the index is the segment's later point; -1 means nothing was near enough.
  EXPECT_EQ(path_find_near_point(path, 98, 2, 5), (std::pair<int, bool>{1, false}));
  EXPECT_EQ(path_find_near_point(path, 50, 1, 5), (std::pair<int, bool>{1, true}));
  EXPECT_EQ(path_find_near_point(path, 300, 300, 5), (std::pair<int, bool>{-1, false}));
}

}  // namespace
}  // namespace br::race
