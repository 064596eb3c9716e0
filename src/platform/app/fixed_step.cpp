#include "platform/app/fixed_step.h"

#include <algorithm>

namespace br::app {

FixedStep::FixedStep(double frames_per_second, int max_catch_up)
    : rate_(frames_per_second > 0 ? frames_per_second : 60), max_catch_up_(std::max(1, max_catch_up)) {}

void FixedStep::set_frame_rate(double frames_per_second) {
  if (frames_per_second > 0) rate_ = frames_per_second;
}

int FixedStep::advance(double elapsed_seconds) {
  pending_ += std::max(0.0, elapsed_seconds);
  const double frame = 1.0 / rate_;
  // A hair of tolerance so that exactly one frame's worth of time counts as one frame.
  int frames = static_cast<int>((pending_ + 1e-9) / frame);
  if (frames > max_catch_up_) {
    frames = max_catch_up_;
    pending_ = 0;  // the backlog is dropped
    return frames;
  }
  pending_ = std::max(0.0, pending_ - frames * frame);
  return frames;
}

double FixedStep::seconds_to_next_frame() const { return std::max(0.0, 1.0 / rate_ - pending_); }

}  // namespace br::app
