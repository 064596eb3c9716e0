#include "soak_kill.h"

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/state_store.h"
#include "platform/input/input.h"
#include "platform/storage/files.h"
#include "platform/storage/paths.h"
#include "platform/storage/protected_file.h"
#include "runtime/boot.h"
#include "runtime/runtime_state.h"
#include "soak_races.h"
#include "subsystems.h"
#include "support/headless.h"
#include "support/temp_dir.h"

namespace br::soak {
namespace {

namespace fs = std::filesystem;

constexpr int kStartupFrames = 10 * 60;         // splash to the first menu, with room to spare
constexpr int kCountdownFrames = 5 * 60;        // the championship's countdown and the first metres
constexpr int kFinishFrames = 3 * 60 * 60;      // from the teleport to the results window, at most
constexpr int kRaceEndWaitMs = 10 * 60 * 1000;  // the child's start-up and race, under the sanitizers
constexpr int kSaveWaitMs = 2 * 60 * 1000;      // from the teleport to the results window's save
constexpr int kKillSpreadUs = 4000;             // after the save begins: its backup link, write, sync and rename
constexpr char kTeleported = 'T';
// The T key moves the player's car next to the finish arch; on the desktop F opens the results
// window as a race's end does.
constexpr auto kFinishKey = static_cast<input::Key>('T');
constexpr auto kResultsKey = static_cast<input::Key>('F');

bool results_open(test::Headless& game) { return !game.find_named("final_window").empty(); }

// The child: the game over the save folder, one championship race driven to its finish.
// Championship races only (a distance race has no finish arch to move the car to): the first
// one from race `from` of the turn on.
[[noreturn]] void race_to_the_finish(const fs::path& save, int from, unsigned seed, int signal_fd) {
  test::HeadlessOptions options;
  options.save_root = save.string();
  options.seed = seed;
  options.os = sdk::Os::desktop;  // for the results key
  int code = 1;
  {
    test::Headless game(options);
    install_subsystems();
    runtime::boot(game.runtime());
    const bool started =
        game.step_until([&] { return game.runtime().scene_name() == "rm_main_menu"; }, kStartupFrames, false);
    int race = from;
    while (started && race < from + race_count() && !is_championship(race)) ++race;
    if (started && start_race(race) &&
        game.step_until([&] { return game.runtime().scene_name() == "terrain_room"; }, 60, false)) {
      game.step(kCountdownFrames, false);
      // The gas pedal sits in the lower right corner of every race.
      game.press(1, 1024 - 80, 575 - 80);
      game.key_tap(kFinishKey);
      game.step(2, false);
      std::printf("soak: kill round on %s\n", runtime::runtime_state().load_map_path.c_str());
      std::fflush(stdout);
      if (::write(signal_fd, &kTeleported, 1) == 1) {
        // Where the car lands short of the finish (a track's run-up can hold it), the
        // developer key ends the race as a finish does.
        if (!game.step_until([&] { return results_open(game); }, kFinishFrames, false)) game.key_tap(kResultsKey);
        if (game.step_until([&] { return results_open(game); }, 60, false)) code = 0;
      }
    }
  }
  ::_exit(code);
}

// The progress as the next start would load it, read in a state of its own.
storage::ProtectedLoad load_progress(const fs::path& save) {
  core::StateStore state;
  storage::set_root(storage::Root::save, save);
  return storage::load_protected("game.data");
}

bool is_save_temporary(std::string_view name) { return name == "game.data.tmp" || name == "game.data.bak.tmp"; }

// Waits up to `ms` for the save's temporary to be made in the watched folder.
bool wait_for_save(int watch_fd, int ms) {
  alignas(inotify_event) char buffer[4096];
  pollfd p{watch_fd, POLLIN, 0};
  while (::poll(&p, 1, ms) > 0) {
    const ssize_t got = ::read(watch_fd, buffer, sizeof buffer);
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0 && is_save_temporary(event->name)) return true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return false;
}

void drain(int watch_fd) {
  char buffer[4096];
  while (::read(watch_fd, buffer, sizeof buffer) > 0) {
  }
}

bool any_set_aside(const fs::path& save) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(save, ec))
    if (entry.path().filename().string().find(".unreadable-") != std::string::npos) return true;
  return false;
}

}  // namespace

int kill_at_race_end(int rounds, unsigned seed) {
  test::TempDir save("bumpyroad-soak-kill");
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> spread_us(0, kKillSpreadUs);
  int failures = 0, mid_save = 0;
  double coins_before = -1, runs_before = -1;
  for (int round = 0; round < rounds; ++round) {
    const int race = round * 7;  // from there to the next championship race
    const int watch_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ::inotify_add_watch(watch_fd, save.path().c_str(), IN_CREATE);
    int pipe_fds[2];
    if (watch_fd < 0 || ::pipe(pipe_fds) != 0) return failures + rounds - round;
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipe_fds[0]);
      race_to_the_finish(save.path(), race, seed + static_cast<unsigned>(round), pipe_fds[1]);
    }
    ::close(pipe_fds[1]);
    char byte = 0;
    pollfd teleported{pipe_fds[0], POLLIN, 0};
    const bool raced = ::poll(&teleported, 1, kRaceEndWaitMs) > 0 && ::read(pipe_fds[0], &byte, 1) == 1;
    drain(watch_fd);  // the saves of start-up and of the race start
    const bool saving = raced && wait_for_save(watch_fd, kSaveWaitMs);
    if (saving) ::usleep(static_cast<useconds_t>(spread_us(random)));
    const bool temporary_left = saving && (storage::present(save.path() / "game.data.tmp") ||
                                           storage::present(save.path() / "game.data.bak.tmp"));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipe_fds[0]);
    ::close(watch_fd);

    const storage::ProtectedLoad loaded = load_progress(save.path());
    const nlohmann::json& map = loaded.map ? *loaded.map : nlohmann::json::object();
    const double coins = map.value("coins", -1.0), runs = map.value("run_count", -1.0);
    const bool whole = loaded.map && loaded.source == storage::LoadSource::file && !any_set_aside(save.path());
    const bool kept = coins >= coins_before && runs > runs_before;
    mid_save += temporary_left;
    std::printf(
        "soak: kill %d (the first championship race from race %d of the turn): %s, coins %.0f -> %.0f, run_count %.0f "
        "-> %.0f%s\n",
        round + 1, race,
        !saving          ? "no save seen after the finish"
        : temporary_left ? "killed mid-save"
                         : "killed after the save",
        coins_before, coins, runs_before, runs, whole && kept ? "" : "  LOST PROGRESS");
    if (!saving || !whole || !kept) ++failures;
    coins_before = coins;
    runs_before = runs;
  }
  std::printf("soak: %d kills at the end of a race, %d of them mid-save, %d failed\n", rounds, mid_save, failures);
  return failures;
}

}  // namespace br::soak
