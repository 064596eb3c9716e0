#include "runtime/tasks.h"

#include <cmath>
#include <exception>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/engine/runtime.h"
#include "runtime/debug_log.h"
#include "runtime/tweens.h"

namespace br::runtime {

double duration_frames(double seconds, double frame_rate) {
  const double frames = seconds * frame_rate;
  const double whole = std::round(frames);
  return eq(frames, whole) ? whole : frames;
}

void create_task(double seconds, std::function<void()> function) {
  tween_manager* manager = tween_manager::instance();
  if (!manager) {
    log::line("create_task: no tween_manager; the task is dropped");
    return;
  }
  manager->tasks.push_back({duration_frames(seconds, manager->runtime().frame_rate()), std::move(function)});
}

void run_tasks(std::vector<task_constructor>& tasks) {
  for (size_t i = tasks.size(); i-- > 0;) {
    if (i >= tasks.size()) continue;  // a task cleared the list under us
    if (tasks[i].delay > 0) {
      tasks[i].delay -= 1;
      continue;
    }
    // The task leaves the list before it runs, so whatever it adds or throws leaves the walk sound.
    std::function<void()> func = std::move(tasks[i].task_func);
    tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(i));
    run_guarded(func);
  }
}

void run_guarded(const std::function<void()>& fn) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    ssd(e.what(), 1);
  } catch (...) {
    ssd("unknown exception", 1);
  }
}

}  // namespace br::runtime
