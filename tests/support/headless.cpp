#include "support/headless.h"

#include <cmath>

#include "platform/core/log.h"

namespace br::test {

Headless::Headless(HeadlessOptions options)
    : options_(options), clock_us_(options.start_us), clock_exact_us_(static_cast<double>(options.start_us)) {
  camera_ = br::input::CameraRect{0, 0, options.view_width, options.view_height};
  input_.set_screen_layer_size(options.view_width, options.view_height);
  br::engine::RuntimeOptions rt;
  rt.frame_rate = options.frame_rate;
  rt.seed = options.seed;
  rt.clock_us = [this] { return clock_us_; };
  runtime_ = std::make_unique<br::engine::Runtime>(std::move(rt));
  runtime_->set_key_check([this] { return frame_.keys_pressed.any(); });
}

Headless::~Headless() { runtime_.reset(); }

void Headless::advance_clock(std::int64_t microseconds) {
  clock_exact_us_ += static_cast<double>(microseconds);
  clock_us_ = std::llround(clock_exact_us_);
}

void Headless::begin_frame() {
  frame_ = input_.next_frame();
  br::input::set_scene_positions(frame_, camera_, options_.view_width, options_.view_height);
  if (frame_hook_) frame_hook_(frame_);
}

void Headless::step(int frames, bool draw) {
  for (int i = 0; i < frames; ++i) {
    begin_frame();
    runtime_->step_frame(draw);
    clock_exact_us_ += 1e6 / runtime_->frame_rate();
    clock_us_ = std::llround(clock_exact_us_);
  }
}

void Headless::step_seconds(double seconds, bool draw) {
  step(static_cast<int>(runtime_->frames(seconds)), draw);
}

bool Headless::step_until(const std::function<bool()>& done, int max_frames, bool draw) {
  for (int i = 0; i < max_frames; ++i) {
    if (done()) return true;
    step(1, draw);
  }
  return done();
}

void Headless::push_social(nlohmann::json report) {
  runtime_->reports().push(br::ReportKind::social, std::move(report));
}

void Headless::push_dialog(nlohmann::json report) {
  runtime_->reports().push(br::ReportKind::dialog, std::move(report));
}

std::vector<br::engine::Entity*> Headless::find_named(std::string_view type_name) const {
  std::vector<br::engine::Entity*> out;
  runtime_->for_each([&](br::engine::Entity& e) {
    if (e.type_name() == type_name) out.push_back(&e);
  });
  return out;
}

LogCapture::LogCapture() {
  br::log::set_sink([this](std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() { br::log::set_sink({}); }

bool LogCapture::contains(std::string_view text) const {
  for (const auto& line : lines_) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace br::test
