#pragma once
// Fixed-step pacing: real time accumulates and whole frames are stepped at the game's frame
// rate. After a stall (a slow frame, a debugger, a minimised window) at most a few frames are
// caught up and the rest of the backlog is dropped, so the game slows down instead of
// spiralling.

namespace br::app {

class FixedStep {
 public:
  /// frames_per_second > 0; max_catch_up >= 1 frames stepped per call at most.
  explicit FixedStep(double frames_per_second, int max_catch_up = 4);

  /// Adds `elapsed_seconds` of real time (negative counts as 0) and returns how many frames
  /// to step now.
  int advance(double elapsed_seconds);
  /// Changes the frame rate; time already gathered is kept.
  void set_frame_rate(double frames_per_second);
  double frame_rate() const { return rate_; }
  /// Seconds gathered toward the next frame (always below one frame after advance).
  double pending_seconds() const { return pending_; }
  /// Seconds until the next frame is due.
  double seconds_to_next_frame() const;

 private:
  double rate_;
  int max_catch_up_;
  double pending_ = 0;
};

}  // namespace br::app
