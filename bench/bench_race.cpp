// A headless race: four computer-driven cars on a shipped championship track. Reports the
// simulated frames per second of whole frames (every entity's update, the physics step and its
// contact handlers) and the ratio of a whole frame to the bare physics step of the same world.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/core/state_store.h"
#include "platform/engine/engine.h"
#include "platform/physics/world.h"
#include "platform/storage/files.h"
#include "platform/storage/paths.h"
#include "race/car/car_universal.h"
#include "race/hud/pickup_support.h"
#include "race/scene/race_state.h"
#include "race/world/map_spawn.h"
#include "race/world/road.h"
#include "runtime/csv_tables.h"
#include "runtime/runtime_state.h"

namespace {

using namespace br;

const std::filesystem::path kData = BR_DATA_DIR;

void start_race(engine::Runtime& rt) {
  race::race_state().physics_world = std::make_unique<phys::World>();
  rt.set_physics_step([] { race::race_state().physics_world->step(); });
  runtime::runtime_state().upgrade_csv_array = runtime::load_csv_table("upgrade_details.csv");
  race::register_road_types();
  race::register_pickup_types();  // the track's coins and fuel cans are made, as in a race
  race::map_spawn_from_buffer_file("maps/village/championship/0_buffer.txt", 0, 0);
  for (int i = 0; i < 2; ++i) rt.step_logic(), rt.end_frame();
  for (int car = 0; car < 4; ++car) {
    auto line = storage::read_first_line(storage::Root::data, "cars/" + std::to_string(car + 1) + ".json");
    race::race_state().car_data_struct = line ? nlohmann::json::parse(*line) : nlohmann::json();
    race::race_state().spawn_player_car = car == 0;
    if (auto* c = rt.create<race::car_universal>(512, 200, -60).get()) c->AI = true;
  }
}

void BM_RaceFrame(benchmark::State& state) {
  core::StateStore game;  // ended after the runtime below
  storage::set_root(storage::Root::data, kData);
  engine::Runtime rt;
  start_race(rt);
  if (rt.count_of<race::car_universal>() != 4) {
    state.SkipWithError("the four cars could not be built: is the data folder built?");
    return;
  }
  double frame_s = 0, physics_s = 0;
  long frames = 0;
  for (auto _ : state) {
    // A whole frame, then the bare step of the same world (paused in between).
    auto t0 = std::chrono::steady_clock::now();
    rt.step_logic();
    rt.end_frame();
    auto t1 = std::chrono::steady_clock::now();
    race::race_state().physics_world->step();
    auto t2 = std::chrono::steady_clock::now();
    frame_s += std::chrono::duration<double>(t1 - t0).count();
    physics_s += std::chrono::duration<double>(t2 - t1).count();
    if (++frames % 3000 == 0) {  // a new race before the cars run off the track's end
      rt.for_each([](engine::Entity& e) { e.destroy(); });
      rt.end_frame();
      start_race(rt);
    }
  }
  state.counters["frames_per_s"] = frames / frame_s;
  state.counters["frame_to_physics"] = frame_s / physics_s;
}
BENCHMARK(BM_RaceFrame)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
