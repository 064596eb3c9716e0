// The road body: sampling of its line, its chain and strips, the texture table, its physics
// on a real world and the road height it publishes.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/physics/world.h"
#include "race/track/road_geometry.h"
#include "race/track/road_textures.h"
#include "race/track/track_file.h"
#include "race/world/editor_physics.h"
#include "race/world/map_spawn.h"
#include "race/world/road.h"
#include "race/world/track_fixture.h"
#include "runtime/runtime_state.h"

namespace br::race::test {
namespace {

using nlohmann::json;

// The end point is added as an extra sample only when the step misses it: 60.3 lies past the
// sample at 60 and then rounds onto it, so 60 appears twice. From 0.5 to 30.5 is exactly one step,
// so there the end is not repeated. Callers must therefore expect duplicate neighbours.
TEST(RoadGeometry, SamplesEvery30PxAndKeepsTheEndPoint) {
  struct Case {
    const char* name;
    std::vector<RoadPoint> points;
    std::vector<RoadPoint> samples;
  };
  const Case cases[] = {
      {"shorter than one step", {{0, 0}, {20, 0}}, {{0, 0}, {20, 0}}},
      {"end rounds onto the last sample", {{0, 0}, {60.3, 0}}, {{0, 0}, {30, 0}, {60, 0}, {60, 0}}},
      {"zero length", {{5, 5}, {5, 5}}, {{5, 5}}},
      {"half pixels round to even", {{0.5, 2.5}, {30.5, 2.5}}, {{0, 2}, {30, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sample_road_line(c.points), c.samples);
  }
}

// Points on a level line at the sampling step; the last x is 30 * (n - 1), so 20 points end at
// 570.
std::vector<RoadPoint> flat(int n) {
  std::vector<RoadPoint> out;
  for (int i = 0; i < n; ++i) out.push_back({30.0 * i, 0});
  return out;
}

// The second argument is added to each y. The repeated end sample at 60 is dropped, and a line
// left with a single point gives no chain at all. A complex road also loses six points at either
// end, so twelve points leave nothing.
TEST(RoadGeometry, ChainsDropDuplicatesAndShortRoads) {
  EXPECT_EQ(road_chain_points({{0, 0}, {30, 0}, {60, 0}, {60, 0}}, 10, false, false),
            (std::vector<phys::Vec2>{{0, 10}, {30, 10}, {60, 10}}));
  EXPECT_TRUE(road_chain_points({{5, 5}}, 0, false, false).empty());
  EXPECT_TRUE(road_chain_points(flat(12), 0, true, false).empty());
}

// Of 20 points the chain keeps 6..13 (x 180 to 390), while the walls stand at the line's own ends,
// x 0 and 570. With the offset of 4, the wall points lie 150 and 1500 px below the chain, at 154
// and 1504.
TEST(RoadGeometry, ComplexChainsHaveEndWalls) {
  const auto detail = flat(20);
  const auto chain = road_chain_points(detail, 4, true, false);
  ASSERT_EQ(chain.size(), 2 + 8 + 2u);  // walls, points 6..13, walls
  EXPECT_EQ(chain[0], (phys::Vec2{0, 1504}));
  EXPECT_EQ(chain[1], (phys::Vec2{0, 154}));
  EXPECT_EQ(chain[2], (phys::Vec2{180, 4}));
  EXPECT_EQ(chain[9], (phys::Vec2{390, 4}));
  EXPECT_EQ(chain[10], (phys::Vec2{570, 154}));
  EXPECT_EQ(chain[11], (phys::Vec2{570, 1504}));
  // A ceiling: walls rise 1500 px with no step, and the chain runs right to left.
  const auto ceiling = road_chain_points(detail, 0, true, true);
  ASSERT_EQ(ceiling.size(), 1 + 8 + 1u);
  EXPECT_EQ(ceiling.front(), (phys::Vec2{570, -1500}));
  EXPECT_EQ(ceiling.back(), (phys::Vec2{0, -1500}));
}

// Each line point gives two vertices, top (v 0) then bottom (v 1), so point i starts at index 2 *
// i. u is the distance along the line over the picture's width, hence 0.5 at half a width.
TEST(RoadGeometry, StripsRepeatThePictureAlongTheLine) {
  const double width = road_picture_size("spr_village_road").width;
  const auto meshes = build_road_meshes({{0, 0}, {width / 2, 0}, {width, 0}}, "spr_village_road", false);
  ASSERT_EQ(meshes.road.size(), 6u);
  EXPECT_FLOAT_EQ(meshes.road[2].u, 0.5f);
  EXPECT_FLOAT_EQ(meshes.road[4].u, 1.0f);
  EXPECT_FLOAT_EQ(meshes.road[0].v, 0);
  EXPECT_FLOAT_EQ(meshes.road[1].v, 1);
  EXPECT_FLOAT_EQ(meshes.road[1].y, static_cast<float>(road_picture_size("spr_village_road").height));
  EXPECT_TRUE(meshes.start.empty());
  // With the last argument true the bottom edge hangs 1024 px lower than the picture's height.
  const auto wall = build_road_meshes({{0, 0}, {64, 0}}, "spr_cave_ice", true);
  EXPECT_FLOAT_EQ(wall.road[1].y, static_cast<float>(road_picture_size("spr_cave_ice").height + 1024));
}

TEST(RoadGeometry, ACaveFloorFadesOutTowardsBothMouthsAndOtherRoadsDoNot) {
  // 3000 px of flat line, a column every 30 px.
  for (const char* floor : {"spr_winter_road_ice", "spr_mine_road"}) {
    SCOPED_TRACE(floor);
    const auto ice = build_road_meshes(flat(101), floor, false);
    ASSERT_EQ(ice.road.size(), 2 * 101u);
    // Top and bottom of a column must share one alpha, or the fade would also run down the
    // picture. EXPECT is used because a fatal ASSERT cannot stand in a lambda that returns a
    // value.
    auto column_alpha = [&](std::size_t column) {
      EXPECT_EQ(ice.road[2 * column].a, ice.road[2 * column + 1].a);
      return ice.road[2 * column].a;
    };
    EXPECT_EQ(column_alpha(0), 0);
    EXPECT_EQ(column_alpha(100), 0);
    EXPECT_GT(column_alpha(5), 0);
    EXPECT_LT(column_alpha(5), column_alpha(8)) << "it grows towards the middle";
    // The division is cut to whole columns, so adding one lands on the first column past the fade,
    // where the floor must be fully opaque.
    EXPECT_EQ(column_alpha(static_cast<std::size_t>(kFloorFillFadePx / kRoadSampleStep) + 1), 255);
    EXPECT_EQ(column_alpha(50), 255);
  }
  for (const char* other : {"spr_village_road", "spr_winter_road_snow", "spr_cave_snow"}) {
    SCOPED_TRACE(other);
    const auto meshes = build_road_meshes(flat(101), other, false);
    for (const auto* strip : {&meshes.road, &meshes.start, &meshes.end}) {
      for (const gfx::Vertex& v : *strip) ASSERT_EQ(v.a, 255);
    }
  }
}

// Neighbouring strips share their border point (10 and 33 of 0..39), so no gap opens between the
// pictures. The end strip begins seven points before the end of the line, wherever that falls.
TEST(RoadGeometry, ComplexStripsSplitIntoStartRoadAndEnd) {
  const auto snow = build_road_meshes(flat(40), "spr_winter_road_snow", false);
  EXPECT_EQ(snow.start.size(), 2 * 11u);            // points 0..10
  EXPECT_EQ(snow.road.size(), 2 * (33 - 10 + 1u));  // points 10..33
  EXPECT_EQ(snow.end.size(), 2 * 7u);               // the last seven points fit in one picture width
  // With wider steps the end strip stops before u would pass 1.
  std::vector<RoadPoint> wide;
  const double step = road_picture_size("spr_road_snow_end").width * 0.4;
  for (int i = 0; i < 20; ++i) wide.push_back({step * i, 0});
  const auto wide_snow = build_road_meshes(wide, "spr_winter_road_snow", false);
  ASSERT_EQ(wide_snow.end.size(), 2 * 3u);  // u 0, 0.4, 0.8; 1.2 would pass 1
  EXPECT_FLOAT_EQ(wide_snow.end.back().u, 0.8f);
  // Too few points for the ranges: empty strips, no out-of-range read.
  const auto short_snow = build_road_meshes(flat(16), "spr_winter_road_snow", false);
  EXPECT_TRUE(short_snow.road.empty() && short_snow.start.empty() && short_snow.end.empty());
}

// An empty height means the row sets none, which is not the same as the 0 of the snow road, a
// height in its own right.
TEST(RoadTextures, TableRows) {
  struct Case {
    const char* name;
    std::optional<double> height;
    double friction;
    bool complex, upside_down;
  };
  const Case cases[] = {
      {"spr_village_road", std::nullopt, 3, false, false}, {"spr_aquapark_road", 4, 3, false, false},
      {"spr_winter_road_ice", 10, 0.02, false, false},     {"spr_winter_road_snow", 0, 3, true, false},
      {"spr_cave_snow", std::nullopt, 3, true, true},      {"spr_mine_ceiling", std::nullopt, 3, true, true},
      {"spr_cave_ice", std::nullopt, 3, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RoadTexture row = road_texture(c.name);
    EXPECT_EQ(row.phy_height, c.height);
    EXPECT_DOUBLE_EQ(row.friction, c.friction);
    EXPECT_EQ(is_complex_road(c.name), c.complex);
    EXPECT_EQ(row.upside_down, c.upside_down);
  }
}

// Both point lists get the same coarse points, so a test can tell from the size of detail_points
// whether the road sampled its line again.
json road_entry(const char* texture, double x, double y, std::vector<RoadPoint> points, double phy_height) {
  json pts = json::array();
  for (auto p : points) pts.push_back({p.x, p.y});
  return {{"obj_index", "sp_road"},
          {"local_pos", make_pos(x, y)},
          {"world_pos", make_pos(x, y)},
          {"road_tex_name", texture},
          {"points", pts},
          {"detail_points", pts},
          {"phy_height", phy_height}};
}

class RoadBodyTest : public TrackTest {
 protected:
  RoadBodyTest() { create_physics_in_room(); }
  phys::World& world() { return *race_state().physics_world; }
  // An upward velocity switches gravity off, so the box keeps moving towards a ceiling instead of
  // falling back; other boxes drop normally.
  phys::BodyId box_at(double x, double y, phys::Vec2 velocity = {}) {
    phys::BodyDef def;
    def.position = {x, y};
    def.velocity = velocity;
    def.gravity_scale = velocity.y < 0 ? 0 : 1;
    const auto body = world().create_body(def);
    phys::ShapeDef shape;
    shape.density = 1;
    shape.group = 1;
    world().add_box(body, 40, 40, {0, 0}, 0, shape);
    return body;
  }
};

// The record asks for a phy_height of 0, yet the box comes to rest on the 4 px of the texture's
// table row: the table wins over the record.
TEST_F(RoadBodyTest, ABoxDroppedOnARoadRestsOnIt) {
  json record = empty_map_init();
  record["objects"].push_back(road_entry("spr_aquapark_road", 0, 400, {{0, 0}, {1000, 0}}, 0));
  map_spawn_from_data(record, 0, 0);
  const auto box = box_at(500, 300);
  step(180, false);
  // Aquapark roads carry their chain 4 px below the line; the box's half height is 20.
  EXPECT_NEAR(world().position(box).y, 400 + 4 - 20, 1.0);
  EXPECT_NEAR(world().velocity(box).y, 0, 0.05);
}

// A ceiling is a complex road, so the line needs enough points to survive the trimmed ends: 30
// points leave x 180 to 690, and the box at 400 is below that part. Its half height of 20 stops
// its centre near 120, with 1 px of slack.
TEST_F(RoadBodyTest, ACeilingStopsABoxPushedUpUnderIt) {
  std::vector<RoadPoint> line;
  for (int i = 0; i < 30; ++i) line.push_back({30.0 * i, 0});
  json record = empty_map_init();
  record["objects"].push_back(road_entry("spr_cave_snow", 0, 100, line, 0));
  map_spawn_from_data(record, 0, 0);
  const auto box = box_at(400, 300, {0, -10});
  step(120, false);
  EXPECT_GT(world().position(box).y, 100 + 19.0);
}

// The height is that of the nearest sample, not a blend: car x 112 is 12 px in and takes the first
// point (400), 118 is 18 px in and takes the second (390).
TEST_F(RoadBodyTest, PublishesTheRoadHeightOnlyStrictlyInsideItsRange) {
  json record = empty_map_init();
  record["objects"].push_back(road_entry("spr_village_road", 100, 400, {{0, 0}, {30, -10}, {60, -20}}, 0));
  map_spawn_from_data(record, 0, 0);
  auto* road = find<sp_road>();
  ASSERT_NE(road, nullptr);
  struct Case {
    double car_x, expected;
  };
  // The -1 marks a height never published, which is what the car standing exactly on the road's
  // start at 100 must leave. The cases share this state and run in order, so the 380 at 170, past
  // the end at 160, is left over from before.
  race_state().approximate_location_road_y = -1;
  for (const Case c : {Case{100, -1}, Case{112, 400}, Case{118, 390}, Case{150, 380}, Case{160, 380}, Case{170, 380}}) {
    race_state().car_pos_x = c.car_x;
    road->publish_road_height();
    EXPECT_DOUBLE_EQ(race_state().approximate_location_road_y, c.expected) << c.car_x;
  }
}

// The race type and the flag must be set before the spawn, because the roads choose their texture
// while spawning. The first road takes the flag, turns to ice and clears it; the second stays snow
// and sets it again, so it ends true. The ice road also swaps the record's phy_height of 50 for
// its table row's 10.
TEST_F(RoadBodyTest, DistanceRaceCaveFlagTurnsSnowIntoIceAndAlternates) {
  runtime::runtime_state().player_entered_type_race = 1;
  race_state().generate_cave = true;
  json record = empty_map_init();
  record["objects"].push_back(road_entry("spr_winter_road_snow", 0, 400, {{0, 0}, {900, 0}}, 50));
  record["objects"].push_back(road_entry("spr_winter_road_snow", 1000, 400, {{0, 0}, {900, 0}}, 50));
  map_spawn_from_data(record, 0, 0);
  const auto roads = find_all<sp_road>();
  ASSERT_EQ(roads.size(), 2u);
  EXPECT_EQ(roads[0]->road_tex_name, "spr_winter_road_ice");
  EXPECT_DOUBLE_EQ(roads[0]->phy_height, 10);
  EXPECT_DOUBLE_EQ(roads[0]->friction, 0.02);
  EXPECT_EQ(roads[1]->road_tex_name, "spr_winter_road_snow");
  EXPECT_TRUE(race_state().generate_cave);
  // Without a generator the road rebuilt itself from its points.
  EXPECT_EQ(roads[0]->detail_points.size(), 31u);
  EXPECT_GT(roads[0]->vertex_counts[0], 0u);
}

}  // namespace
}  // namespace br::race::test
