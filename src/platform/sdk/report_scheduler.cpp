#include "platform/sdk/report_scheduler.h"

namespace br::sdk {

void ReportScheduler::after(int frames, br::ReportKind kind, nlohmann::json data) {
  if (frames <= 0) {
    queue_.push(kind, std::move(data));
    return;
  }
  waiting_.push_back({frames, kind, std::move(data)});
}

void ReportScheduler::advance_frame() {
  ++frame_;
  std::vector<Waiting> still;
  for (Waiting& w : waiting_) {
    if (--w.frames_left <= 0)
      queue_.push(w.kind, std::move(w.data));
    else
      still.push_back(std::move(w));
  }
  waiting_ = std::move(still);
}

}  // namespace br::sdk
