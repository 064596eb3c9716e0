#pragma once
// The headless harness: a Runtime with an injected clock and seed, stepped frame by frame,
// with scripted fingers and keys (in design-view coordinates) and injected platform reports.
//
//   class MyTest : public br::test::HeadlessTest {};
//   TEST_F(MyTest, Tap) {
//     auto button = runtime().create<my_button>(100, 100, 0);
//     tap(0, 100, 100);
//     step(2);
//   }
//
// Each step reads the next input snapshot from the scripted source (into input_frame(), where
// entities read it), then runs one frame; the clock moves one frame's time after each frame.
// The runtime ends (running every on_clean_up) when the fixture ends, after the test body:
// callbacks given to entities must not capture the body's locals unless cleared before.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/session.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "support/log_capture.h"

namespace br::test {

/// How a headless run starts.
struct HeadlessOptions {
  std::uint64_t seed = 1;     ///< seed of the runtime's random generator
  double frame_rate = 60;     ///< frames per second
  std::int64_t start_us = 0;  ///< the clock at the first frame, microseconds
  double view_width = 1024;   ///< screen layer (design view) size, pixels
  double view_height = 575;
  br::sdk::Os os = br::sdk::Os::android;  ///< the OS flavour the game behaves as
  /// The built data folder (default: the build's data folder).
  std::string data_root;
  /// A save folder to start on, kept when the harness ends; empty: a fresh temporary folder,
  /// removed when the harness ends.
  std::string save_root;
};

class Headless {
 public:
  explicit Headless(HeadlessOptions options = {});
  ~Headless();
  Headless(const Headless&) = delete;
  Headless& operator=(const Headless&) = delete;

  /// The runtime under test.
  br::engine::Runtime& runtime() { return session_->runtime(); }
  /// The platform parts: null renderer (it records draws), silent audio, stand-in services.
  br::app::Session& session() { return *session_; }
  /// The temporary save folder of this run.
  const std::filesystem::path& save_root() const { return save_root_; }

  // ---- frames and time ----
  /// Runs `frames` whole frames (with the draw phases unless `draw` is false).
  void step(int frames = 1, bool draw = true);
  /// Runs the frames of that many seconds at the current frame rate.
  void step_seconds(double seconds, bool draw = true);
  /// Steps until `done` is true (checked before each frame), at most `max_frames`; true when
  /// `done` became true.
  bool step_until(const std::function<bool()>& done, int max_frames, bool draw = true);
  /// The injected clock, microseconds.
  std::int64_t now_us() const { return clock_us_; }
  /// Moves the clock on (it also moves one frame's time after every frame).
  void advance_clock(std::int64_t microseconds);
  /// Frames completed.
  std::uint64_t frame() const { return session_->runtime().frame(); }

  // ---- input (screen-layer coordinates: the design view) ----
  void press(int finger, double x, double y) { input_.press(finger, x, y); }
  void move(int finger, double x, double y) { input_.move(finger, x, y); }
  void release(int finger, double x, double y) { input_.release(finger, x, y); }
  /// Press and lift; the lift reaches the frame after the press.
  void tap(int finger, double x, double y) { input_.tap(finger, x, y); }
  void key_down(br::input::Key k) { input_.key_down(k); }
  void key_up(br::input::Key k) { input_.key_up(k); }
  void key_tap(br::input::Key k) { input_.key_tap(k); }
  /// The phone's back key.
  void back() { input_.back(); }
  /// The scripted source itself (mouse, wheel, ...).
  br::input::ScriptedInput& input() { return input_; }
  /// The snapshot of the frame being run (or last run); entities read and consume it.
  br::input::Frame& input_frame() { return session_->input(); }
  /// The camera used to give fingers their scene positions (default: the view itself).
  void set_camera(const br::input::CameraRect& camera) { camera_ = camera; }
  /// Called with every new snapshot before its frame runs (the game's touch dispatcher hooks
  /// in here).
  void on_frame_input(std::function<void(br::input::Frame&)> hook) { frame_hook_ = std::move(hook); }

  // ---- platform reports (delivered at the end of the next frame) ----
  void push_social(nlohmann::json report);
  void push_dialog(nlohmann::json report);

  // ---- entities ----
  /// The first living T (subclasses included), or nullptr.
  template <class T>
  T* find() const {
    return session_->runtime().first_of<T>();
  }
  /// Every living T, in creation order.
  template <class T>
  std::vector<T*> find_all() const {
    std::vector<T*> out;
    session_->runtime().for_each_of<T>([&](T& e) { out.push_back(&e); });
    return out;
  }
  /// Number of living T.
  template <class T>
  int count() const {
    return session_->runtime().count_of<T>();
  }
  /// Every living entity whose type has that name (exactly, not subclasses).
  std::vector<br::engine::Entity*> find_named(std::string_view type_name) const;

 private:
  br::input::Frame next_input();

  HeadlessOptions options_;
  std::int64_t clock_us_ = 0;
  double clock_exact_us_ = 0;
  br::input::ScriptedInput input_;
  br::input::CameraRect camera_;
  std::function<void(br::input::Frame&)> frame_hook_;
  std::filesystem::path save_root_;
  std::unique_ptr<br::app::Session> session_;  // last: ends before the input it reads
};

/// GoogleTest fixture giving each test a fresh Headless.
class HeadlessTest : public ::testing::Test, public Headless {
 protected:
  HeadlessTest() = default;
  explicit HeadlessTest(HeadlessOptions options) : Headless(options) {}
};

}  // namespace br::test
