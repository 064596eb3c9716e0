/*
 * Runs the start screen: it shows the logo, creates the persistent controllers and changes to the
 * main menu. User event 1 creates the controllers and sets alarm 1, that alarm raises user event
 * 0, which sets alarm 0, and alarm 0 leaves the scene. On desktop on_create raises both events
 * itself. Elsewhere event 1 waits for the end of the logo and for assets_init, in either order; on
 * Android the latter comes with a platform report.
 */
#include "runtime/startup_splash.h"

#include "platform/anim/skeleton_draw.h"
#include "platform/anim/skeleton_library.h"
#include "platform/app/platform.h"
#include "platform/audio/engine.h"
#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/state_store.h"
#include "platform/gfx/renderer.h"
#include "platform/storage/files.h"
#include "platform/storage/paths.h"
#include "runtime/boot.h"
#include "runtime/controllers.h"
#include "runtime/dev/debug_gesture.h"
#include "runtime/main_controller.h"
#include "runtime/runtime_state.h"
#include "runtime/scene_change.h"
#include "runtime/sound_manager.h"
#include "runtime/tweens.h"
#include "runtime/view.h"

namespace br::runtime {

namespace {

// Waits are counted in frames: at 30 frames per second, 10 is a third of a second and 180 is six
// seconds.
constexpr int kWaitFrames = 10;
constexpr int kFirstStartWaitFrames = 180;

// The analytics event of the start screen, through the services' sender when installed.
void send_start_event() {
  const std::vector<std::string> values{"rm_start", "enter", "1"};
  const RuntimeState& st = runtime_state();
  // An installed hook replaces the analytics service, so the event goes out once. The hook gets a
  // flat list of values, the service the same data as nested JSON.
  if (st.hooks.send_event) {
    st.hooks.send_event("funnel", values);
    return;
  }
  const sdk::Services& services = app::platform().services;
  if (services.analytics) services.analytics->report("funnel", R"({"rm_start":{"enter":"1"}})");
}

std::shared_ptr<const anim::Skeleton> load_logo() {
  const std::filesystem::path& root = storage::root_folder(storage::Root::data);
  if (root.empty()) return nullptr;
  // The session's skeleton library of the logo, loaded on first use.
  struct LogoLibrary {
    std::unique_ptr<anim::SkeletonLibrary> library;
  };
  auto& library = core::current_state<LogoLibrary>().library;
  // The library is kept in the session state, so a second call reuses it instead of building
  // another.
  if (!library) library = std::make_unique<anim::SkeletonLibrary>((root / "skeletons").string());
  return library->get(kStartLogo);
}

}  // namespace

void startupset() {
  // The host seeds the game's random numbers once (from the clock, or fixed for a timedemo);
  // seeding them again here from the clock would make a timedemo's races differ run to run.
  // The native extension's start-up call and the power-saving switch belong to the host.
  RuntimeState& st = runtime_state();
  st.ad = 1;
  st.room_next_.clear();
  st.project_directory = get_project_dir();
  st.load_res.clear();
}

std::string get_project_dir() { return ""; }

void set_room_speed(double frames_per_second) {
  engine::Runtime* rt = engine::Runtime::current();
  // Refusing zero and negative rates also protects the division below.
  if (!rt || frames_per_second <= 0) return;
  log::line("================= room_speed changed from " + to_text(rt->frame_rate()) + " to " +
            to_text(frames_per_second));
  rt->set_frame_rate(frames_per_second);
  // 30 frames per second gives 1 and 60 gives 0.5, the factor build_particle_types expects.
  runtime_state().coef_framerate = 30 / frames_per_second;
}

namespace {

// A controller by its installed maker, else as its bare type T.
template <class T>
void create_controller(engine::Runtime& rt, std::string_view name) {
  const auto& makers = runtime_state().hooks.controller_makers;
  // An entry that holds no function counts as not installed, and the bare type is created instead.
  if (auto it = makers.find(name); it != makers.end() && it->second) {
    it->second(rt);
  } else {
    rt.create<T>(0, 0, 0);
  }
}

}  // namespace

void create_persistent_controllers() {
  engine::Runtime* rt = engine::Runtime::current();
  // The main controller stands for the whole set: once one exists, a further call creates nothing.
  if (!rt || rt->count_of<main_controller>() > 0) return;
  create_controller<app_store_controller>(*rt, "app_store_controller");
  create_controller<remote_vars>(*rt, "remote_vars");
  create_controller<mtPool>(*rt, "mtPool");
  // Created directly, like the tween manager and the main controller below, so a maker installed
  // under its name is not used.
  rt->create<sound_manager_controller>(0, 0, 0);
  create_controller<surfaces_controller>(*rt, "surfaces_controller");
  rt->create<tween_manager>(0, 0, 0);
  create_controller<debug_gesture_activator>(*rt, "debug_gesture_activator");
  rt->create<main_controller>(0, 0, 0);
  create_controller<analytics>(*rt, "analytics");
  create_controller<User_Login_>(*rt, "User_Login_");
}

void create_first_instances_in_room() {
  setup_view();
  const RuntimeState& st = runtime_state();
  if (st.hooks.create_screen_builder) st.hooks.create_screen_builder();
}

// ---- startup_splash ----

void startup_splash::on_create() {
  const app::Platform& options = app::platform();
  RuntimeState& st = runtime_state();
  st.initialize = true;
  st.remote_init = false;
  start_optimize = false;
  // Android alone starts with its assets not ready; on_async_social sets this when the copy is
  // reported.
  assets_init = options.os != sdk::Os::android;
  image_xscale = image_yscale = 0.5;

  logo.set_skeleton(load_logo());
  if (logo.skeleton() && !logo.skeleton()->clips.empty()) {
    logo.set_clip(logo.skeleton()->clips.front().name);
    logo.set_game_fps(runtime().frame_rate());
  } else if (options.os != sdk::Os::desktop) {
    log::line("start: no logo animation \"" + std::string(kStartLogo) + "\"; the logo ends at once");
  }

  startupset();

  if (options.os == sdk::Os::desktop) {
    event_user(1);
    event_user(0);
    // Must follow event_user(0), which sets this alarm to 10 frames here; set earlier, the short
    // wait would be overwritten.
    alarms[0] = 1;
    return;
  }
  // Played on the engine itself and not through sm, so it is in none of the recorded lists and
  // stop_all does not reach it.
  if (options.audio) options.audio->play(options.audio->sound("snd_start_logo"), 10);
  send_start_event();
}

void startup_splash::on_step() {
  // Desktop leaves after its first frame; its logo never gets to end.
  if (logo_stopped || app::platform().os == sdk::Os::desktop) return;
  // Without a clip there is no end to wait for, so the logo counts as ended on the first step and
  // start-up goes on.
  if (!logo.clip()) {
    on_animation_end();
    return;
  }
  if (logo.advance().loops_ended > 0) on_animation_end();
}

void startup_splash::on_animation_end() {
  if (logo_stopped) return;
  // The logo stops on its last frame.
  logo_stopped = true;
  logo.set_speed(0);
  if (logo.clip()) logo.set_frame(logo.length());
  // When the assets are not ready yet, nothing is raised here; logo_stopped stays set and
  // on_async_social raises the event later.
  if (assets_init) {
    log::line("start: anim final");
    event_user(1);
  }
}

void startup_splash::on_async_social(const nlohmann::json& report) {
  if (JsonReader(report, "platform report").get("id", "") != "assets_copy") return;
  assets_init = true;
  log::line("start: check_copy finall");
  // Only the presence of the file matters. When it cannot be read, this counts as a first start,
  // and the wait after creating the controllers is 180 frames instead of 10.
  if (!storage::read_text(storage::Root::save, kFirstStartFile)) {
    start_optimize = true;
    if (!storage::write_atomic_inside(storage::root_folder(storage::Root::save), kFirstStartFile, "kek"))
      log::line("start: cannot write first_start.txt");
  }
  if (logo_stopped) event_user(1);
}

void startup_splash::on_user_event(int n) {
  if (n == 1) {
    // Start-up runs once: a late or repeated asset report creates nothing more.
    if (controllers_started_) return;
    controllers_started_ = true;
    log::line("start: create objects");
    create_persistent_controllers();
    alarms[1] = start_optimize ? kFirstStartWaitFrames : kWaitFrames;
  } else if (n == 0) {
    const RuntimeState& st = runtime_state();
    // The long wait is an upper limit for a first start whose remote_init is still false; on_draw
    // cuts it short once the flag is set.
    alarms[0] = ((start_optimize && !st.remote_init) || !st.initialize) ? kFirstStartWaitFrames : kWaitFrames;
    log::line("start: goto next time out = " + std::to_string(alarms[0]));
    if (runtime().count_of<mediation>() == 0) create_controller<mediation>(runtime(), "mediation");
  }
}

void startup_splash::on_alarm(int index) {
  if (index == 1) {
    event_user(0);
    log::line("start: create objects end");
  } else if (index == 0) {
    // Dropping the skeleton before the scene change means any further draw here shows only the
    // white background.
    logo.set_skeleton(nullptr);
    log::line("start: goto next finall");
    room_goto_ext("rm_main_menu");
  }
}

void startup_splash::on_draw() {
  if (gfx::Renderer* r = app::platform().renderer) {
    r->set_layer(gfx::Layer::scene);
    r->clear(gfx::c_white, 1);
    if (logo.skeleton()) {
      anim::FigurePlacement place;
      place.x = x;
      place.y = y;
      place.xscale = image_xscale;
      place.yscale = image_yscale;
      anim::draw_skeleton(*r, logo, place);
    }
  }
  const RuntimeState& st = runtime_state();
  // Once everything is ready, the rest of the wait is dropped: an alarm at 150 goes to 1. Values
  // of 2 or less are left alone, so an alarm about to fire is not set again.
  if (st.initialize && st.remote_init && logo_stopped && alarms[0] > 2) alarms[0] = 1;
}

}  // namespace br::runtime
