#pragma once
// Delayed tasks: run a function once, some seconds later. tween_manager keeps the list and
// advances it at its early update, after the tweens.
#include <functional>
#include <vector>

namespace br::runtime {

/// One delayed task.
struct task_constructor {
  double delay = 0;                 ///< frames still to wait
  std::function<void()> task_func;  ///< run once when the wait is over
};

/// Frames of a duration at a frame rate; snapped to the whole frame when within 0.00001, so
/// 4.15 s at 60 frames per second is 249 frames, not 249.00000000000003.
double duration_frames(double seconds, double frame_rate);

/// Runs `function` once, `seconds` from now: at the (d + 1)-th update of tween_manager for d
/// frames, at the next update for 0 seconds. Without a tween_manager nothing is kept (one
/// log line).
void create_task(double seconds, std::function<void()> function);

/// One update of a task list: newest first, a waiting task counts down, a due one runs (an
/// exception it throws is logged) and leaves. Tasks added meanwhile wait for the next update.
void run_tasks(std::vector<task_constructor>& tasks);

/// Runs a task or tween callback (nothing when it is empty); an exception it throws is logged
/// and goes no further, so one bad callback cannot end the frame.
void run_guarded(const std::function<void()>& fn);

}  // namespace br::runtime
