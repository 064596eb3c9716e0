// Every shipped track file, read through the real loader: the championship numbers the
// tournaments name exist, each championship track has its arches, pickups and decorations and
// no hanging bridge, and every road and ground builds.
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "platform/physics/shape_check.h"
#include "platform/physics/world.h"
#include "platform/storage/files.h"
#include "race/track/track_file.h"
#include "race/world/editor_physics.h"
#include "race/world/ground_terrain.h"
#include "race/world/map_spawn.h"
#include "race/world/road.h"
#include "race/world/track_fixture.h"

namespace br::race::test {
namespace {

// The shipped tracks are looked up in the data folder under BR_BINARY_DIR, so they must be in
// place there before these tests run.
const std::filesystem::path kBuiltData = std::filesystem::path(BR_BINARY_DIR) / "data";

// The village championship number 3 gives maps/village/championship/3_buffer.txt. The result is
// relative to the data root, so the loader takes it as it stands, while direct file checks join it
// to kBuiltData.
std::string track_name(const std::string& location, const std::string& kind, int k) {
  return "maps/" + location + "/" + kind + "/" + std::to_string(k) + "_buffer.txt";
}

class ShippedTracksTest : public TrackTest {
 protected:
  // The TrackTest constructor runs first and points the data root at its temporary folder; setting
  // it again here makes map_spawn_from_buffer_file read the shipped files instead.
  ShippedTracksTest() { storage::set_root(storage::Root::data, kBuiltData); }
};

TEST_F(ShippedTracksTest, EveryChampionshipTrackIsThereAndComplete) {
  struct Location {
    const char* name;
    int tracks;
  };
  // Track numbers start at 0, so the village needs 0 to 23 and the aquapark 0 to 20.
  for (const Location loc : {Location{"village", 24}, Location{"aquapark", 21}}) {
    for (int k = 0; k < loc.tracks; ++k) {
      const std::string name = track_name(loc.name, "championship", k);
      SCOPED_TRACE(name);
      const auto bytes = storage::read_binary(kBuiltData / name);
      // An ASSERT leaves the whole test, so the first missing or unreadable track ends the run and
      // later ones go unreported.
      ASSERT_TRUE(bytes);
      const auto file = parse_track_file(*bytes, name);
      ASSERT_TRUE(file);
      std::multiset<std::string> kinds;
      // A missing finish leaves finish_x at 0 and also fails the distance check below, where a
      // start at 500 needs a finish beyond 8500.
      double start_x = 0, finish_x = 0;
      for (const auto& o : file->record["objects"]) {
        kinds.insert(o["obj_index"].get<std::string>());
        if (o["obj_index"] == "sp_start") start_x = o["local_pos"]["_x"].get<double>();
        if (o["obj_index"] == "sp_finish") finish_x = o["local_pos"]["_x"].get<double>();
      }
      EXPECT_EQ(kinds.count("sp_start"), 1u);
      EXPECT_EQ(kinds.count("sp_finish"), 1u);
      EXPECT_GT(finish_x, start_x + 8000);
      EXPECT_GE(kinds.count("sp_coin"), 10u);
      EXPECT_GE(kinds.count("sp_gas_fuel"), 1u);
      EXPECT_EQ(kinds.count("sp_hanging_bridge"), 0u);
      EXPECT_GE(kinds.count("sp_road"), 1u);
      EXPECT_FALSE(file->record["sprites"].empty());
      EXPECT_FALSE(file->record["grounds"].empty());
    }
  }
}

TEST_F(ShippedTracksTest, EveryShippedTrackBuildsItsRoadsAndGrounds) {
  std::vector<std::string> names;
  for (const char* loc : {"village", "aquapark", "winter"}) {
    for (const char* kind : {"championship", "distance_race"}) {
      // Files are probed from 0 up to the first missing number. A gap in the numbering therefore
      // hides the files after it, which shows up as a wrong total below.
      for (int k = 0; std::filesystem::exists(kBuiltData / track_name(loc, kind, k)); ++k) {
        names.push_back(track_name(loc, kind, k));
      }
    }
  }
  ASSERT_EQ(names.size(), 24u + 21u + 3u);
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    create_physics_in_room();
    br::test::LogCapture log;
    ASSERT_TRUE(map_spawn_from_buffer_file(name));
    const auto roads = find_all<sp_road>();
    ASSERT_FALSE(roads.empty());
    for (auto* road : roads) {
      EXPECT_TRUE(race_state().physics_world->exists(road->chain));
      EXPECT_GT(road->vertex_counts[0], 3u);
      EXPECT_LT(road->min_x, road->max_x);
      // Each track's roads, grounds and other map objects are destroyed at the end of its pass, so
      // that the searches for the next track concern its own objects.
      road->destroy();
    }
    for (auto* ground : find_all<terrain_obj>()) {
      EXPECT_GT(ground->mesh_vertices, 3u);
      // The mesh is a list of separate triangles, so its vertex count must divide by 3; more than
      // 3 means at least two triangles.
      EXPECT_EQ(ground->mesh_vertices % 3, 0u);
      ground->destroy();
    }
    for (auto& entity : runtime().all_of<map_object>()) entity->destroy();
  }
}

}  // namespace
}  // namespace br::race::test
