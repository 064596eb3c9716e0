#pragma once
// Reports that a stand-in answers later, counted in frames. Nothing is ever delivered inside
// the call that caused it: even a report due at once only enters the queue, which the engine
// delivers between frames.
#include <vector>

#include "platform/core/report_queue.h"

namespace br::sdk {

class ReportScheduler {
 public:
  explicit ReportScheduler(br::ReportQueue& queue) : queue_(queue) {}

  /// Queues the report after `frames` frames (0 or less: into the queue now).
  void after(int frames, br::ReportKind kind, nlohmann::json data);
  /// Counts one frame: reports that fall due enter the queue, in the order they were asked for.
  void advance_frame();
  /// Frames counted since the scheduler was made.
  long long frame() const { return frame_; }
  /// Reports still waiting.
  size_t waiting() const { return waiting_.size(); }
  br::ReportQueue& queue() { return queue_; }

 private:
  struct Waiting {
    int frames_left;
    br::ReportKind kind;
    nlohmann::json data;
  };
  br::ReportQueue& queue_;
  std::vector<Waiting> waiting_;
  long long frame_ = 0;
};

}  // namespace br::sdk
