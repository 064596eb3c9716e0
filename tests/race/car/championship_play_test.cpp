// The championship as a young child plays it: every tournament's three tracks driven with the
// gas held and nothing else, in the car and at the upgrade level the economy gives a child at
// that tournament (the table below comes from tools/economy/simulate.py). Each track is finished
// without a wreck and without a long stall, in a time a child enjoys, and the later
// tournaments ask more of the driving than the first.
#include <algorithm>
#include <cmath>
#include <cstdio>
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
#include "race/track/track_file.h"
#include "race/world/bridge_support.h"
#include "race/world/map_spawn.h"
#include "race/world/road.h"
#include "runtime/runtime_state.h"
#include "runtime/start_tables.h"

namespace br::race::test {
namespace {

const std::filesystem::path kBuiltData = std::filesystem::path(BR_BINARY_DIR) / "data";
constexpr double kFramesPerSecond = 60;
constexpr double kLongestRaceSeconds = 100;  // the slowest a child should wait for the arch
constexpr double kShortestRaceSeconds = 25;  // a race shorter than this is over before it starts
constexpr double kStallSeconds = 6;          // this long without 50 px of progress is stuck
constexpr double kProgressPx = 50;

/// The car and the upgrade level of every part that a child who plays only the championship
/// has at each tournament (tools/economy/simulate.py prints this table).
struct ChildsCar {
  int model;
  int level;
};
constexpr ChildsCar kChildsCar[15] = {{0, 1}, {0, 2}, {1, 2}, {1, 2}, {1, 2}, {2, 2}, {3, 2}, {3, 2},
                                      {3, 2}, {4, 2}, {4, 2}, {5, 1}, {5, 2}, {5, 2}, {5, 2}};

struct TrackRun {
  double seconds = -1;  // to the finish arch; -1 when it was never reached
  double steepest = 0;  // the car's largest tilt, degrees
  bool wrecked = false;
  bool stalled = false;
  double end_x = 0;  // where the car was when the run ended, px
};

class ChampionshipPlayTest : public CarWorldTest, public ::testing::WithParamInterface<int> {
 protected:
  ChampionshipPlayTest() { flat_road = false; }
  void SetUp() override {
    storage::set_root(storage::Root::data, kBuiltData);
    CarWorldTest::SetUp();
    runtime::RuntimeState& st = runtime::runtime_state();
    st.levels_championship_num = runtime::build_tournaments();
    runtime::build_type_maps_map();
  }

  TrackRun drive(const std::string& name, ChildsCar child) {
    TrackRun run;
    race_state().physics_world = std::make_unique<phys::World>();
    const auto bytes = storage::read_binary(kBuiltData / storage::to_slash_path(name));
    if (!bytes) return run;
    const auto file = parse_track_file(*bytes, name);
    if (!file) return run;
    double finish = 0;
    for (const auto& o : file->record["objects"])
      if (o["obj_index"] == "sp_finish") finish = o["local_pos"]["_x"].get<double>();
    register_road_types();
    register_bridge_types();
    map_spawn_from_buffer_file(name, 0, 0);
    step(2, false);
    car_universal* car = make_car_at(child.model, true, 512, 200, child.level);
    if (!car) return run;
    double progress_x = car->position().x;
    int still = 0;
    const int limit = static_cast<int>(2 * kLongestRaceSeconds * kFramesPerSecond);
    for (int f = 0; f < limit; ++f) {
      car->gas_pedal_press = true;
      step(1, false);
      run.steepest = std::max(run.steepest, std::abs(car->rotation()));
      if (car->player_destroyed) {
        run.wrecked = true;
        break;
      }
      if (car->position().x > finish) {
        run.seconds = f / kFramesPerSecond;
        break;
      }
      if (car->position().x > progress_x + kProgressPx) {
        progress_x = car->position().x;
        still = 0;
      } else if (++still > kStallSeconds * kFramesPerSecond) {
        run.stalled = true;
        break;
      }
    }
    run.end_x = car->position().x;
    runtime().for_each([](engine::Entity& e) { e.destroy(); });
    step(1, false);
    return run;
  }
};

TEST_P(ChampionshipPlayTest, AChildHoldingTheGasFinishesEveryTrackOfTheTournament) {
  const int tournament = GetParam();
  const ChildsCar child = kChildsCar[tournament];
  for (int race = 0; race < 3; ++race) {
    const auto name = runtime::championship_track_file(tournament, race);
    ASSERT_TRUE(name);
    SCOPED_TRACE(*name);
    const TrackRun run = drive(*name, child);
    std::printf("tournament %d race %d %s car %d level %d: %.1f s, steepest %.0f deg%s%s at x %.0f\n", tournament + 1,
                race + 1, name->c_str(), child.model, child.level, run.seconds, run.steepest,
                run.wrecked ? ", WRECKED" : "", run.stalled ? ", STALLED" : "", run.end_x);
    EXPECT_FALSE(run.wrecked);
    EXPECT_FALSE(run.stalled);
    EXPECT_GT(run.seconds, kShortestRaceSeconds);
    EXPECT_LT(run.seconds, kLongestRaceSeconds);
  }
}

// The largest height the road climbs or falls within 700 px between the start and finish arches
// of a built track file, px: how bold its hills, steps and dips are.
double boldest_climb(const std::string& name) {
  const auto bytes = storage::read_binary(kBuiltData / storage::to_slash_path(name));
  if (!bytes) return 0;
  const auto file = parse_track_file(*bytes, name);
  if (!file) return 0;
  double start = 0, finish = 0;
  std::vector<std::pair<double, double>> line;
  for (const auto& o : file->record["objects"]) {
    if (o["obj_index"] == "sp_start") start = o["local_pos"]["_x"].get<double>();
    if (o["obj_index"] == "sp_finish") finish = o["local_pos"]["_x"].get<double>();
    if (o["obj_index"] != "sp_road") continue;
    const double rx = o["local_pos"]["_x"].get<double>(), ry = o["local_pos"]["_y"].get<double>();
    for (const auto& p : o["detail_points"]) line.emplace_back(rx + p[0].get<double>(), ry + p[1].get<double>());
  }
  constexpr double kWindowPx = 700;
  double boldest = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i].first < start || line[i].first > finish) continue;
    for (std::size_t j = i + 1; j < line.size() && line[j].first - line[i].first <= kWindowPx; ++j)
      boldest = std::max(boldest, std::abs(line[j].second - line[i].second));
  }
  return boldest;
}

using ChampionshipTracks = br::test::HeadlessTest;

TEST_F(ChampionshipTracks, GrowBolderTournamentByTournament) {
  runtime::RuntimeState& st = runtime::runtime_state();
  storage::set_root(storage::Root::data, kBuiltData);
  st.levels_championship_num = runtime::build_tournaments();
  runtime::build_type_maps_map();
  constexpr double kDipAllowed = 0.85;  // one tournament may be a little tamer than the last
  constexpr double kGrowth = 4;         // the last tournament's hills against the first's
  std::vector<double> boldness;
  for (int tournament = 0; tournament < 15; ++tournament) {
    double sum = 0;
    for (int race = 0; race < 3; ++race) {
      const auto name = runtime::championship_track_file(tournament, race);
      ASSERT_TRUE(name);
      sum += boldest_climb(*name);
    }
    boldness.push_back(sum / 3);
    std::printf("tournament %d: boldest climb %.0f px\n", tournament + 1, boldness.back());
    if (tournament > 0) {
      EXPECT_GE(boldness.back(), kDipAllowed * boldness[boldness.size() - 2]) << tournament + 1;
    }
  }
  ASSERT_GT(boldness.front(), 0) << "no track read";
  EXPECT_GE(boldness.back(), kGrowth * boldness.front());
}

INSTANTIATE_TEST_SUITE_P(Tournaments, ChampionshipPlayTest, ::testing::Range(0, 15),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "tournament_" + std::to_string(info.param + 1);
                         });

}  // namespace
}  // namespace br::race::test
