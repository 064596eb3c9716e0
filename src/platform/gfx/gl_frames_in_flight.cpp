#include "platform/gfx/gl_frames_in_flight.h"

#include <cstdint>

namespace br::gfx {
namespace {
// Longest wait for one queued frame: a driver that never finishes one must not hang the game.
constexpr std::uint64_t kMaxWaitNs = 1'000'000'000;
}  // namespace

FramesInFlight::~FramesInFlight() {
  for (GLsync fence : fences_) glDeleteSync(fence);
}

void FramesInFlight::frame_submitted() {
  if (GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) fences_.push_back(fence);
  glFlush();
  while (fences_.size() > kMaxFrames) {
    glClientWaitSync(fences_.front(), GL_SYNC_FLUSH_COMMANDS_BIT, kMaxWaitNs);
    glDeleteSync(fences_.front());
    fences_.pop_front();
  }
}

}  // namespace br::gfx
