// The races as a young child plays them: the gas held from the start and nothing else.
//
// Distance races: every location × every car × upgrade levels 1, 5, 10, 15 and 20 × five seeds
// of the game's random numbers, each driven to its end: the empty tank (the race's natural
// end), a stall, a wreck, the car leaving the world, or the time limit (600 s). A stall is a
// car that gets no further for kStallSeconds (10 s) with fuel left and never drives on again;
// a car that got no further for that long and then drove on counts as a pause. A stall whose car rests on its body with
// no wheel on the road is a wedge. An empty tank is the natural end, never a wreck.
//
// Championship: the fifteen tournaments in order, as the economy carries a child through them:
// each race driven with the car and levels the child has, its coins (those picked up on the
// track, no bonus videos) spent after the race on the cheapest next level of that car, the
// places' points added to the cup score after each tournament, and a car unlocked by the cup
// score taken as soon as it is unlocked (the video cars are left out). Prints each race and
// what the child drove. The tracks, the car files and both tables are read from the built
// data folder, so a re-authored set is judged by the same run.
//
//   bench_play_test [distance|championship|all] [first seed] [seeds] [models, e.g. 0,3,7]
//                   [levels, e.g. 1,20] [locations, e.g. 0,2]
// BENCH_SECONDS sets the time limit of a race, BENCH_JOBS the races run at once (8),
// BR_BENCH_DATA another built data folder (a copy with tuning variants to compare).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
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
#include "race/car/car_rules.h"
#include "race/car/car_universal.h"
#include "race/hud/pickup_support.h"
#include "race/scene/race_state.h"
#include "race/scene/terrain_controller.h"
#include "race/world/endless_extension.h"
#include "race/world/road.h"
#include "runtime/csv_tables.h"
#include "runtime/price_table.h"
#include "runtime/runtime_state.h"
#include "runtime/start_tables.h"
#include "runtime/tweens.h"

namespace {

using namespace br;

const std::filesystem::path kData = std::getenv("BR_BENCH_DATA") ? std::getenv("BR_BENCH_DATA") : BR_DATA_DIR;
using bench::kLocations;
using bench::road_y_at;
constexpr double kFramesPerSecond = 60;
const double kRaceSeconds = std::getenv("BENCH_SECONDS") ? std::atof(std::getenv("BENCH_SECONDS")) : 600;
const int kJobs = std::getenv("BENCH_JOBS") ? std::max(1, std::atoi(std::getenv("BENCH_JOBS"))) : 8;
constexpr double kStallSeconds = 10;
constexpr double kProgressPx = 50;      // moving on less than this is no progress
constexpr double kOutOfWorldPx = 2000;  // this far below the road, the car has left the world
constexpr double kPxPerMetre = 50;
constexpr int kTournaments = 15;
constexpr int kRacesPerTournament = 3;
constexpr int kParts = 4;
constexpr double kPointsByPlace[] = {60, 40, 20, 0};

enum class End { tank, time, stall, wreck, left, finish, none };
const char* end_name(End e) {
  switch (e) {
    case End::tank:
      return "tank";
    case End::time:
      return "time";
    case End::stall:
      return "stall";
    case End::wreck:
      return "wreck";
    case End::left:
      return "left";
    case End::finish:
      return "finish";
    case End::none:
      break;
  }
  return "none";
}

struct Run {
  End end = End::none;
  double metres = 0, seconds = 0;
  bool wedge = false;  // the stall: the car rested with no wheel on the road
  int pauses = 0;      // stops of kStallSeconds or more that the car drove on from
  double stall_metres = 0;
  int place = -1;        // championship: 0..3 at the finish
  double coins = 0;      // coins picked up
  double tilt = 0;       // the most the car leant either way with a wheel down, degrees
  bool flipped = false;  // the car was on its roof (turned over), wrecked or not
};

// The hooks a race end calls, turned into flags the drive reads.
struct EndFlags {
  bool wrecked = false, out_of_fuel = false;
};

void watch_race_ends(EndFlags& flags) {
  auto& hooks = race::race_state().hooks;
  hooks.player_wrecked = [&flags] { flags.wrecked = true; };
  hooks.open_no_fuel_window = [&flags] { flags.out_of_fuel = true; };
}

race::car_universal* player() {
  return engine::handle_cast<race::car_universal>(runtime::runtime_state().player_car_id).get();
}

// Holds the gas until the race ends; `finished` tells a championship finish.
Run drive(engine::Runtime& rt, EndFlags& flags, const std::function<bool(race::car_universal&)>& finished,
          double start_x) {
  Run run;
  double progress_x = start_x;
  int still = 0, still_with_fuel = 0, still_hovering = 0;
  const int frames = static_cast<int>(kRaceSeconds * kFramesPerSecond);
  const int stall_frames = static_cast<int>(kStallSeconds * kFramesPerSecond);
  int f = 0;
  race::car_universal* car = player();
  for (; f < frames && car; ++f) {
    car->gas_pedal_press = true;
    rt.step_frame(false);
    car = player();
    if (!car) break;
    run.metres = std::max(run.metres, (car->x - start_x) / kPxPerMetre);
    if (car->grounded) run.tilt = std::max(run.tilt, std::abs(race::wrap_rotation(car->rotation())));
    run.flipped = run.flipped || race::upside_down_rotation(car->rotation());
    if (flags.wrecked) {
      run.end = End::wreck;
      break;
    }
    if (finished && finished(*car)) {
      run.end = End::finish;
      run.place = car->finish_place;
      break;
    }
    if (const auto road = road_y_at(rt, car->x); road && car->y > *road + kOutOfWorldPx) {
      run.end = End::left;
      break;
    }
    if (car->x > progress_x + kProgressPx) {
      if (still_with_fuel >= stall_frames) ++run.pauses;
      progress_x = car->x;
      still = still_with_fuel = still_hovering = 0;
    } else {
      ++still;
      if (car->fuel > 0) ++still_with_fuel;
      if (!car->grounded) ++still_hovering;
    }
    if (flags.out_of_fuel) break;
  }
  run.seconds = f / kFramesPerSecond;
  run.coins = runtime::runtime_state().earnings_coins;
  if (run.end == End::none) {
    // Stood still with fuel left for the stall time, then waited for the tank or the clock.
    if (still_with_fuel >= stall_frames) {
      run.end = End::stall;
      run.wedge = still_hovering * 2 > still;
      run.stall_metres = (progress_x - start_x) / kPxPerMetre;
    } else {
      run.end = flags.out_of_fuel ? End::tank : End::time;
    }
  }
  return run;
}

void end_race(engine::Runtime& rt) {
  rt.for_each([](engine::Entity& e) { e.destroy(); });
  rt.end_frame();
}

Run distance_run(int location, int model, int level, std::uint64_t seed, gfx::NullRenderer& renderer) {
  core::StateStore game;
  storage::set_root(storage::Root::data, kData);
  app::platform().renderer = &renderer;
  engine::Runtime rt;
  rt.random().set_seed(seed);
  runtime::runtime_state().coef_framerate = 30 / kFramesPerSecond;
  EndFlags flags;
  watch_race_ends(flags);
  race::car_universal* car = bench::start_distance_race(rt, location, model, level);
  if (!car) return {};
  const Run run = drive(rt, flags, nullptr, car->x);
  end_race(rt);
  return run;
}

// ---- the economy a child meets in the championship ----

struct Child {
  int car = 0;
  std::map<int, std::array<int, kParts>> levels;  // by car: power, wheels, suspension, nitro
  double coins = 0, cup_score = 0;
  nlohmann::json rivals = nlohmann::json::object();  // the tournament's rivals, kept for its races
  // The economy's tables as the races read them (each race has a session of its own).
  nlohmann::json prices = nlohmann::json::array();
  std::map<std::string, runtime::unlock_car_rule_struct> unlock_rules;
};

std::array<int, kParts>& levels_of(Child& child, int car) {
  auto it = child.levels.find(car);
  if (it == child.levels.end()) it = child.levels.emplace(car, std::array<int, kParts>{1, 1, 1, 1}).first;
  return it->second;
}

// Buys the cheapest next level of the child's car while the coins suffice.
void spend_like_a_child(Child& child) {
  std::array<int, kParts>& levels = levels_of(child, child.car);
  const std::string id = std::to_string(child.car);
  for (;;) {
    int part = -1;
    double cheapest = 0;
    for (int p = 0; p < kParts; ++p) {
      const auto price = runtime::price_in_table(child.prices, id, levels[static_cast<std::size_t>(p)]);
      if (price && (part < 0 || *price < cheapest)) {
        part = p;
        cheapest = *price;
      }
    }
    if (part < 0 || cheapest > child.coins) return;
    child.coins -= cheapest;
    ++levels[static_cast<std::size_t>(part)];
  }
}

// The best car the cup score has unlocked (cars unlocked by videos are left out).
int unlocked_car(const Child& child) {
  int best = 0;
  for (const auto& [id, rule] : child.unlock_rules) {
    const int car = std::atoi(id.c_str());
    if (rule.type_unlock == 0 && rule.value_unlock <= child.cup_score) best = std::max(best, car);
  }
  return best;
}

// Loads what start-up gives a race: the car files, tables, drivers, rivals' names and unlocks.
void load_start_tables() {
  auto& st = runtime::runtime_state();
  runtime::load_car_configs();
  runtime::build_type_maps_map();
  runtime::build_drivers();
  runtime::build_car_unlock_rules();
  runtime::load_upgrade_tables();
  st.list_nicknames = runtime::nickname_list();
  st.levels_championship_num = runtime::build_tournaments();
}

Run championship_run(Child& child, int tournament, int race_index, std::uint64_t seed, gfx::NullRenderer& renderer,
                     std::string& track) {
  core::StateStore game;
  storage::set_root(storage::Root::data, kData);
  app::platform().renderer = &renderer;
  engine::Runtime rt;
  rt.random().set_seed(seed);
  auto& st = runtime::runtime_state();
  st.coef_framerate = 30 / kFramesPerSecond;
  load_start_tables();
  child.prices = st.price_csv_array;
  child.unlock_rules = st.car_unlock_rules_map;
  race::race_state().physics_world = std::make_unique<phys::World>();
  rt.set_physics_step([] { race::race_state().physics_world->step(); });
  race::register_road_types();
  race::register_pickup_types();
  race::install_endless_track();
  const auto file = runtime::championship_track_file(tournament, race_index);
  if (!file) return {};
  track = *file;
  st.load_map_path = *file;
  st.player_entered_type_race = 0;
  st.paralax_style = st.levels_championship_num[static_cast<std::size_t>(tournament)].location_type;
  st.cur_lap_championship = race_index;
  st.gameProgress["current_tournament_level"] = tournament;
  st.gameProgress["select_player_car"] = std::to_string(child.car);
  st.gameProgress["user_nickname"] = "Sam";
  const std::array<int, kParts>& lv = levels_of(child, child.car);
  st.gameProgress["car_upgrade_map"][std::to_string(child.car)] = {
      {"0", lv[0]}, {"1", lv[1]}, {"2", lv[2]}, {"3", lv[3]}};
  st.tourament_enemies_data_map = child.rivals;
  EndFlags flags;
  watch_race_ends(flags);
  rt.create<runtime::tween_manager>(0, 0, 0);
  rt.create<race::terrain_controller>(0, 0, 0);
  for (int f = 0; f < 4 && !player(); ++f) rt.step_frame(false);
  race::car_universal* car = player();
  if (!car) return {};
  const Run run = drive(
      rt, flags, [](race::car_universal& c) { return c.added_to_finnalist; }, car->x);
  child.rivals = st.tourament_enemies_data_map;
  end_race(rt);
  return run;
}

// ---- running many races at once ----

// Runs each job in a child process, at most kJobs at a time, and prints what each printed in
// the order of the jobs.
void run_in_parallel(const std::vector<std::function<std::string()>>& jobs) {
  struct Running {
    pid_t pid;
    int fd;
    std::size_t index;
  };
  std::vector<std::string> out(jobs.size());
  std::vector<Running> running;
  std::size_t next = 0, printed = 0;
  auto collect = [&](const Running& r) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(r.fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(r.fd);
    waitpid(r.pid, nullptr, 0);
    out[r.index] = std::move(text);
  };
  std::vector<bool> done(jobs.size(), false);
  while (printed < jobs.size()) {
    while (running.size() < static_cast<std::size_t>(kJobs) && next < jobs.size()) {
      int fds[2];
      if (pipe(fds) != 0) return;
      const pid_t pid = fork();
      if (pid == 0) {
        close(fds[0]);
        const std::string text = jobs[next]();
        for (std::size_t off = 0; off < text.size();) {
          const ssize_t n = write(fds[1], text.data() + off, text.size() - off);
          if (n <= 0) break;
          off += static_cast<std::size_t>(n);
        }
        _exit(0);
      }
      close(fds[1]);
      running.push_back({pid, fds[0], next++});
    }
    // Collect the oldest running job (its output is read to the end, so it never blocks).
    const Running r = running.front();
    running.erase(running.begin());
    collect(r);
    done[r.index] = true;
    while (printed < jobs.size() && done[printed]) {
      std::fputs(out[printed].c_str(), stdout);
      std::fflush(stdout);
      ++printed;
    }
  }
}

std::string format(const char* f, auto... args) {
  char line[512];
  std::snprintf(line, sizeof line, f, args...);
  return line;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::string distance_row(int location, int model, int level, std::uint64_t first_seed, int seeds) {
  gfx::NullRenderer renderer(kData.string());
  std::vector<double> metres, seconds;
  int ends[7] = {};
  int wedges = 0, pauses = 0, flips = 0;
  double tilt = 0;
  std::string notes;
  for (int s = 0; s < seeds; ++s) {
    const std::uint64_t seed = first_seed + static_cast<std::uint64_t>(s);
    const Run run = distance_run(location, model, level, seed, renderer);
    metres.push_back(run.metres);
    seconds.push_back(run.seconds);
    ++ends[static_cast<int>(run.end)];
    wedges += run.wedge;
    flips += run.flipped;
    pauses += run.pauses;
    tilt = std::max(tilt, run.tilt);
    if (run.end == End::stall || run.end == End::wreck || run.end == End::left || run.flipped)
      notes += format("  %s: %s car %d level %d seed %llu at %.0f m (%.0f s)%s%s\n", kLocations[location],
                      end_name(run.end), model, level, static_cast<unsigned long long>(seed),
                      run.end == End::stall ? run.stall_metres : run.metres, run.seconds, run.wedge ? ", wedged" : "",
                      run.flipped ? ", was on its roof" : "");
  }
  return notes + format("%-8s %3d %5d %8.0f %6.0f %6.0f   %4d %4d %5d %5d %5d %4d %5d %6d %5.0f\n",
                        kLocations[location], model, level, median(metres),
                        *std::min_element(metres.begin(), metres.end()), median(seconds),
                        ends[static_cast<int>(End::tank)], ends[static_cast<int>(End::time)],
                        ends[static_cast<int>(End::stall)], wedges, ends[static_cast<int>(End::wreck)],
                        ends[static_cast<int>(End::left)], flips, pauses, tilt);
}

// "maps\\village\\championship\\3_buffer.txt" as "village 3".
std::string track_name(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  const std::filesystem::path p(path);
  const std::string file = p.filename().string();
  return p.parent_path().parent_path().filename().string() + " " + file.substr(0, file.find('_'));
}

std::string championship_ladder(std::uint64_t seed) {
  gfx::NullRenderer renderer(kData.string());
  Child child;
  std::string out;
  int finished = 0;
  for (int t = 0; t < kTournaments; ++t) {
    child.rivals = nlohmann::json::object();
    double points = 0;
    for (int r = 0; r < kRacesPerTournament; ++r) {
      std::string track;
      const std::array<int, kParts> lv = levels_of(child, child.car);
      const int car = child.car;
      const Run run =
          championship_run(child, t, r, seed * 100 + static_cast<std::uint64_t>(t * 3 + r), renderer, track);
      const int place = run.end == End::finish ? std::clamp(run.place, 0, 3) : 3;
      points += run.end == End::finish ? kPointsByPlace[place] : 0;
      finished += run.end == End::finish;
      child.coins += run.coins;
      spend_like_a_child(child);
      const std::string name = track_name(track);
      out += format("%4llu %4d %4d  %-12s %3d  %2d %2d %2d %2d  %-6s%s %6.0f %5d %5.0f %5.0f %5.0f %6.0f\n",
                    static_cast<unsigned long long>(seed), t + 1, r + 1, name.c_str(), car, lv[0], lv[1], lv[2], lv[3],
                    end_name(run.end), run.flipped ? "*" : " ", run.seconds, run.end == End::finish ? place + 1 : 0,
                    run.coins, run.tilt, child.cup_score + points, child.coins);
    }
    child.cup_score += points;
    const int unlocked = unlocked_car(child);
    if (unlocked > child.car) child.car = unlocked;
  }
  return out + format("seed %llu: %d of %d races finished\n", static_cast<unsigned long long>(seed), finished,
                      kTournaments * kRacesPerTournament);
}

std::vector<int> parse_list(const char* text) {
  std::vector<int> out;
  for (const char* p = text; *p;) {
    char* end = nullptr;
    out.push_back(static_cast<int>(std::strtol(p, &end, 10)));
    if (end == p) break;
    p = *end == ',' ? end + 1 : end;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "all";
  const std::uint64_t first_seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1000;
  const int seeds = argc > 3 ? std::atoi(argv[3]) : 5;
  const std::vector<int> models = argc > 4 ? parse_list(argv[4]) : std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7};
  const std::vector<int> levels = argc > 5 ? parse_list(argv[5]) : std::vector<int>{1, 5, 10, 15, 20};
  const std::vector<int> locations = argc > 6 ? parse_list(argv[6]) : std::vector<int>{0, 1, 2};

  if (what == "distance" || what == "all") {
    std::printf(
        "Distance races with the gas held, %d seeds from %llu, at most %.0f s. Ends: tank (the natural end), "
        "time (still driving), stall (of which wedged), wreck, left the world; roof: runs in which the car turned "
        "over; pauses: stops of %.0f s the "
        "car drove on from; tilt: the most it leant with a wheel down.\n",
        seeds, static_cast<unsigned long long>(first_seed), kRaceSeconds, kStallSeconds);
    std::printf("location car level median m  min m  med s   tank time stall wedge wreck left  roof pauses  tilt\n");
    std::vector<std::function<std::string()>> jobs;
    for (const int location : locations)
      for (const int model : models)
        for (const int level : levels)
          jobs.push_back([=] { return distance_row(location, model, level, first_seed, seeds); });
    run_in_parallel(jobs);
  }
  if (what == "championship" || what == "all") {
    std::printf(
        "\nChampionship with the gas held, the car and levels the economy gives (coins picked up, the "
        "cheapest upgrade bought after each race, cars unlocked by the cup score); * the car was on its roof.\n");
    std::printf(
        "seed tour race  track        car  E  W  S  N  end         s place coins  tilt   cup  "
        "wallet\n");
    std::vector<std::function<std::string()>> jobs;
    for (int s = 0; s < seeds; ++s)
      jobs.push_back([=] { return championship_ladder(first_seed + static_cast<std::uint64_t>(s)); });
    run_in_parallel(jobs);
  }
  return 0;
}
