#include "race/scene/timedemo.h"

#include <algorithm>
#include <chrono>

#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "race/car/race_car.h"
#include "runtime/runtime_state.h"
#include "runtime/scene_change.h"

namespace br::race {

namespace {

constexpr const char* kRaceScene = "terrain_room";
constexpr const char* kMenuScene = "rm_main_menu";
// The main menu has settled (its transition over) after this many frames in it.
constexpr long long kMenuSettleFrames = 60;
// Start-up that never reaches the main menu (a stuck splash) still gets its race.
constexpr long long kMaxStartupFrames = 1800;

double wall_ms() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

bool start_track_race(const TimedemoTrack& track) {
  auto& st = runtime::runtime_state();
  const auto location = st.type_maps_map.find(track.location);
  if (location == st.type_maps_map.end()) return false;
  const auto kind = location->second.find(track.kind);
  if (kind == location->second.end() || kind->second.empty()) return false;
  st.paralax_style = track.location;
  st.player_entered_type_race = track.kind;
  st.load_map_path = kind->second.front();
  // As a track button does: through rm_free_res, which purges the menus' run-time pictures.
  runtime::room_goto_ext(kRaceScene);
  return true;
}

std::optional<TimedemoTrack> timedemo_track(std::string_view name) {
  if (name == "village") return TimedemoTrack{"village", 0, 1};
  if (name == "aquapark") return TimedemoTrack{"aquapark", 1, 1};
  if (name == "winter") return TimedemoTrack{"winter", 2, 1};
  if (name == "championship") return TimedemoTrack{"championship", 0, 0};
  return std::nullopt;
}

Timedemo::Timedemo(TimedemoTrack track, long long race_frames)
    : track_(std::move(track)), race_frames_(race_frames > 0 ? race_frames : 1) {}

bool Timedemo::after_frame(engine::Runtime& runtime, gfx::Renderer& renderer) {
  switch (phase_) {
    case Phase::starting_up:
      ++startup_frames_;
      menu_frames_ = runtime.scene_name() == kMenuScene ? menu_frames_ + 1 : 0;
      if (menu_frames_ < kMenuSettleFrames && startup_frames_ < kMaxStartupFrames) return false;
      if (!start_track_race(track_)) {
        br::log::line("timedemo: no track for " + track_.name + "; is the data folder built?");
        phase_ = Phase::done;
        return true;
      }
      startup_memory_ = app::resident_memory();
      phase_ = Phase::racing;
      last_wall_ms_ = wall_ms();
      last_cpu_ms_ = app::process_cpu_ms();
      return false;
    case Phase::racing: {
      const double wall = wall_ms(), cpu = app::process_cpu_ms();
      if (runtime.scene_name() != kRaceScene) {
        // The scene starts one frame after it is asked for; leaving it ends the demo.
        if (stats_.frames() > 0) phase_ = Phase::done;
        renderer.count_fill(false);
        last_wall_ms_ = wall;
        last_cpu_ms_ = cpu;
        return phase_ == Phase::done;
      }
      if (auto* car = engine::handle_cast<race_car>(runtime::runtime_state().player_car_id).get()) car->AI = true;
      stats_.add(wall - last_wall_ms_, cpu - last_cpu_ms_, renderer.draw_calls(), renderer.texture_bytes());
      // Sampled, not the kernel's high-water mark started afresh: that would hide the menus'
      // peak from whoever measures the whole process from outside.
      race_peak_ = std::max(race_peak_, app::resident_memory().current);
      last_wall_ms_ = wall_ms();
      last_cpu_ms_ = app::process_cpu_ms();
      if (stats_.frames() >= race_frames_) phase_ = Phase::done;
      renderer.count_fill(phase_ != Phase::done);
      return phase_ == Phase::done;
    }
    case Phase::done:
      return true;
  }
  return true;
}

std::string Timedemo::report(const gfx::Renderer& renderer) const {
  constexpr double kMiB = 1024.0 * 1024.0;
  const app::ResidentMemory now = app::resident_memory();
  std::string out = app::frame_stats_report(track_.name, stats_, {now.current, race_peak_, now.heap, now.files});
  out += "timedemo " + track_.name + ": before the race " + std::to_string(startup_frames_) + " frames, resident " +
         std::to_string(static_cast<long long>(startup_memory_.current / kMiB)) + " MiB, peak " +
         std::to_string(static_cast<long long>(startup_memory_.peak / kMiB)) + " MiB; the whole run's peak " +
         std::to_string(static_cast<long long>(now.peak / kMiB)) + " MiB\n";
  // The fill of the race's frames: how many screens of pixels a frame draws, by picture.
  constexpr std::size_t kFillLabelsShown = 12;
  if (const gfx::FillStats* fill = renderer.fill_stats())
    out += fill->report("timedemo " + track_.name + ": ", kFillLabelsShown);
  return out;
}

}  // namespace br::race
