// Start-up time: from process start to the first drawn frame of rm_main_menu in the desktop
// flavour, with the real window, GL renderer and null audio of a session, printed in milliseconds.
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/app/host.h"
#include "platform/app/platform.h"
#include "platform/app/session.h"
#include "runtime/boot.h"

namespace {

// Seconds since boot at which this process started (from /proc), and now on the same clock.
double process_start_seconds() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
    if (i == 22) return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  return -1;
}

double boot_clock_seconds() {
  timespec ts{};
  clock_gettime(CLOCK_BOOTTIME, &ts);
  return ts.tv_sec + ts.tv_nsec / 1e9;
}

}  // namespace

int main() {
  const auto main_entered = std::chrono::steady_clock::now();
  const std::filesystem::path save = std::filesystem::temp_directory_path() / "br-bench-startup";
  std::filesystem::remove_all(save);

  br::app::Options options;
  options.os = br::sdk::Os::desktop;
  options.save_dir = save.string();
  std::string error;
  auto host = br::app::Host::open(options, error);
  if (!host) {
    std::fprintf(stderr, "bench_startup: %s\n", error.c_str());
    return 1;
  }
  br::app::SessionOptions session_options;
  session_options.os = br::sdk::Os::desktop;
  // The built data folder: the host looks beside its executable, and this one is not the game's.
  session_options.data_root = BR_DATA_DIR;
  session_options.save_root = host->save_root();
  session_options.gl = true;
  session_options.display = host->display_size();
  session_options.window = host->window_size();
  br::app::Session session(session_options);
  if (!session.ready()) {
    std::fprintf(stderr, "bench_startup: the renderer could not start\n");
    return 1;
  }
  session.platform().input_source = &host->input();
  session.platform().quit = [&] { host->request_quit(); };
  br::runtime::boot(session.runtime());

  bool reached = false;
  br::app::HostCallbacks callbacks;
  callbacks.frame = [&](const br::input::Frame& frame, bool drawn, br::app::Size drawable) {
    const bool in_menu = session.runtime().scene_name() == "rm_main_menu";
    session.frame(frame, drawn, drawable);
    if (drawn && in_menu && !reached) {
      reached = true;
      host->request_quit();
    }
  };
  host->run(callbacks);
  if (!reached) {
    std::fprintf(stderr, "bench_startup: rm_main_menu was never drawn\n");
    return 1;
  }
  const double since_main =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - main_entered).count();
  const double start = process_start_seconds();
  const double since_process = start >= 0 ? (boot_clock_seconds() - start) * 1000 : since_main;
  std::printf(
      "startup to first rm_main_menu frame (desktop): %.1f ms since process start, %.1f ms since main (goal: at most "
      "500 ms)\n",
      since_process, since_main);
  std::filesystem::remove_all(save);
  return 0;
}
