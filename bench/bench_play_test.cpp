// The distance race as a young child plays it: the gas held from the start and nothing else,
// for 240 s or until the car wrecks or stands with an empty tank. Every location × cars 0, 3
// and 7 × upgrade levels 1, 10 and 20 × ten seeds of the game's random numbers (pickups and
// decoration). Prints one line a run and a table per location: the median metres reached,
// stalls (no progress for 5 s with fuel left), wrecks, and cars that left the world.
//
//   bench_play_test [location 0..2 or -1 for all] [first seed] [seeds] [models, e.g. 0,3,7]
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "distance_race_start.h"
#include "platform/app/platform.h"
#include "platform/core/state_store.h"
#include "platform/engine/engine.h"
#include "platform/gfx/null_renderer.h"
#include "platform/physics/world.h"
#include "platform/storage/files.h"
#include "platform/storage/paths.h"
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

// BR_BENCH_DATA names another built data folder (a copy with tuning variants to compare).
const std::filesystem::path kData = std::getenv("BR_BENCH_DATA") ? std::getenv("BR_BENCH_DATA") : BR_DATA_DIR;
using bench::kLocations;
using bench::road_y_at;
const std::vector<int> kDefaultModels = {0, 3, 7};
constexpr int kLevels[] = {1, 10, 20};
constexpr double kFramesPerSecond = 60;
// BENCH_SECONDS sets another race length (a long run shows where each car finally stops).
const double kRaceSeconds = std::getenv("BENCH_SECONDS") ? std::atof(std::getenv("BENCH_SECONDS")) : 240;
constexpr double kStallSeconds = 5;
constexpr double kProgressPx = 50;      // moving on less than this is no progress
constexpr double kOutOfWorldPx = 2000;  // this far below the road, the car has left the world
constexpr double kPxPerMetre = 50;

struct Run {
  double metres = 0;
  bool stalled = false, wrecked = false, left_world = false;
  double stall_metres = 0;
};

race::car_universal* start_race(engine::Runtime& rt, int location, int model, int level) {
  runtime::runtime_state().coef_framerate = 30 / kFramesPerSecond;
  return bench::start_distance_race(rt, location, model, level);
}

Run drive(int location, int model, int level, std::uint64_t seed, gfx::NullRenderer& renderer) {
  core::StateStore game;
  storage::set_root(storage::Root::data, kData);
  app::platform().renderer = &renderer;
  engine::Runtime rt;
  rt.random().set_seed(seed);
  Run run;
  race::car_universal* car = start_race(rt, location, model, level);
  if (!car) return run;
  const double start_x = car->x;
  double progress_x = car->x;
  int still_frames = 0;
  std::vector<std::array<double, 5>> history;
  const int frames = static_cast<int>(kRaceSeconds * kFramesPerSecond);
  for (int f = 0; f < frames; ++f) {
    car = engine::handle_cast<race::car_universal>(runtime::runtime_state().player_car_id).get();
    if (!car) break;
    car->gas_pedal_press = true;
    rt.step_frame(false);
    run.metres = std::max(run.metres, (car->x - start_x) / kPxPerMetre);
    if (std::getenv("BENCH_DEBUG")) {
      history.push_back({car->rotation(), car->x, car->y, static_cast<double>(car->grounded),
                         static_cast<double>(car->grounded_all)});
    }
    if (car->player_destroyed) {
      if (std::getenv("BENCH_DEBUG")) {
        std::printf("    wreck at x %.0f frame %d:", car->x, f);
        for (std::size_t i = history.size() > 240 ? history.size() - 240 : 0; i < history.size(); i += 10)
          std::printf(" [r%.0f x%.0f y%.0f g%.0f%.0f]", history[i][0], history[i][1], history[i][2], history[i][3],
                      history[i][4]);
        std::printf("\n");
      }
      run.wrecked = true;
      break;
    }
    if (const auto road = road_y_at(rt, car->x); road && car->y > *road + kOutOfWorldPx) {
      run.left_world = true;
      break;
    }
    if (car->x > progress_x + kProgressPx) {
      progress_x = car->x;
      still_frames = 0;
    } else if (++still_frames >= kStallSeconds * kFramesPerSecond) {
      if (car->fuel > 0) {
        if (std::getenv("BENCH_DEBUG")) {
          std::printf("    at x %.0f y %.0f rot %.0f fuel %.1f frame %d road:", car->x, car->y, car->rotation(),
                      car->fuel, f);
          for (int dx = -200; dx <= 600; dx += 100)
            if (const auto r = road_y_at(rt, car->x + dx))
              std::printf(" %+d:%.0f", dx, *r);
            else
              std::printf(" %+d:none", dx);
          std::printf("\n");
          const double cx = car->x;
          rt.for_each([&](engine::Entity& e) {
            if (std::abs(e.x - cx) < 1500 && e.type_name() != "race_spr")
              std::printf("      %s at %.0f %.0f\n", e.type_name().c_str(), e.x, e.y);
          });
          rt.for_each_of<race::sp_road>([&](race::sp_road& r) {
            if (r.detail_points.empty()) return;
            const double from = r.x + r.detail_points.front().x, to = r.x + r.detail_points.back().x;
            if (cx < from - 20000 || cx > to + 20000) return;
            std::printf("      road %s %s x %.0f..%.0f y %.0f first y %.0f last y %.0f\n", r.road_tex_name.c_str(),
                        r.is_cave ? (r.enable_physics ? "ceiling" : "wall") : "floor", from, to, r.y,
                        r.y + r.detail_points.front().y, r.y + r.detail_points.back().y);
            if (std::getenv("BENCH_PROFILE")) {
              for (std::size_t i = 0; i < r.detail_points.size(); ++i)
                std::printf(" %.0f:%.0f", r.x + r.detail_points[i].x, r.y + r.detail_points[i].y);
              std::printf("\n");
            }
          });
          for (std::size_t i = history.size() > 900 ? history.size() - 900 : 0; i < history.size(); i += 10)
            std::printf(" [r%.0f x%.0f y%.0f g%.0f%.0f]", history[i][0], history[i][1], history[i][2], history[i][3],
                        history[i][4]);
          std::printf("\n");
        }
        run.stalled = true;
        run.stall_metres = (car->x - start_x) / kPxPerMetre;
      }
      break;  // stuck, or stopped with an empty tank: the race is over either way
    }
  }
  rt.for_each([](engine::Entity& e) { e.destroy(); });
  rt.end_frame();
  return run;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int only_location = argc > 1 ? std::atoi(argv[1]) : -1;
  const std::uint64_t first_seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1000;
  const int seeds = argc > 3 ? std::atoi(argv[3]) : 10;
  std::vector<int> models = kDefaultModels;
  if (argc > 4) {
    models.clear();
    for (const char* p = argv[4]; *p;) {
      char* end = nullptr;
      models.push_back(static_cast<int>(std::strtol(p, &end, 10)));
      p = *end == ',' ? end + 1 : end + std::strlen(end);
    }
  }
  gfx::NullRenderer renderer(kData.string());
  for (int location = 0; location < 3; ++location) {
    if (only_location >= 0 && location != only_location) continue;
    std::printf("%s: car, level, median m, min m, stalls, wrecks, left the world (of %d seeds)\n", kLocations[location],
                seeds);
    for (const int model : models) {
      for (const int level : kLevels) {
        std::vector<double> metres;
        int stalls = 0, wrecks = 0, left = 0;
        for (int s = 0; s < seeds; ++s) {
          const Run run = drive(location, model, level, first_seed + static_cast<std::uint64_t>(s), renderer);
          metres.push_back(run.metres);
          stalls += run.stalled;
          wrecks += run.wrecked;
          left += run.left_world;
          if (run.stalled)
            std::printf("  stall: car %d level %d seed %d at %.0f m\n", model, level, static_cast<int>(first_seed) + s,
                        run.stall_metres);
        }
        std::printf("%s: %d, %d, %.0f, %.0f, %d, %d, %d\n", kLocations[location], model, level, median(metres),
                    *std::min_element(metres.begin(), metres.end()), stalls, wrecks, left);
        std::fflush(stdout);
      }
    }
  }
  return 0;
}
