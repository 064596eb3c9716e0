#pragma once

#include <epoxy/gl.h>

#include <deque>

namespace br::gfx {

/// Bounds the frames handed to the driver and not yet drawn, as a swap chain would. An offscreen
/// surface's swap never waits, so a driver that rasterises in software on a busy machine would
/// otherwise queue frame after frame, with every buffer they use, and the heap would grow.
class FramesInFlight {
 public:
  FramesInFlight() = default;
  FramesInFlight(const FramesInFlight&) = delete;
  FramesInFlight& operator=(const FramesInFlight&) = delete;
  ~FramesInFlight();

  /// After a frame's last draw: hands it to the driver and waits for the oldest frame while more
  /// than `kMaxFrames` are queued.
  void frame_submitted();

  // One frame in the driver while the next is built, as a double-buffered swap chain: each
  // queued frame holds its buffers and the driver's binned scene (about 12 MiB under a software
  // rasteriser at 1024 x 575), and a second one queued adds a frame of input lag, not speed.
  static constexpr std::size_t kMaxFrames = 1;

 private:
  std::deque<GLsync> fences_;
};

}  // namespace br::gfx
