// Every scene's first frame: from the game's start (desktop flavour, GL under SDL's offscreen
// driver, silent), a tour goes to each scene in turn as the menus' own calls do: main menu,
// settings window, language screen, championship map, garage, driver screen, shop, distance
// locations, race start and results window, three times round. For each stop it measures the
// wall time from the scene change (or the window's opening) to the end of the first frame drawn
// after it, GPU work included: the scene's creation, the texts it renders and the pictures it
// loads. Also the main thread's CPU time in that span (on a loaded machine the wall time is
// mostly waiting for a core), how much the native text rasteriser took, how long the frame's
// end waited for the GPU, and a frame of the settled scene beside it. Prints a table against the 100 ms goal.
//   bench_scene_first_frame [LOCALE] [ROUNDS]   (en and 3 by default; "ar" tours the rasterised texts)
#include <epoxy/gl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "menus/championship_map/chempionship_level_selector.h"
#include "menus/menus_state.h"
#include "menus/results/final_window.h"
#include "menus/screens/screen_builder.h"
#include "platform/app/offscreen_gl.h"
#include "platform/app/platform.h"
#include "platform/app/session.h"
#include "platform/engine/engine.h"
#include "platform/gfx/renderer.h"
#include "platform/text/rasteriser.h"
#include "race/scene/race_state.h"
#include "race/scene/timedemo.h"
#include "runtime/boot.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "runtime/scene_change.h"
#include "subsystems.h"
#include "ui/fonts.h"

namespace {
namespace fs = std::filesystem;
using namespace br;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1024;
constexpr int kHeight = 575;
constexpr double kGoalMs = 100;
// Frames a stop waits for its scene, and frames it stays once there (its transition over).
constexpr int kArriveFrames = 600;
constexpr int kStayFrames = 40;
// Frames of start-up that may pass before the main menu shows.
constexpr int kStartupFrames = 1200;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// CPU time of the calling thread, ms: on a loaded machine the wall time of a first frame is
// mostly waiting for a core, while this is the work the main thread did.
double thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Notes when the runtime leaves a scene (the moment the next one starts to be made) and the
// rasteriser's time so far then, and counts the scenes started.
class scene_clock : public engine::Entity {
  BR_ENTITY_TYPE(scene_clock, engine::Entity)
  const double* raster_ms = nullptr;
  Clock::time_point changed = Clock::now();
  double raster_at_change = 0;
  double cpu_at_change = 0;
  int starts = 0;
  void on_create() override { persistent = true; }
  void on_scene_end() override {
    changed = Clock::now();
    cpu_at_change = thread_cpu_ms();
    raster_at_change = raster_ms ? *raster_ms : 0;
  }
  void on_scene_start() override { ++starts; }
};

struct Stop {
  Stop(const char* name, std::string scene, std::function<void()> go, bool window = false)
      : name(name), scene(std::move(scene)), go(std::move(go)), window(window) {}
  const char* name;
  std::string scene;                  // the scene it arrives in
  std::function<void()> go;           // what the menus call to get there
  bool window = false;                // a window over the current scene: timed from the call
  std::vector<double> first_frame;    // ms, one a round
  std::vector<double> main_cpu;       // ms of the main thread's CPU time in that span
  std::vector<double> rasterising;    // ms of the native rasteriser inside that first frame
  std::vector<double> gpu_wait;       // ms of that frame's end spent waiting for the GPU to finish
  std::vector<double> settled_frame;  // ms of a frame once the scene has settled
};

class Tour {
 public:
  bool open(const std::string& locale) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    gl_ = std::make_unique<app::OffscreenGl>(kWidth, kHeight, "bench");
    if (!gl_->ready()) return fail(gl_->error());
    save_root_ = fs::temp_directory_path() / ("br_bench_scenes_" + std::to_string(::getpid()));
    app::SessionOptions options;
    options.os = sdk::Os::desktop;
    options.data_root = BR_DATA_DIR;
    options.save_root = save_root_;
    options.gl = true;
    options.seed = 1;
    options.device_language = locale;
    session_ = std::make_unique<app::Session>(options);
    if (!session_->ready()) return fail("no GL renderer");
    install_subsystems();
    time_rasteriser();
    clock_ = session_->runtime().get(session_->runtime().create<scene_clock>(0, 0, 0));
    clock_->raster_ms = &raster_ms_;
    runtime::boot(session_->runtime());
    return true;
  }

  ~Tour() {
    session_.reset();
    gl_.reset();
    fs::remove_all(save_root_);
  }

  std::string scene() { return session_->runtime().scene_name(); }

  /// One drawn frame, waited for on the GPU.
  void frame() {
    session_->frame(input::Frame{}, true, {kWidth, kHeight});
    const Clock::time_point queued = Clock::now();
    glFinish();
    last_gpu_wait_ms_ = ms_since(queued);
  }

  /// Frames until the scene is `name`; false when it never comes.
  bool reach(const std::string& name, int frames) {
    for (int i = 0; i < frames && scene() != name; ++i) frame();
    return scene() == name;
  }

  /// Runs a stop once: its call, the frames up to its scene, and the first frame drawn there.
  bool visit(Stop& stop) {
    Clock::time_point start = Clock::now();
    double raster_at_start = raster_ms_;
    double cpu_at_start = thread_cpu_ms();
    const int starts = clock_->starts;
    stop.go();
    if (!stop.window) {
      // Frames of the scene being left and of the passage scene; the change into the stop's
      // scene happens inside the last of them, and its first frame comes next.
      const auto arrived = [&] { return clock_->starts > starts && scene() == stop.scene; };
      for (int frames = 0; frames < kArriveFrames && !arrived(); ++frames) frame();
      if (!arrived()) return fail(std::string("never reached ") + stop.scene + " (in " + scene() + ")");
      start = clock_->changed;
      raster_at_start = clock_->raster_at_change;
      cpu_at_start = clock_->cpu_at_change;
    }
    frame();
    stop.first_frame.push_back(ms_since(start));
    stop.main_cpu.push_back(thread_cpu_ms() - cpu_at_start);
    stop.gpu_wait.push_back(last_gpu_wait_ms_);
    stop.rasterising.push_back(raster_ms_ - raster_at_start);
    for (int i = 0; i < kStayFrames; ++i) frame();
    // A frame of the settled scene, for comparison: what drawing the scene costs by itself.
    const Clock::time_point settled = Clock::now();
    frame();
    stop.settled_frame.push_back(ms_since(settled));
    return true;
  }

  bool fail(const std::string& why) {
    std::fprintf(stderr, "bench_scene_first_frame: %s\n", why.c_str());
    return false;
  }

  app::Session& session() { return *session_; }

 private:
  // Counts the native rasteriser's time (the text drawer's pictures of ar and fa).
  void time_rasteriser() {
    ui::fonts().set_rasteriser([this](std::string_view text, double size, int style, double wrap) {
      const Clock::time_point start = Clock::now();
      text::Picture p = app::platform().rasteriser ? app::platform().rasteriser->render(text, size, style, wrap)
                                                   : text::blank_picture();
      raster_ms_ += ms_since(start);
      return p;
    });
  }

  std::unique_ptr<app::OffscreenGl> gl_;
  fs::path save_root_;
  std::unique_ptr<app::Session> session_;
  scene_clock* clock_ = nullptr;
  double raster_ms_ = 0;
  double last_gpu_wait_ms_ = 0;
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void centre_window(const std::function<void(double, double, double)>& hook) {
  const auto& rs = runtime::runtime_state();
  if (hook) hook(rs.view_delta_w + rs.view_width / 2, rs.view_delta_h + rs.view_height / 2, menus::kMenuWindowDepth);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string locale = argc > 1 ? argv[1] : "en";
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  Tour tour;
  if (!tour.open(locale)) return 1;
  if (!tour.reach("rm_main_menu", kStartupFrames)) return tour.fail("start-up never reached rm_main_menu"), 1;

  const auto goto_scene = [](const char* name) { return [name] { runtime::room_goto_ext(name); }; };
  menus::MenusHooks& hooks = menus::menus_state().hooks;
  std::vector<Stop> stops = {
      {"main menu", "rm_main_menu", goto_scene("rm_main_menu")},
      {"settings window", "rm_main_menu", [&] { centre_window(hooks.open_settings); }, true},
      {"language", "rm_select_language", goto_scene("rm_select_language")},
      {"championship map", "rm_championship_race_menu", [&] { hooks.open_championship_menu(); }},
      {"garage", "rm_garage", [] { menus::start_current_tournament(); }},
      {"driver screen", "rm_skin_change", goto_scene("rm_skin_change")},
      {"shop", "rm_shop", [&] { hooks.open_shop(); }},
      {"distance locations", "rm_distance_race_menu", [&] { hooks.open_distance_menu(); }},
      {"race start", "terrain_room", [] { race::start_track_race(*race::timedemo_track("village")); }},
      {"results window", "terrain_room", [] { race::race_state().hooks.open_final_window(menus::kDistanceResult); },
       true},
  };
  for (int round = 0; round < rounds; ++round) {
    for (Stop& stop : stops) {
      if (!tour.visit(stop)) return 1;
    }
  }

  std::printf("first frame after each scene change (%s, %d rounds; goal: at most %.0f ms)\n", locale.c_str(), rounds,
              kGoalMs);
  std::printf("%-20s %12s %12s %14s %12s %12s %12s %14s %12s  %s\n", "scene", "first ms", "(main cpu)", "(rasterising)",
              "(gpu wait)", "later ms", "(main cpu)", "(rasterising)", "settled ms", "goal");
  bool all_met = true;
  for (const Stop& stop : stops) {
    const double first = stop.first_frame.front();
    std::vector<double> later(stop.first_frame.begin() + 1, stop.first_frame.end());
    std::vector<double> later_raster(stop.rasterising.begin() + 1, stop.rasterising.end());
    std::vector<double> later_cpu(stop.main_cpu.begin() + 1, stop.main_cpu.end());
    const double worst = std::max(first, later.empty() ? 0.0 : median(later));
    all_met = all_met && worst <= kGoalMs;
    std::printf("%-20s %12.1f %12.1f %14.1f %12.1f %12.1f %12.1f %14.1f %12.1f  %s\n", stop.name, first,
                stop.main_cpu.front(), stop.rasterising.front(), stop.gpu_wait.front(), median(later),
                median(later_cpu), median(later_raster), median(stop.settled_frame), worst <= kGoalMs ? "met" : "OVER");
  }
  std::printf("%s\n", all_met ? "every scene within the goal" : "some scenes over the goal");
  return 0;
}
