/*
 * Plays races in a screenshot session with a fixed seed and a clock that moves only in frames().
 * Each frame takes the next scripted input, is drawn, and then advances the clock.
 */
#include "race/scene/race_gl_session.h"

#include "race/scene/race_start.h"
#include "ui/ui_elements.h"

namespace br::race::test {

namespace {
// Integer division gives 16666 µs, so 60 frames add up to 999,960 µs.
constexpr std::int64_t kFrameUs = 1'000'000 / 60;
constexpr int kFramesBeforeTheHud = 3;  // the race scene's HUD and pedals exist by then
}  // namespace

int RaceGlSession::countdown_frames(int kind) { return kind == kChampionship ? kCountdownFrames : 0; }

RaceGlSession::RaceGlSession(const char* title)
    : shots_(kWidth, kHeight, title, [this](app::SessionOptions& options) {
        options.seed = 1;
        // Reads the member on each call, so the session sees every step frames() adds.
        options.clock_us = [this] { return clock_us_; };
      }) {
  if (ready()) prepare_races(rt());
}

RaceGlSession::~RaceGlSession() {
  if (ready()) end_races(rt());
}

void RaceGlSession::frames(int n) {
  for (int i = 0; i < n; ++i) {
    shots_.frame(input_.next_frame());
    clock_us_ += kFrameUs;
  }
}

void RaceGlSession::start_with_gas_held(int location, int kind) {
  start_race(rt(), location, kind);
  frames(kFramesBeforeTheHud);
  hold_gas();
}

void RaceGlSession::hold_gas() {
  rt().for_each_of<ui::castomize_button>([&](ui::castomize_button& b) {
    if (b.mt_every_check && b.x > kWidth / 2) input_.press(0, b.x, b.y);
  });
}

}  // namespace br::race::test
