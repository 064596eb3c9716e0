#pragma once
// The timedemo: the game plays one race by itself once start-up has reached the first menu
// (the computer driver drives the player's car), and the host renders every frame unpaced.
// Each drawn race frame adds to the figures printed at the end, its fill (the pixels each
// picture covers) among them.
#include <optional>
#include <string>
#include <string_view>

#include "platform/app/frame_stats.h"
#include "platform/engine/engine.h"

namespace br::gfx {
class Renderer;
}

namespace br::race {

/// Which race a timedemo plays: a location (0 village, 1 aquapark, 2 winter) and race kind.
struct TimedemoTrack {
  std::string name;  ///< as given on the command line
  int location = 0;
  int kind = 1;  ///< 0 championship, 1 distance race
};

/// The names the timedemo takes: "village", "aquapark" and "winter" (a distance race there)
/// and "championship" (the first championship track of the village).
std::optional<TimedemoTrack> timedemo_track(std::string_view name);

/// Asks for the first race of that location and kind, as the menus leave it when a track is
/// chosen (through rm_free_res, so the race scene starts a few frames later); false when start-up has not read the
/// track lists.
bool start_track_race(const TimedemoTrack& track);

/// Drives one timedemo from the host's frame callback.
class Timedemo {
 public:
  /// `race_frames`: drawn frames of the race to measure, from the race scene's first frame.
  Timedemo(TimedemoTrack track, long long race_frames);

  /// After every frame: starts the race once start-up is done, hands the player's car to the
  /// computer driver and adds a drawn race frame to the figures; the renderer counts the fill
  /// of the race's frames. True once the demo is over (the frames are measured, or the race
  /// scene ended).
  bool after_frame(engine::Runtime& runtime, gfx::Renderer& renderer);

  /// The figures so far.
  const app::FrameStats& stats() const { return stats_; }
  /// The report lines, with the resident memory now and the fill counted by `renderer`.
  std::string report(const gfx::Renderer& renderer) const;

 private:
  enum class Phase { starting_up, racing, done };

  TimedemoTrack track_;
  long long race_frames_;
  Phase phase_ = Phase::starting_up;
  long long startup_frames_ = 0;
  long long menu_frames_ = 0;  // frames in a row in the main menu
  double last_wall_ms_ = 0, last_cpu_ms_ = 0;
  app::ResidentMemory startup_memory_;
  std::size_t race_peak_ = 0;  // the most resident memory seen after a race frame
  app::FrameStats stats_;
};

}  // namespace br::race
