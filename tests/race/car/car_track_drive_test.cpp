// Test drives on every shipped championship track: a computer-driven car gets from the start
// to the finish arch in time, a new player's first car finishes the first tournament's tracks
// in 40 to 90 seconds with the gas held, and the run-out after the arch holds a fast car that
// keeps its gas on.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/world.h"
#include "platform/storage/files.h"
#include "platform/storage/paths.h"
#include "race/car/car_fixture.h"
#include "race/car/car_tire.h"
#include "race/scene/race_state.h"
#include "race/track/road_geometry.h"
#include "race/track/track_file.h"
#include "race/world/map_spawn.h"
#include "race/world/road.h"

namespace br::race::test {
namespace {

const std::filesystem::path kBuiltData = std::filesystem::path(BR_BINARY_DIR) / "data";

class TrackDriveTest : public CarWorldTest {
 protected:
  TrackDriveTest() { flat_road = false; }
  void SetUp() override {
    storage::set_root(storage::Root::data, kBuiltData);
    CarWorldTest::SetUp();
  }

  // Loads the track and returns the finish arch's x (0 when the file has none).
  double load_track(const std::string& name) {
    const auto bytes = storage::read_binary(kBuiltData / name);
    if (!bytes) return 0;
    const auto file = parse_track_file(*bytes, name);
    if (!file) return 0;
    double finish = 0;
    for (const auto& o : file->record["objects"]) {
      if (o["obj_index"] == "sp_finish") finish = o["local_pos"]["_x"].get<double>();
    }
    register_road_types();
    map_spawn_from_buffer_file(name, 0, 0);
    step(2, false);  // the roads build in their first frames
    return finish;
  }

  // Frames until the car passes x, at most `limit` (then -1).
  int frames_to(car_universal& car, double x, int limit) {
    for (int f = 0; f < limit; ++f) {
      if (car.position().x > x) return f;
      step(1, false);
    }
    return -1;
  }

  // The furthest x the road reaches, px (world), or none.
  std::optional<double> road_end_x() {
    std::optional<double> end;
    for (const sp_road* r : find_all<sp_road>()) {
      for (const RoadPoint& p : r->detail_points) end = std::max(end.value_or(r->x + p.x), r->x + p.x);
    }
    return end;
  }
  // The road's line under world x, px.
  double road_y_at(double x) {
    for (const sp_road* r : find_all<sp_road>()) {
      if (!r->detail_points.empty() && x >= r->x && x <= r->x + r->detail_points.back().x)
        return r->y + road_height_at(r->detail_points, x - r->x);
    }
    return 0;
  }
  /// Loads a track file into a new physics world; its finish line's x, or 0.
  double load_on_a_fresh_world(const std::string& name) {
    race_state().physics_world = std::make_unique<phys::World>();
    return load_track(name);
  }
  /// Removes the track and its cars before the next one.
  void clear_track() {
    runtime().for_each([](engine::Entity& e) { e.destroy(); });
    step(1, false);
  }
};

/// Every shipped championship track file: the village's 24 and the aquapark's 21.
std::vector<std::string> championship_tracks() {
  struct Location {
    const char* name;
    int tracks;
  };
  std::vector<std::string> files;
  for (const Location l : {Location{"village", 24}, Location{"aquapark", 21}}) {
    for (int k = 0; k < l.tracks; ++k)
      files.push_back(std::string("maps/") + l.name + "/championship/" + std::to_string(k) + "_buffer.txt");
  }
  return files;
}

TEST_F(TrackDriveTest, ComputerDriverFinishesEveryChampionshipTrack) {
  for (const std::string& name : championship_tracks()) {
    SCOPED_TRACE(name);
    const double finish = load_on_a_fresh_world(name);
    ASSERT_GT(finish, 0);
    car_universal* car = make_car_at(3, false, 512, 200);
    ASSERT_TRUE(car);
    const int frames = frames_to(*car, finish, 60 * 150);
    EXPECT_GT(frames, 0) << "stuck at x " << car->position().x << " of " << finish;
    clear_track();
  }
}

TEST_F(TrackDriveTest, FirstCarFinishesTheFirstTournamentInFortyToNinetySeconds) {
  for (int k = 0; k < 3; ++k) {
    const std::string name = "maps/village/championship/" + std::to_string(k) + "_buffer.txt";
    SCOPED_TRACE(name);
    const double finish = load_on_a_fresh_world(name);
    ASSERT_GT(finish, 0);
    car_universal* car = make_car_at(0, true, 512, 200, 1);
    ASSERT_TRUE(car);
    car->gas_pedal_press = true;
    const int frames = frames_to(*car, finish, 60 * 120);
    std::printf("%s: %.1f s\n", name.c_str(), frames / 60.0);
    EXPECT_GE(frames, 60 * 40) << "a first race should last long enough to enjoy";
    EXPECT_LE(frames, 60 * 90);
    clear_track();
  }
}

TEST_F(TrackDriveTest, EveryRunOutHoldsAFastCarWithItsGasOn) {
  constexpr double kFastPxPerFrame = 40;  // faster than any car drives
  constexpr int kRunOutFrames = 60 * 15;
  constexpr double kFlyOutView = 1700;  // how far past the arch the finish fly-out may look
  for (const std::string& name : championship_tracks()) {
    SCOPED_TRACE(name);
    const double finish = load_on_a_fresh_world(name);
    ASSERT_GT(finish, 0);
    const std::optional<double> end = road_end_x();
    ASSERT_TRUE(end);
    EXPECT_GT(*end, finish + kFlyOutView) << "the fly-out shows the end of the road";
    const double start_x = finish - 300;
    const double ground_y = road_y_at(start_x);
    car_universal* car = make_car_at(7, true, start_x, ground_y - 120, 20);
    ASSERT_TRUE(car);
    car->check_crash = false;  // a wreck is not the question here: where the car ends up is
    phys::World& world = *race_state().physics_world;
    world.set_velocity(car->body, {kFastPxPerFrame, 0});
    for (auto& wheel : car->whells_objects) {
      if (car_tire* tire = wheel.get()) world.set_velocity(tire->body, {kFastPxPerFrame, 0});
    }
    double furthest = car->position().x, lowest = car->position().y;
    for (int f = 0; f < kRunOutFrames; ++f) {
      car->gas_pedal_press = true;
      step(1, false);
      furthest = std::max(furthest, car->position().x);
      lowest = std::max(lowest, car->position().y);
    }
    EXPECT_LT(furthest, *end) << "thrown off the end of the road";
    EXPECT_LT(lowest, ground_y + 200) << "fell out of the world";
    EXPECT_GT(car->position().x, finish) << "came back before the arch";
    clear_track();
  }
}

}  // namespace
}  // namespace br::race::test
