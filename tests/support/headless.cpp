/*
 * Runs a game session without a window, on a clock that moves only when the test steps or advances
 * it. A step takes the scripted input, gives it scene positions, lets the hook see it, runs the
 * session's frame and then moves the clock. The session reads that clock through a callback into
 * this object.
 */
#include "support/headless.h"

#include <stdlib.h>

#include <cmath>
#include <system_error>

#include "platform/core/log.h"

namespace br::test {

Headless::Headless(HeadlessOptions options)
    : options_(options), clock_us_(options.start_us), clock_exact_us_(static_cast<double>(options.start_us)) {
  camera_ = br::input::CameraRect{0, 0, options.view_width, options.view_height};
  input_.set_screen_layer_size(options.view_width, options.view_height);
  if (!options.save_root.empty()) {
    save_root_ = options.save_root;
  } else {
    char pattern[] = "/tmp/bumpyroad-test-XXXXXX";
    // mkdtemp fills in the X's in place, so the pattern must be a writable array; it returns null
    // on failure.
    const char* made = mkdtemp(pattern);
    save_root_ = made ? made : "/tmp/bumpyroad-test";
  }
  br::app::SessionOptions session;
  session.os = options.os;
  session.data_root = options.data_root.empty() ? std::string(BR_BINARY_DIR "/data") : options.data_root;
  session.save_root = save_root_;
  session.frame_rate = options.frame_rate;
  session.seed = options.seed;
  session.clock_us = [this] { return clock_us_; };
  session_ = std::make_unique<br::app::Session>(session);
}

Headless::~Headless() {
  // The session goes first, so its save folder is still there while it shuts down.
  session_.reset();
  if (!options_.save_root.empty()) return;
  std::error_code ignored;
  // The error_code form reports failure without throwing, which a destructor must not do.
  std::filesystem::remove_all(save_root_, ignored);
}

void Headless::advance_clock(std::int64_t microseconds) {
  clock_exact_us_ += static_cast<double>(microseconds);
  clock_us_ = std::llround(clock_exact_us_);
}

br::input::Frame Headless::next_input() {
  br::input::Frame frame = input_.next_frame();
  // Positions are set before the hook runs, so the hook can rely on them.
  br::input::set_scene_positions(frame, camera_, options_.view_width, options_.view_height);
  if (frame_hook_) frame_hook_(frame);
  return frame;
}

void Headless::step(int frames, bool draw) {
  for (int i = 0; i < frames; ++i) {
    const br::app::Size view{static_cast<int>(options_.view_width), static_cast<int>(options_.view_height)};
    session_->frame(next_input(), draw, view);
    // The fraction is kept here and only the copy is rounded. At 60 frames a second, three frames
    // give 50000 µs; adding a rounded 16667 each time would give 50001 and drift on.
    clock_exact_us_ += 1e6 / session_->runtime().frame_rate();
    clock_us_ = std::llround(clock_exact_us_);
  }
}

void Headless::step_seconds(double seconds, bool draw) {
  step(static_cast<int>(session_->runtime().frames(seconds)), draw);
}

bool Headless::step_until(const std::function<bool()>& done, int max_frames, bool draw) {
  for (int i = 0; i < max_frames; ++i) {
    if (done()) return true;
    step(1, draw);
  }
  // Catches a condition that the last allowed frame made true.
  return done();
}

void Headless::push_social(nlohmann::json report) {
  session_->runtime().reports().push(br::ReportKind::social, std::move(report));
}

void Headless::push_dialog(nlohmann::json report) {
  session_->runtime().reports().push(br::ReportKind::dialog, std::move(report));
}

std::vector<br::engine::Entity*> Headless::find_named(std::string_view type_name) const {
  std::vector<br::engine::Entity*> out;
  session_->runtime().for_each([&](br::engine::Entity& e) {
    if (e.type_name() == type_name) out.push_back(&e);
  });
  return out;
}

}  // namespace br::test
