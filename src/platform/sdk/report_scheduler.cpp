/*
 * Holds reports back by frame count and moves them into the engine's queue when due.
 */
#include "platform/sdk/report_scheduler.h"

#include <algorithm>

namespace br::sdk {

ReportScheduler::Ticket ReportScheduler::after(int frames, br::ReportKind kind, nlohmann::json data) {
  const Ticket ticket = next_ticket_++;
  // Sent already, so this ticket names no waiting report and cancel returns false for it.
  if (frames <= 0) {
    queue_.push(kind, std::move(data));
    return ticket;
  }
  waiting_.push_back({ticket, frames, kind, std::move(data)});
  return ticket;
}

bool ReportScheduler::cancel(Ticket ticket) {
  const auto it = std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.ticket == ticket; });
  if (it == waiting_.end()) return false;
  waiting_.erase(it);
  return true;
}

void ReportScheduler::advance_frame() {
  ++frame_;
  std::vector<Waiting> still;
  for (Waiting& w : waiting_) {
    // A report asked for at frame 7 with 2 frames is queued when the count reaches 9.
    if (--w.frames_left <= 0)
      queue_.push(w.kind, std::move(w.data));
    else
      still.push_back(std::move(w));
  }
  waiting_ = std::move(still);
}

}  // namespace br::sdk
