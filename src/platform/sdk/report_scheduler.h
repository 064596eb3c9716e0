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

  /// Names one waiting report, so its sender can take it back.
  using Ticket = unsigned long long;
  /// Queues the report after `frames` frames (0 or less: into the queue now).
  Ticket after(int frames, br::ReportKind kind, nlohmann::json data);
  /// Takes back a report that is still waiting; false when it was sent already (or never was).
  bool cancel(Ticket ticket);
  /// Counts one frame: reports that fall due enter the queue, in the order they were asked for.
  void advance_frame();
  /// Frames counted since the scheduler was made.
  long long frame() const { return frame_; }
  /// Reports still waiting.
  size_t waiting() const { return waiting_.size(); }
  br::ReportQueue& queue() { return queue_; }

 private:
  struct Waiting {
    Ticket ticket;
    int frames_left;
    br::ReportKind kind;
    nlohmann::json data;
  };
  br::ReportQueue& queue_;
  std::vector<Waiting> waiting_;
  long long frame_ = 0;
  Ticket next_ticket_ = 1;
};

}  // namespace br::sdk
