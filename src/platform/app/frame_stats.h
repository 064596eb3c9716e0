#pragma once
// Figures of a run of drawn frames, for the timedemo: frames per second, wall and CPU time per
// frame, draw calls per frame (mean and worst), texture memory and the process's resident
// memory as Linux reports it.
#include <cstddef>
#include <string>

namespace br::app {

/// Resident memory of this process in bytes (current and peak); 0 where /proc is unreadable.
struct ResidentMemory {
  std::size_t current = 0;  ///< VmRSS
  std::size_t peak = 0;     ///< VmHWM: the most since start or since the last reset_peak_resident()
  std::size_t heap = 0;     ///< bytes in use from the C heap (malloc), a part of `current`
  std::size_t files = 0;    ///< RssFile: library code and other mapped files, a part of `current`
};

/// Reads /proc/self/status.
ResidentMemory resident_memory();
/// Starts the peak resident figure afresh from the current one (Linux 4.0+); false when the
/// kernel refused.
bool reset_peak_resident();

/// Adds frames up; every figure is a plain sum or maximum, so the order of frames is free.
class FrameStats {
 public:
  /// One frame: its wall and CPU time in milliseconds, its draw calls and the texture bytes
  /// live after it.
  void add(double wall_ms, double cpu_ms, int draw_calls, std::size_t texture_bytes);

  long long frames() const { return frames_; }
  double frames_per_second() const { return wall_ms_ > 0 ? frames_ * 1000.0 / wall_ms_ : 0; }
  double wall_ms_per_frame() const { return frames_ ? wall_ms_ / frames_ : 0; }
  double cpu_ms_per_frame() const { return frames_ ? cpu_ms_ / frames_ : 0; }
  double mean_draw_calls() const { return frames_ ? static_cast<double>(draw_calls_) / frames_ : 0; }
  int worst_draw_calls() const { return worst_draw_calls_; }
  double worst_wall_ms() const { return worst_wall_ms_; }
  std::size_t peak_texture_bytes() const { return peak_texture_bytes_; }

 private:
  long long frames_ = 0;
  double wall_ms_ = 0, cpu_ms_ = 0, worst_wall_ms_ = 0;
  long long draw_calls_ = 0;
  int worst_draw_calls_ = 0;
  std::size_t peak_texture_bytes_ = 0;
};

/// The report lines of a run: "timedemo <name>: ..." with every figure and its unit.
std::string frame_stats_report(const std::string& name, const FrameStats& stats, const ResidentMemory& memory);

/// Process CPU time in milliseconds (every thread, the GL driver's included).
double process_cpu_ms();

}  // namespace br::app
