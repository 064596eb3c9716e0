// Bumpy Road: parses the command line, opens the host and runs the game's frames in it.
#include <malloc.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game_wiring.h"
#include "platform/app/host.h"
#include "platform/app/options.h"
#include "platform/app/platform.h"
#include "platform/app/session.h"
#include "platform/core/state_store.h"
#include "platform/input/input.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/paths.h"
#include "race/scene/timedemo.h"
#include "runtime/boot.h"
#include "runtime/dev/debug_mode_settings.h"

namespace {

// Blocks from this size up come straight from the system and go back to it when freed.
constexpr int kDirectAllocationBytes = 128 * 1024;

// Stores the hash of the password read from the standard input (never from the command line,
// which other users of the machine can see) for the hidden debug mode.
int set_debug_password(const br::app::Options& options) {
  std::string error;
  const std::filesystem::path save_root = br::app::Host::save_root_for(options, error);
  if (save_root.empty() || !error.empty()) {
    std::fprintf(stderr, "bumpyroad: %s\n", error.c_str());
    return 1;
  }
  // Typed at a terminal, the password is not echoed.
  const bool terminal = isatty(STDIN_FILENO) != 0;
  termios saved{};
  if (terminal && tcgetattr(STDIN_FILENO, &saved) == 0) {
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    std::fputs("Debug mode password (empty: switch the mode off): ", stdout);
    std::fflush(stdout);
  }
  std::string password;
  // End of input before any character is no answer: an empty line is what switches the mode off.
  const bool answered = static_cast<bool>(std::getline(std::cin, password));
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    std::fputs("\n", stdout);
  }
  if (!answered) {
    std::fputs("bumpyroad: no password read (end of input); nothing changed\n", stderr);
    return 1;
  }
  if (!password.empty() && password.back() == '\r') password.pop_back();
  br::core::StateStore state;
  br::storage::set_root(br::storage::Root::save, save_root);
  const bool stored = br::runtime::set_debug_password(password);
  std::fill(password.begin(), password.end(), '\0');
  std::fputs(stored ? "stored\n" : "bumpyroad: the password could not be stored\n", stored ? stdout : stderr);
  return stored ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Decoded pictures and the GL driver's textures are megabytes each. By default the C heap
  // raises its threshold for such blocks as they are freed and then keeps them inside the
  // heap, where a page released between scenes leaves a hole the process goes on holding.
  mallopt(M_MMAP_THRESHOLD, kDirectAllocationBytes);
  const br::app::ParsedOptions parsed = br::app::parse_options(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "bumpyroad: %s\n%s", parsed.error.c_str(), br::app::usage_text().c_str());
    return 2;
  }
  const br::app::Options& options = parsed.options;
  if (options.help) {
    std::fputs(br::app::usage_text().c_str(), stdout);
    return 0;
  }

  if (options.set_debug_password) return set_debug_password(options);

  // A timedemo's --frames counts its race; the host runs until the demo quits it.
  constexpr long long kTimedemoRaceFrames = 1800;
  std::unique_ptr<br::race::Timedemo> timedemo;
  br::app::Options host_options = options;
  if (options.timedemo) {
    const auto track = br::race::timedemo_track(*options.timedemo);
    if (!track) {
      std::fprintf(stderr, "bumpyroad: --timedemo must be village, aquapark, winter or championship, not \"%s\"\n%s",
                   options.timedemo->c_str(), br::app::usage_text().c_str());
      return 2;
    }
    timedemo = std::make_unique<br::race::Timedemo>(*track, options.frames.value_or(kTimedemoRaceFrames));
    host_options.frames.reset();
  }

  std::string error;
  // One run per save folder: a second one would overwrite the first one's saves with its own.
  const std::filesystem::path save_root = br::app::Host::save_root_for(host_options, error);
  std::optional<br::storage::FolderLock> save_lock;
  if (!save_root.empty() && error.empty()) {
    save_lock.emplace(save_root);
    if (!save_lock->held()) {
      std::fprintf(stderr, "bumpyroad: the save folder %s is in use by another run of the game; this one leaves\n",
                   save_root.c_str());
      return 1;
    }
  }
  std::unique_ptr<br::app::Host> host = br::app::Host::open(host_options, error);
  if (!host) {
    std::fprintf(stderr, "bumpyroad: %s\n", error.c_str());
    return 1;
  }

  br::app::SessionOptions session_options;
  session_options.os = options.os;
  session_options.data_root = host->data_root();
  session_options.save_root = host->save_root();
  session_options.frame_rate = options.fps;
  // A timedemo plays the same race every run.
  session_options.seed =
      timedemo ? 1 : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  session_options.gl = true;
  session_options.audio_device = true;
  session_options.device_language = host->language();
  session_options.display = host->display_size();
  session_options.window = host->window_size();
  session_options.open_web_pages = !options.frames && !timedemo;  // timed runs are scripted: no browser
  br::app::Session session(session_options);
  if (!session.ready()) {
    std::fprintf(stderr, "bumpyroad: the renderer could not start on this GL context\n");
    return 1;
  }

  br::HostHooks hooks;
  hooks.input = &host->input();
  hooks.quit = [&] { host->request_quit(); };
  hooks.set_window_size = [&](int width, int height) { host->set_window_size({width, height}); };
  hooks.set_text_input = [&](bool on, int x, int y, int width, int height) {
    host->set_text_input(on, x, y, width, height);
  };
  br::ShippedGame game(session, std::move(hooks));
  br::app::Platform& platform = br::app::platform();

  br::app::HostCallbacks callbacks;
  callbacks.frame_rate = [&] { return session.runtime().frame_rate(); };
  callbacks.on_background = [&](bool background) {
    br::runtime::app_background(background);
    if (!background) session.stand_ins().report_resume();
  };
  callbacks.frame = [&](const br::input::Frame& frame, bool drawn, br::app::Size drawable) {
    platform.window = host->window_size();
    session.frame(frame, drawn, drawable);
    if (timedemo && timedemo->after_frame(session.runtime(), session.renderer())) host->request_quit();
  };
  const int status = host->run(callbacks);
  br::runtime::app_quit();
  if (timedemo) {
    std::fputs(timedemo->report(session.renderer()).c_str(), stdout);
    if (timedemo->stats().frames() == 0) return 1;
  }
  return status;
}
