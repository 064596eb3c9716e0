// The monkey soak: boots the whole game headless as the executable does, then plays RACES
// rounds. Each round lets a seeded monkey loose on the screens (taps anywhere and on what can
// be touched, drags, back keys; every third round for up to a minute), so it starts races by
// itself; where it has not, the round starts the next race of a turn through every
// tournament's races and every location's distance race. Then the monkey is let loose on the
// race, and the round leaves for the main menu. Prints the heap in use after every race and
// fails when it keeps growing. Before the rounds, KILLS kill rounds kill the game at the end of
// a race while it saves (soak_kill.h).
//
//   soak_monkey [RACES=100] [SEED=1] [KILLS=RACES/10, at least 3]
//
// BR_SOAK_PROFILE=1 in the environment prints the biggest holders of the heap after the last
// race (under the sanitizers' allocator).
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/app/frame_stats.h"
#include "platform/app/platform.h"
#include "platform/gfx/null_renderer.h"
#include "runtime/boot.h"
#include "runtime/runtime_state.h"
#include "soak_kill.h"
#include "soak_races.h"
#include "subsystems.h"
#include "support/headless.h"
#include "ui/touch_pool.h"

// The sanitizers' allocator reports the bytes in use; weak, so a build without them links.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));
extern "C" void __sanitizer_print_memory_profile(std::size_t top_percent, std::size_t max_contexts)
    __attribute__((weak));

namespace {

using namespace br;

constexpr int kMenuFrames = 240;         // the monkey on the screens before each race
constexpr int kOwnWayRound = 3;          // every third round the monkey gets time to find a race
constexpr int kOwnWayFrames = 60 * 60;   // a minute on the screens, ended by a race
constexpr int kRaceFrames = 900;         // and in each race (15 s at 60 frames/s)
constexpr int kStartupFrames = 600;      // splash and first menu
constexpr double kTapChance = 0.06;      // per frame
constexpr double kTouchableShare = 0.5;  // of the taps: on something that can be touched
constexpr double kDragChance = 0.02;     // per frame
constexpr double kBackChance = 0.004;    // per frame
constexpr double kGasHoldChance = 0.5;   // per race: hold the gas pedal's corner
constexpr double kAllowedGrowth = 0.10;  // growth of the heap's trend over the races, of its mean
constexpr int kDragFrames = 12;          // frames a drag takes
constexpr double kViewWidth = 1024, kViewHeight = 575;

class Monkey {
 public:
  Monkey(test::Headless& game, unsigned seed) : game_(game), random_(seed) {}

  // Plays `frames` frames, or fewer once `stop` holds.
  void play(
      int frames, const std::function<bool()>& stop = [] { return false; }) {
    for (int i = 0; i < frames && !stop(); ++i) {
      const double roll = chance_(random_);
      if (roll < kTapChance) {
        tap();
      } else if (roll < kTapChance + kDragChance) {
        drag();
      } else if (roll < kTapChance + kDragChance + kBackChance) {
        game_.back();
      }
      game_.step();
    }
  }

  void hold_gas(bool held) {
    // The gas pedal sits in the lower right corner of every race.
    if (held) {
      game_.press(0, kViewWidth - 80, kViewHeight - 80);
    } else {
      game_.release(0, kViewWidth - 80, kViewHeight - 80);
    }
  }

  bool coin(double p) { return chance_(random_) < p; }
  unsigned pick(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(random_); }

 private:
  // A tap anywhere, or on one of the elements that take a tap now (a child aims at buttons).
  void tap() {
    std::vector<const ui::mtObj*> touchable;
    if (chance_(random_) < kTouchableShare) {
      game_.runtime().for_each_of<ui::mtObj>([&](const ui::mtObj& e) {
        if (e.visible && e.mt_enable && e.sprite_index != 0 && !e.mt_global && !e.mt_every_check)
          touchable.push_back(&e);
      });
    }
    if (touchable.empty()) {
      game_.tap(1, x_(random_), y_(random_));
      return;
    }
    const ui::mtObj& e = *touchable[pick(static_cast<unsigned>(touchable.size()))];
    game_.tap(1, e.x, e.y);
  }

  void drag() {
    const double x0 = x_(random_), y0 = y_(random_), x1 = x_(random_), y1 = y_(random_);
    game_.press(2, x0, y0);
    game_.step();
    for (int f = 1; f <= kDragFrames; ++f) {
      const double t = static_cast<double>(f) / kDragFrames;
      game_.move(2, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
      game_.step();
    }
    game_.release(2, x1, y1);
  }

  test::Headless& game_;
  std::mt19937 random_;
  std::uniform_real_distribution<double> chance_{0, 1};
  std::uniform_real_distribution<double> x_{0, kViewWidth};
  std::uniform_real_distribution<double> y_{0, kViewHeight};
};

// The heap in use: the sanitizer allocator's figure, else the resident memory.
std::size_t heap_bytes() {
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
  return app::resident_memory().current;
}

constexpr double kMiB = 1024.0 * 1024.0;

// The heap's trend from race to race: the least-squares line through the heap after each race
// from `from` on. The heap after a race holds what that race and the screens around it left
// (a championship's rivals hold more than a distance race), so it swings from race to race, and
// comparing single races or short windows would read that as growth; a steady leak shows in
// the slope however the heap swings.
struct Trend {
  double mean = 0;   // bytes
  double slope = 0;  // bytes per race
};

Trend trend(const std::vector<std::size_t>& heap, std::size_t from) {
  Trend t;
  const std::size_t n = heap.size() > from ? heap.size() - from : 0;
  if (n < 2) return t;
  double mean_x = 0;
  for (std::size_t i = from; i < heap.size(); ++i) {
    mean_x += static_cast<double>(i);
    t.mean += static_cast<double>(heap[i]);
  }
  mean_x /= static_cast<double>(n);
  t.mean /= static_cast<double>(n);
  double sxy = 0, sxx = 0;
  for (std::size_t i = from; i < heap.size(); ++i) {
    const double dx = static_cast<double>(i) - mean_x;
    sxy += dx * (static_cast<double>(heap[i]) - t.mean);
    sxx += dx * dx;
  }
  t.slope = sxy / sxx;
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  const int races = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1u;
  const int kills = argc > 3 ? std::max(0, std::atoi(argv[3])) : std::max(3, races / 10);

  // First, while no game runs in this process, so each child starts from a single thread.
  if (soak::kill_at_race_end(kills, seed) > 0) {
    std::fprintf(stderr, "soak: a kill at the end of a race lost progress\n");
    return 1;
  }

  std::vector<std::size_t> heap;
  {
    test::HeadlessOptions options;
    options.seed = seed;
    test::Headless game(options);
    // The null renderer keeps every draw for tests to read; a soak reads none of them.
    auto* recorder = dynamic_cast<gfx::NullRenderer*>(&game.session().renderer());
    game.on_frame_input([recorder](input::Frame&) {
      if (recorder) recorder->clear_records();
    });
    install_subsystems();
    runtime::boot(game.runtime());
    game.step(kStartupFrames);
    Monkey monkey(game, seed);
    int races_by_monkey = 0, next_race = static_cast<int>(seed);
    std::set<std::string> tracks;
    for (int race = 0; race < races; ++race) {
      engine::Runtime& rt = game.runtime();
      if (race % kOwnWayRound == kOwnWayRound - 1) {
        monkey.play(kOwnWayFrames, [&rt] { return rt.scene_name() == "terrain_room"; });
      } else {
        monkey.play(kMenuFrames);
      }
      if (rt.scene_name() == "terrain_room") {
        ++races_by_monkey;
      } else {
        if (!soak::start_race(next_race++)) {
          std::fprintf(stderr, "soak: no track to race on; is the data folder built?\n");
          return 1;
        }
        game.step(3);  // through rm_free_res into the race
      }
      const std::string raced = runtime::runtime_state().load_map_path;
      tracks.insert(raced);
      const bool gas = monkey.coin(kGasHoldChance);
      monkey.hold_gas(gas);
      monkey.play(kRaceFrames);
      monkey.hold_gas(false);
      game.step();
      rt.start_scene("rm_main_menu");
      game.step(2);
      heap.push_back(heap_bytes());
      std::printf("soak: race %d (%s) done, back in %s, %d entities, heap %.1f MiB\n", race + 1, raced.c_str(),
                  rt.scene_name().c_str(), rt.count(), heap.back() / kMiB);
      std::fflush(stdout);
    }
    std::printf("soak: %d races (%d started by the monkey itself) on %zu tracks, %llu frames\n", races, races_by_monkey,
                tracks.size(), static_cast<unsigned long long>(game.frame()));
    if (std::getenv("BR_SOAK_PROFILE") && __sanitizer_print_memory_profile) {
      std::fflush(stdout);
      __sanitizer_print_memory_profile(90, 30);
    }
  }
  // Flat: the trend after the first fifth of the races grows by less than kAllowedGrowth of the
  // heap over the races. The first fifth warms up: what the session keeps once made (the glyph
  // fonts, the tables read on first use) fills as the monkey first reaches each screen.
  if (heap.size() >= 20) {
    const std::size_t from = heap.size() / 5;
    const Trend t = trend(heap, from);
    const double growth = t.slope * static_cast<double>(heap.size() - 1 - from);
    std::printf(
        "soak: heap %.1f MiB after the first race, %.1f MiB after the last; trend %+.1f KiB a race, %+.2f MiB "
        "over races %zu to %zu (mean %.1f MiB)\n",
        heap.front() / kMiB, heap.back() / kMiB, t.slope / 1024, growth / kMiB, from + 1, heap.size(), t.mean / kMiB);
    if (growth > kAllowedGrowth * t.mean) {
      std::fprintf(stderr, "soak: the heap grew from race to race\n");
      return 1;
    }
  }
  return 0;
}
