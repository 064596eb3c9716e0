// A five-minute distance race simulated headless in each location: the endless track grows
// ahead of a computer-driven player's car and is cleared behind it. Prints, for every simulated
// minute, the entity count, the physics bodies and the resident memory; reports whole frames per
// second and the peak memory. Bounded counts and flat memory after the first minute show that
// the clean-up keeps up with the generation.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "distance_race_start.h"
#include "platform/app/platform.h"
#include "platform/core/state_store.h"
#include "platform/engine/engine.h"
#include "platform/gfx/null_renderer.h"
#include "platform/physics/world.h"
#include "platform/storage/files.h"
#include "platform/storage/paths.h"
#include "race/car/car_tire.h"
#include "race/car/car_universal.h"
#include "race/hud/pickup_support.h"
#include "race/scene/race_state.h"
#include "race/scene/terrain_controller.h"
#include "race/track/road_geometry.h"
#include "race/world/endless_extension.h"
#include "race/world/road.h"
#include "runtime/csv_tables.h"
#include "runtime/runtime_state.h"
#include "runtime/tweens.h"

namespace {

using namespace br;

const std::filesystem::path kData = BR_DATA_DIR;
using bench::kLocations;
using bench::road_y_at;
constexpr int kFramesPerMinute = 60 * 60;
constexpr int kMinutes = 5;

double resident_mb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

double peak_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The player's car is car 0 fully upgraded, driven by the computer.
race::car_universal* start_race(engine::Runtime& rt, int location) {
  race::car_universal* car = bench::start_distance_race(rt, location, 0, 20);
  if (car) car->AI = true;
  return car;
}

// The tank stays full, the crash check is off (a wreck would end the race early), and a car
// that stands still for three seconds (upside down, or below a
// hill too steep for it) is put down on the road 400 px further on, as a retry would: the bench
// measures the track, not the driving.
void keep_driving(engine::Runtime& rt, race::car_universal& car, double& last_x, int& still_frames) {
  car.fuel = 100;
  car.check_crash = false;
  if (car.x > last_x + 50) {
    last_x = car.x;
    still_frames = 0;
    return;
  }
  if (++still_frames < 180) return;
  still_frames = 0;
  phys::World& world = *race::race_state().physics_world;
  const phys::Vec2 from = world.position(car.body);
  const double x = from.x + 400;
  const phys::Vec2 to{x, road_y_at(rt, x).value_or(from.y) - 150};
  world.set_transform(car.body, to, 0);
  world.set_velocity(car.body, {0, 0});
  for (auto& w : car.whells_objects) {
    if (race::car_tire* tire = w.get()) {
      const phys::Vec2 at = world.position(tire->body);
      world.set_transform(tire->body, {at.x - from.x + to.x, at.y - from.y + to.y}, 0);
      world.set_velocity(tire->body, {0, 0});
    }
  }
}

void BM_DistanceRace(benchmark::State& state) {
  const int location = static_cast<int>(state.range(0));
  gfx::NullRenderer renderer(kData.string());

  double frame_s = 0, metres = 0;
  long frames = 0;
  int max_entities = 0;
  for (auto _ : state) {
    core::StateStore game;  // fresh state for each race, ended after the runtime below
    storage::set_root(storage::Root::data, kData);
    app::platform().renderer = &renderer;
    engine::Runtime rt;
    race::car_universal* car = start_race(rt, location);
    if (!car) {
      state.SkipWithError("the car could not be built: is the data folder built?");
      break;
    }
    double last_x = car->x;
    int still = 0;
    std::printf("%s: minute, entities, bodies, resident MB, car x\n", kLocations[location]);
    for (int minute = 1; minute <= kMinutes; ++minute) {
      for (int f = 0; f < kFramesPerMinute; ++f) {
        auto t0 = std::chrono::steady_clock::now();
        rt.step_frame(false);
        frame_s += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
        if (auto* c = engine::handle_cast<race::car_universal>(runtime::runtime_state().player_car_id).get()) {
          keep_driving(rt, *c, last_x, still);
          car = c;
        }
        max_entities = std::max(max_entities, rt.count());
      }
      std::printf("%s: %d, %d, %zu, %.1f, %.0f\n", kLocations[location], minute, rt.count(),
                  race::race_state().physics_world->body_count(), resident_mb(), car->x);
    }
    metres = car->x / 50;
    rt.for_each([](engine::Entity& e) { e.destroy(); });
    rt.end_frame();
  }
  state.counters["frames_per_s"] = frames / frame_s;
  state.counters["max_entities"] = max_entities;
  state.counters["metres"] = metres;
  state.counters["peak_MB"] = peak_mb();
}
BENCHMARK(BM_DistanceRace)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
