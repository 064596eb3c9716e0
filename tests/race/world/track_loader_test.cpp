// Track files written and loaded back through the real loader: one entry of each kind and a
// nested child, loaded at two offsets; and files the loader must refuse or trim.
#include <cstring>

#include <gtest/gtest.h>

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "race/track/track_file.h"
#include "race/world/decoration.h"
#include "race/world/ground_terrain.h"
#include "race/world/map_spawn.h"
#include "race/world/road.h"
#include "race/world/track_fixture.h"
#include "runtime/runtime_state.h"
#include "support/headless.h"
#include "support/log_capture.h"

namespace br::race::test {
namespace {

using nlohmann::json;

// Three vertices of 20 bytes each: x and y as floats, four colour bytes, then u and v as floats.
// The mesh takes 60 bytes in a blob, and x0 shifts it sideways so that two triangles can be told
// apart.
std::vector<gfx::Vertex> triangle(float x0) {
  return {{x0, 0, 10, 20, 30, 255, 0.25f, 0.5f}, {x0 + 10, 0, 10, 20, 30, 255, 1, 0}, {x0, 10, 1, 2, 3, 4, 0, 1}};
}

// A record with a ground, a sprite holding a nested probe, a village road and a probe;
// `change` may alter the record before it is written.
std::vector<std::uint8_t> sample_track(void (*change)(json& record) = nullptr) {
  // BlobWriter::add appends a mesh and returns its reference as [size, offset]. The ground's
  // triangle becomes [60, 0] and the road's, added second, [60, 60], so both share the blob
  // written with the record.
  BlobWriter blob;
  json ground = {{"local_pos", make_pos(2.5, 3.5)},
                 {"_depth", 30},
                 {"world_pos", make_pos(2.5, 3.5)},
                 {"spr_tex_name", "spr_village_ground"},
                 {"blend", json::array({1, 2, 3})},
                 {"vertex", blob.add(triangle(0))},
                 {"_roads", json::array()},
                 {"phy_roads", false},
                 {"tag", "ground"}};
  json nested = {{"obj_index", "sp_logs"}, {"local_pos", make_pos(5, 6)}, {"_depth", 1}, {"tag", "nested"}};
  // The sprite's world_pos is kept far from its local_pos, so that a child's place shows which of
  // the two was used: 1000 + 5 and 2000 + 6 give 1005, 2006, while local_pos would give 105, 56.
  json sprite = {{"local_pos", make_pos(100, 50)},      {"_depth", 40},
                 {"world_pos", make_pos(1000, 2000)},   {"global_name", "spr_test_bush"},
                 {"path", "race/village/bush_1.png"},   {"angle", 15},
                 {"blend", json::array({255, 0, 128})}, {"scale", 2},
                 {"objects", json::array({nested})}};
  // Only the first of the road's four mesh slots gets a reference; the others hold -1. The
  // round-trip test reads this mesh back as vertex_counts[0] == 3.
  json road_strip = blob.add(triangle(0));
  json road = {{"obj_index", "sp_road"},
               {"local_pos", make_pos(-600, 400)},
               {"_depth", 0},
               {"world_pos", make_pos(-600, 400)},
               {"road_tex_name", "spr_village_road"},
               {"road_tex_t_name", ""},
               {"points", json::array({{0, 0}, {600, 0}})},
               {"detail_points", json::array({{0, 0}, {300, 0}, {600, 0}})},
               {"phy_height", 5},
               {"vertexes", json::array({road_strip, -1, -1, -1})}};
  json probe = {{"obj_index", "sp_logs"}, {"local_pos", make_pos(7, 8)}, {"_depth", -5}, {"tag", "later"}};
  json record = {{"world_pos", make_pos(0, 0)},
                 {"grounds", json::array({ground})},
                 {"sprites", json::array({sprite})},
                 {"objects", json::array({road, probe})}};
  // The change comes after all references are made and before the record is written, so it can
  // spoil keys without touching the vertex bytes.
  if (change) change(record);
  return write_track_file(record, blob.bytes());
}

TEST_F(TrackTest, RoundTripAtTwoOffsetsGivesTwoIndependentSets) {
  write_file("maps/test/championship/0_buffer.txt", sample_track());
  // The first load names the file with backslashes and without its extension, the second with
  // slashes and the full name. Both must reach the same file.
  ASSERT_TRUE(map_spawn_from_buffer_file("maps\\test\\championship\\0_buffer", 0, 0));
  // load_buffer points at the blob only while a load runs. It must be null again afterwards, since
  // the bytes belong to the finished load.
  EXPECT_EQ(race_state().load_buffer, nullptr);
  ASSERT_TRUE(map_spawn_from_buffer_file("maps/test/championship/0_buffer.txt", 3000, 100));
  EXPECT_EQ(race_state().load_buffer, nullptr);

  const auto grounds = find_all<terrain_obj>();
  ASSERT_EQ(grounds.size(), 2u);
  // Local positions round half to even: 2.5 -> 2, 3.5 -> 4.
  EXPECT_DOUBLE_EQ(grounds[0]->x, 2);
  EXPECT_DOUBLE_EQ(grounds[0]->y, 4);
  // The offset is added to the rounded local position: 3000 + 2 and 100 + 4.
  EXPECT_DOUBLE_EQ(grounds[1]->x, 3002);
  EXPECT_DOUBLE_EQ(grounds[1]->y, 104);
  EXPECT_EQ(grounds[0]->shader_pos_sm, (std::array<double, 2>{0, 0}));
  EXPECT_EQ(grounds[1]->shader_pos_sm, (std::array<double, 2>{3000, 100}));
  EXPECT_EQ(grounds[1]->mesh_vertices, 3u);
  // Each load builds its own mesh even from the same file, so neither ground shares its mesh with
  // the other.
  EXPECT_NE(grounds[0]->mesh, grounds[1]->mesh);
  // [r, g, b] is stored back as a colour number.
  EXPECT_EQ(grounds[0]->data["blend"], 1 + 256 * 2 + 65536 * 3);

  const auto sprites = find_all<race_spr>();
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_DOUBLE_EQ(sprites[1]->x, 3100);
  EXPECT_DOUBLE_EQ(sprites[1]->image_angle, 15);
  EXPECT_DOUBLE_EQ(sprites[1]->image_xscale, 2);
  // Red counts once, green 256 times and blue 65536 times, so [255, 0, 128] becomes 8388863.
  EXPECT_EQ(sprites[1]->data["blend"], 255 + 65536 * 128);
  EXPECT_EQ(sprites[1]->data["origin_pos"], make_pos(3000, 100));

  // Nested children stand at the parent's stored world_pos, whatever the offset; the nested
  // probe is made before the parent's later siblings.
  const auto probes = find_all<probe_object>();
  // Each load adds its nested probe and then the later one, so indexes 0 and 1 belong to the first
  // load, 2 and 3 to the second. Probe 2 stays at 1005 despite the offset of 3000, while probe 3,
  // a top-level object, moves to 3007.
  ASSERT_EQ(probes.size(), 4u);
  EXPECT_DOUBLE_EQ(probes[0]->x, 1005);
  EXPECT_DOUBLE_EQ(probes[0]->y, 2006);
  EXPECT_DOUBLE_EQ(probes[2]->x, 1005);
  EXPECT_DOUBLE_EQ(probes[3]->x, 3007);
  EXPECT_EQ(spawn_log(), (std::vector<std::string>{"nested", "later", "nested", "later"}));
  EXPECT_TRUE(probes[0]->blob_present_at_init);

  // A championship village road lies 15 px deeper than the file says.
  const auto roads = find_all<sp_road>();
  ASSERT_EQ(roads.size(), 2u);
  EXPECT_DOUBLE_EQ(roads[0]->phy_height, 20);
  EXPECT_EQ(roads[1]->vertex_counts[0], 3u);
  // The road stands at -600 + 3000 = 2400, and its points run from 0 to 600 along x, so it ends at
  // 3000.
  EXPECT_DOUBLE_EQ(roads[1]->min_x, 2400);
  EXPECT_DOUBLE_EQ(roads[1]->max_x, 3000);

  // The timer-0 init one frame later changes nothing.
  const auto before = roads[1]->data;
  step(2);
  EXPECT_EQ(roads[1]->data, before);
  // One init ran during the load and one from the timer. The probe count stays at 4, so the second
  // run spawned no nested children again.
  EXPECT_EQ(probes[3]->init_runs, 2);
  EXPECT_EQ(count<probe_object>(), 4);
}

TEST_F(TrackTest, VillageRoadKeepsItsHeightInADistanceRace) {
  // The race type must be set before the load, because the extra 15 px are added while the track
  // is read. The record is the same as in the championship test, so only the type explains 5
  // instead of 20.
  runtime::runtime_state().player_entered_type_race = 1;
  write_file("maps/test/distance_race/0_buffer.txt", sample_track());
  ASSERT_TRUE(map_spawn_from_buffer_file("maps/test/distance_race/0_buffer.txt"));
  ASSERT_NE(find<sp_road>(), nullptr);
  EXPECT_DOUBLE_EQ(find<sp_road>()->phy_height, 5);
}

// Lines of the log that name a key.
int lines_naming(const br::test::LogCapture& log, const std::string& key, const std::string& file) {
  int n = 0;
  for (const auto& line : log.lines()) {
    // The key is searched for with its quotation marks, so "path" does not match inside a longer
    // word. A line counts only if it names the file as well.
    n += line.find("\"" + key + "\"") != std::string::npos && line.find(file) != std::string::npos ? 1 : 0;
  }
  return n;
}

TEST_F(TrackTest, WronglyTypedKeysLoadWithOneLogLineEachAndTheRestOfTheTrack) {
  struct Case {
    const char* what;
    const char* file;  // one per case: a bad key is logged once per file and key
    int race_type;     // 0 championship (the spawner reads the road texture too), 1 distance race
    void (*change)(json& record);
  };
  const Case cases[] = {
      {"null road texture, numeric sprite path", "maps/bad/championship/0_buffer.txt", 0,
       [](json& r) {
         r["objects"][0]["road_tex_name"] = nullptr;
         r["sprites"][0]["path"] = 7;
       }},
      {"numeric road texture, numeric sprite path", "maps/bad/championship/1_buffer.txt", 0,
       [](json& r) {
         r["objects"][0]["road_tex_name"] = 3;
         r["sprites"][0]["path"] = 7.5;
       }},
      {"rebuilt road with a null texture, numeric sprite path", "maps/bad/distance_race/0_buffer.txt", 1,
       [](json& r) {
         // In a distance race the spawner does not look at the road texture, so the complaint has
         // to come from building the road itself.
         r["objects"][0]["road_tex_name"] = nullptr;
         r["sprites"][0]["path"] = 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runtime::runtime_state().player_entered_type_race = c.race_type;
    write_file(c.file, sample_track(c.change));
    // The capture begins after the file is written and just before the load, so the counts below
    // cover this case alone.
    br::test::LogCapture log;
    ASSERT_TRUE(map_spawn_from_buffer_file(c.file));
    // In a championship two places read this key, and the count of exactly 1 shows that the second
    // read of the same bad key stays silent.
    EXPECT_EQ(lines_naming(log, "road_tex_name", c.file), 1);
    EXPECT_EQ(lines_naming(log, "path", c.file), 1);

    // The exact counts show that a bad key costs neither its own entry nor its neighbours: the
    // road and the sprite are still made, with an empty texture name and image 0.
    EXPECT_EQ(count<terrain_obj>(), 1);
    EXPECT_EQ(count<race_spr>(), 1);
    EXPECT_EQ(count<probe_object>(), 2);  // the sprite's nested one and the later one
    ASSERT_EQ(count<sp_road>(), 1);
    const sp_road* road = find<sp_road>();
    EXPECT_EQ(road->road_tex_name, "");
    EXPECT_FALSE(road->detail_points.empty());
    EXPECT_EQ(find<race_spr>()->image, 0u);
    EXPECT_DOUBLE_EQ(find<race_spr>()->image_angle, 15);  // the keys beside the bad one still read

    // A frame later the re-init changes nothing and logs nothing more.
    step(2);
    EXPECT_EQ(lines_naming(log, "road_tex_name", c.file), 1);
    for (auto* e : find_all<map_object>()) e->destroy();
    // The next case expects exact counts again, so a frame is run after the destroy calls before
    // anything new is loaded.
    step(1);
  }
}

TEST_F(TrackTest, EmptyRecordSpawnsNothing) {
  write_file("empty_buffer.txt", write_track_file(empty_map_init(), {}));
  // The runtime may already hold entities of its own, so the count is compared with the one before
  // the load rather than with 0.
  const int before = runtime().count();
  // A record with nothing in it is still a successful load; false is kept for files that cannot be
  // read.
  EXPECT_TRUE(map_spawn_from_buffer_file("empty_buffer.txt"));
  EXPECT_EQ(runtime().count(), before);
  EXPECT_EQ(race_state().load_buffer, nullptr);
}

// The first object's init loads another file while the outer load is under way. The inner load has
// to put the outer load_buffer back when it ends, or the next object's ground could not find its
// vertices.
TEST_F(TrackTest, LoadStartedInsideALoadKeepsTheCallersBlob) {
  // The inner blob is empty on purpose: if load_buffer still pointed at it, the holder's reference
  // [60, 0] would lie outside and the ground would get no mesh.
  write_file("inner_buffer.txt", write_track_file(empty_map_init(), {}));
  BlobWriter blob;
  json outer = empty_map_init();
  outer["objects"].push_back({{"obj_index", "sp_logs"}, {"load", "inner_buffer.txt"}, {"tag", "loader"}});
  // Grounds of a record spawn before its objects, so the mesh that needs the outer blob after
  // the nested load is a later object's nested ground.
  json holder = {{"obj_index", "sp_logs"},
                 {"tag", "holder"},
                 {"world_pos", make_pos(0, 0)},
                 {"grounds", json::array({{{"vertex", blob.add(triangle(0))}, {"spr_tex_name", ""}}})}};
  outer["objects"].push_back(holder);
  write_file("outer_buffer.txt", write_track_file(outer, blob.bytes()));
  ASSERT_TRUE(map_spawn_from_buffer_file("outer_buffer.txt"));
  ASSERT_NE(find<terrain_obj>(), nullptr);
  EXPECT_EQ(find<terrain_obj>()->mesh_vertices, 3u);
  EXPECT_EQ(race_state().load_buffer, nullptr);
}

// Files the loader refuses whole, or entries it skips.
struct BadFileCase {
  const char* name;
  std::vector<std::uint8_t> (*bytes)();
  bool loads;  // the record is read
  // A refused mesh does not refuse the file: the load succeeds and this stays at 0.
  int grounds_with_mesh;
};

// The header starts with the record's length, lowest byte first. With 0xff in byte 0 and 0x7f in
// byte 3 the length is at least 2130706687, far more than the file holds.
std::vector<std::uint8_t> length_past_end() {
  auto bytes = write_track_file(empty_map_init(), {});
  bytes[0] = 0xff;
  bytes[3] = 0x7f;
  return bytes;
}
// The blob is 60 zero bytes, room for exactly three vertices. Each case below passes its own
// [size, offset] reference, so the reference alone decides whether the ground gets a mesh.
std::vector<std::uint8_t> ground_with(json ref) {
  json record = empty_map_init();
  record["grounds"].push_back({{"vertex", ref}, {"spr_tex_name", ""}});
  std::vector<std::uint8_t> blob(60, 0);
  return write_track_file(record, blob);
}
// The size alone would fit, but 20 + 60 = 80 passes the blob's 60 bytes, so size and offset must
// be checked together.
std::vector<std::uint8_t> mesh_outside() { return ground_with(json::array({60, 20})); }
// These 50 bytes lie inside the blob but make two and a half vertices.
std::vector<std::uint8_t> mesh_not_whole_vertices() { return ground_with(json::array({50, 0})); }
// Since -20 is a multiple of 20 and ends before the blob does, only a check of the sign refuses
// it.
std::vector<std::uint8_t> mesh_negative() { return ground_with(json::array({-20, 0})); }
// No integer type can hold 1e300, and converting such a double is undefined in C++, so the range
// has to be checked before the conversion.
std::vector<std::uint8_t> mesh_huge() { return ground_with(json::array({1e300, 0})); }
// The valid counterpart uses the same blob and record, which shows that the others fail because of
// their references.
std::vector<std::uint8_t> mesh_fine() { return ground_with(json::array({60, 0})); }
std::vector<std::uint8_t> not_json() {
  auto bytes = write_track_file(empty_map_init(), {});
  // The record starts right after the 64-byte header, so this overwrites its opening brace while
  // the length stays correct.
  bytes[64] = '!';
  return bytes;
}
std::vector<std::uint8_t> too_short() { return {1, 2, 3}; }

TEST_F(TrackTest, MalformedFilesAndMeshesAreRefusedQuietly) {
  const BadFileCase cases[] = {
      {"length past the end", length_past_end, false, 0},
      {"record is no JSON", not_json, false, 0},
      {"shorter than the header", too_short, false, 0},
      {"mesh outside the vertex data", mesh_outside, true, 0},
      {"mesh size no multiple of 20", mesh_not_whole_vertices, true, 0},
      {"negative mesh size", mesh_negative, true, 0},
      {"huge mesh size", mesh_huge, true, 0},
      {"well-formed mesh", mesh_fine, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case overwrites the same file, since opening the stream for writing truncates what was
    // there.
    write_file("bad_buffer.txt", c.bytes());
    br::test::LogCapture log;
    EXPECT_EQ(map_spawn_from_buffer_file("bad_buffer.txt"), c.loads);
    int with_mesh = 0;
    // A ground whose mesh was refused may still exist, so those with vertices are counted instead
    // of all grounds.
    for (auto* g : find_all<terrain_obj>()) {
      with_mesh += g->mesh_vertices > 0 ? 1 : 0;
      g->destroy();
    }
    EXPECT_EQ(with_mesh, c.grounds_with_mesh);
    EXPECT_EQ(race_state().load_buffer, nullptr);
  }
}

TEST_F(TrackTest, ObjectTypesComeOnlyFromTheFixedList) {
  EXPECT_FALSE(register_map_object<probe_object>("race_car"));
  // Here it is the type number that is refused: it lies 100000 beyond that of terrain_obj.
  EXPECT_FALSE(register_map_object_type("sp_coin", terrain_obj::static_type() + 100000));
  json record = empty_map_init();
  // The four entries are a name that cannot be registered, a number as the name, no name at all,
  // and a registered one. Only the last may spawn, and the bad ones before it must not stop the
  // loop.
  record["objects"] = json::array(
      {{{"obj_index", "race_car"}}, {{"obj_index", 7}}, {{"tag", "x"}}, {{"obj_index", "sp_logs"}, {"tag", "kept"}}});
  map_spawn_from_data(record, 0, 0);
  EXPECT_EQ(count<probe_object>(), 1);
  EXPECT_EQ(spawn_log(), (std::vector<std::string>{"kept"}));
}

TEST_F(TrackTest, NestingDepthIsBounded) {
  json leaf = {{"obj_index", "sp_logs"}, {"tag", "deep"}};
  // The chain is built from the inside out: 60 wrappers around one leaf make 61 levels, each of
  // them one probe. The number of probes is therefore the number of levels that were spawned.
  for (int i = 0; i < 60; ++i) {
    leaf = {{"obj_index", "sp_logs"}, {"world_pos", make_pos(0, 0)}, {"objects", json::array({leaf})}};
  }
  json record = empty_map_init();
  record["objects"].push_back(leaf);
  map_spawn_from_data(record, 0, 0);
  EXPECT_EQ(count<probe_object>(), kMaxSpawnDepth);
  // The depth counter must return to 0 even after a chain was cut short, or later loads would
  // start with fewer levels left.
  EXPECT_EQ(race_state().spawn_depth, 0);
}

TEST_F(TrackTest, MissingFileSpawnsNothing) {
  EXPECT_FALSE(map_spawn_from_buffer_file("maps/none/championship/9_buffer.txt"));
  EXPECT_EQ(count<terrain_obj>(), 0);
}

TEST(TrackFile, BlobReferencesNameExactBytes) {
  BlobWriter blob;
  // Adding another triangle first moves the tested one to offset 60, so a slice that ignored the
  // offset would return the wrong vertices.
  blob.add(triangle(0));
  const json ref = blob.add(triangle(7));
  EXPECT_EQ(ref, json::array({60, 60}));
  const auto file = parse_track_file(write_track_file(empty_map_init(), blob.bytes()), "t");
  ASSERT_TRUE(file);
  const auto bytes = blob_slice(file->blob, ref, "t");
  ASSERT_TRUE(bytes);
  const auto expected = triangle(7);
  ASSERT_EQ(bytes->size(), 60u);
  // Comparing raw memory works because the vertex is stored as it lies in memory, 20 bytes without
  // gaps.
  EXPECT_EQ(std::memcmp(bytes->data(), expected.data(), 60), 0);
  const auto vertices = vertices_of(*bytes);
  EXPECT_EQ(vertices[0].x, 7.0f);
  EXPECT_EQ(vertices[0].u, 0.25f);
  EXPECT_EQ(vertices[2].a, 4);
}

TEST(TrackFile, TrailingNulsAndBlanksOfTheRecordAreIgnored) {
  std::vector<std::uint8_t> bytes(64, 0);
  // The text has 14 characters, followed by 3 NULs and 2 blanks, 19 bytes in all. The NULs are
  // made by count, since a NUL inside a plain literal would end the string there.
  const std::string padded = std::string("{\"grounds\":[]}") + std::string(3, '\0') + "  ";
  // The length includes the padding and fits in the header's lowest byte. The blob begins only
  // after those 19 bytes, so the padding must not turn up in it.
  bytes[0] = static_cast<std::uint8_t>(padded.size());
  bytes.insert(bytes.end(), padded.begin(), padded.end());
  const auto file = parse_track_file(bytes, "padded");
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->record.contains("grounds"));
  EXPECT_TRUE(file->blob.empty());
}

}  // namespace
}  // namespace br::race::test

namespace br::race::test {
namespace {

using br::test::LogCapture;
using nlohmann::json;

// The game's own data folder, whose atlas holds the pictures.
class GameDataTrackTest : public br::test::HeadlessTest {};

TEST_F(GameDataTrackTest, GroundRoadStripsWithPointsAndAPictureAreBuiltAndTheRestSkippedQuietly) {
  ASSERT_NE(app::platform().renderer, nullptr);
  json record = empty_map_init();
  json strips = json::array();
  // Three points make two segments, and with four corners each the strip has 8 vertices.
  strips.push_back({{"spr_tex_road", "spr_coin"}, {"points", {{0, 0}, {100, 0}, {200, 20}}}, {"closed", 0}});
  // A single point makes no segment, so there is nothing to draw although the picture is there.
  strips.push_back({{"spr_tex_road", "spr_coin"}, {"points", {{0, 0}}}});
  strips.push_back({{"points", {{0, 0}, {10, 0}}}});
  // An entry of the wrong JSON type must be passed over like the incomplete ones.
  strips.push_back("not a strip");
  record["grounds"].push_back({{"local_pos", make_pos(100, 50)}, {"_roads", strips}});
  LogCapture log;
  map_spawn_from_data(record, 1000, 0, {1000, 0});
  const terrain_obj* ground = find<terrain_obj>();
  ASSERT_NE(ground, nullptr);
  ASSERT_EQ(ground->road_strips.size(), 1u);
  EXPECT_EQ(ground->road_strips[0].vertices, 2 * 4u);  // four corners per segment
  EXPECT_TRUE(log.contains("without a picture"));
  // The corners lie around the ground's place in its file (the load offset moves them when drawn).
  const json& corners = ground->data["_roads"][0]["detail_points"];
  ASSERT_FALSE(corners.empty());
  // The first corner belongs to the point (0, 0) and lies 8 above it. Neither the ground's 100, 50
  // nor the load's 1000 has been added to the stored corners.
  EXPECT_NEAR(corners[0][0].get<double>(), 0, 1e-6);
  EXPECT_NEAR(corners[0][1].get<double>(), -8, 1e-6);
}

}  // namespace
}  // namespace br::race::test
