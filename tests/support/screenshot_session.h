#pragma once
// A game session that draws through the real GL renderer on an offscreen context, for the
// tests that write pictures of screens to <build>/screenshots/ for a look and read their pixels.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/offscreen_gl.h"
#include "platform/app/session.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "support/temp_dir.h"

namespace br::test {

/// The pixels that hiding something changed in a still frame: steady in two frames with it
/// shown (animated ones are left out) and different in the frame without it.
struct ChangedPixels {
  int width = 0, height = 0;
  std::vector<bool> at;  ///< row by row, top first
  int count = 0;
  double sum_x = 0, sum_y = 0;
  double centre_x() const { return count ? sum_x / count : -1; }
  double centre_y() const { return count ? sum_y / count : -1; }
  /// Changed pixels inside [left, right) × [top, bottom).
  int count_in(double left, double top, double right, double bottom) const;
};
/// Compares three screens of width × height RGBA pixels.
ChangedPixels changed_pixels(int width, int height, const std::vector<std::uint8_t>& shown,
                             const std::vector<std::uint8_t>& shown_again, const std::vector<std::uint8_t>& hidden);

class ScreenshotSession {
 public:
  /// Changes a test makes to the session's options (a clock, a seed, an OS) before it starts.
  using Adjust = std::function<void(app::SessionOptions&)>;

  /// A session of that screen size over the built data folder, with a fresh save folder.
  ScreenshotSession(int width, int height, const char* title, const Adjust& adjust = {});
  ~ScreenshotSession();
  ScreenshotSession(const ScreenshotSession&) = delete;
  ScreenshotSession& operator=(const ScreenshotSession&) = delete;

  /// False (with the reason in error()) when no GL context or session could be made.
  bool ready() const;
  std::string error() const;
  app::Session& session() { return *session_; }
  engine::Runtime& runtime() { return session_->runtime(); }
  gfx::Renderer& renderer() { return session_->renderer(); }
  int width() const { return width_; }
  int height() const { return height_; }

  /// Steps and draws one frame with that input.
  void frame(const input::Frame& input = {});
  /// Writes the screen as it stands as <build>/screenshots/<name>.
  bool write(const std::string& name);
  /// Runs `frames` drawn frames, then writes the screen.
  bool shoot(const std::string& name, int frames = 3);
  /// The screen's RGBA pixels, top row first; a test failure when they are not the screen's size.
  std::vector<std::uint8_t> pixels();
  /// What hiding the entities changes, over two drawn frames with them and one without; they
  /// are shown again after.
  ChangedPixels drawn_by(const std::vector<engine::Entity*>& hide);

 private:
  int width_, height_;
  std::unique_ptr<app::OffscreenGl> gl_;
  TempDir folder_{"br_screenshots"};
  std::unique_ptr<app::Session> session_;
};

/// A race beneath the windows: the sky, a green hill and a road band over the screen layer.
class race_backdrop : public engine::Entity {
  BR_ENTITY_TYPE(race_backdrop, engine::Entity)
  void on_draw_gui() override;
};

}  // namespace br::test
