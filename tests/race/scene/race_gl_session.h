#pragma once
// A race drawn by the real GL renderer on an offscreen 1024×575 context, stepped 1/60 s a frame
// by the test's own clock with scripted fingers: the race picture and draw-call tests share it.
#include <cstdint>
#include <string>

#include "platform/input/scripted_input.h"
#include "support/screenshot_session.h"

namespace br::race::test {

class RaceGlSession {
 public:
  static constexpr int kWidth = 1024, kHeight = 575;
  /// Frames of a championship race's countdown before the cars may go (a distance race has none).
  static constexpr int kCountdownFrames = 240;
  static int countdown_frames(int kind);

  /// Readies the session's runtime for races (see race_start.h) when the context and session start.
  explicit RaceGlSession(const char* title);
  ~RaceGlSession();
  RaceGlSession(const RaceGlSession&) = delete;
  RaceGlSession& operator=(const RaceGlSession&) = delete;

  bool ready() const { return shots_.ready(); }
  std::string error() const { return shots_.error(); }
  br::test::ScreenshotSession& shots() { return shots_; }
  engine::Runtime& rt() { return shots_.runtime(); }
  gfx::Renderer& renderer() { return shots_.renderer(); }
  input::ScriptedInput& input() { return input_; }

  /// Steps and draws `n` frames with the scripted input.
  void frames(int n);
  /// Starts the first track of that location and race kind and, three frames on, holds the gas.
  void start_with_gas_held(int location, int kind);
  /// Presses the gas pedal (the checked button on the screen's right half) and keeps it held.
  void hold_gas();

 private:
  std::int64_t clock_us_ = 0;
  input::ScriptedInput input_;
  br::test::ScreenshotSession shots_;
};

}  // namespace br::race::test
