#pragma once
// Steps a scheduler frame by frame and keeps every report that reaches the queue, with the
// frame it arrived in.
#include <vector>

#include "platform/sdk/report_scheduler.h"

namespace br::sdk::testing {

struct Arrived {
  long long frame;
  br::ReportKind kind;
  nlohmann::json data;
};

/// Takes what is queued now (frame of the scheduler), then steps `frames` frames.
inline std::vector<Arrived> run_frames(ReportScheduler& s, int frames) {
  std::vector<Arrived> out;
  for (int i = 0;; ++i) {
    for (auto& r : s.queue().take_all()) out.push_back({s.frame(), r.kind, std::move(r.data)});
    if (i == frames) break;
    s.advance_frame();
  }
  return out;
}

}  // namespace br::sdk::testing
