/*
 * Draws a session through the GL renderer, saves its screen as pictures and works out which pixels
 * given entities account for. The GL context is made first and the session on top of it; if either
 * fails, ready() is false and error() says why. To find an entity's pixels, drawn_by() reads the
 * screen with it twice and without it once, and changed_pixels() compares the three.
 */
#include "support/screenshot_session.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/gfx/renderer.h"
#include "platform/gfx/screenshot.h"

namespace br::test {

namespace fs = std::filesystem;

ScreenshotSession::ScreenshotSession(int width, int height, const char* title, const Adjust& adjust)
    : width_(width), height_(height), gl_(std::make_unique<app::OffscreenGl>(width, height, title)) {
  if (!gl_->ready()) return;
  app::SessionOptions options;
  options.gl = true;
  options.data_root = fs::path(BR_BINARY_DIR) / "data";
  options.save_root = folder_.path();
  options.display = options.window = {width, height};
  // Runs after the defaults are set, so a test can override them, and before the session is built
  // from them.
  if (adjust) adjust(options);
  session_ = std::make_unique<app::Session>(options);
  if (!session_->ready()) return;
  gfx::View v;
  // The camera is as large as the screen, so scene and screen sizes match.
  v.camera = {0, 0, static_cast<double>(width), static_cast<double>(height), 1};
  v.screen_width = width;
  v.screen_height = height;
  session_->renderer().set_view(v);
}

ScreenshotSession::~ScreenshotSession() {
  session_.reset();  // before the context it draws into
  gl_.reset();
}

bool ScreenshotSession::ready() const { return gl_->ready() && session_ && session_->ready(); }

std::string ScreenshotSession::error() const {
  if (!gl_->ready()) return gl_->error();
  return ready() ? "" : "the session did not start";
}

void ScreenshotSession::frame(const input::Frame& input) { session_->frame(input, true, {width_, height_}); }

bool ScreenshotSession::write(const std::string& name) {
  const fs::path dir = fs::path(BR_BINARY_DIR) / "screenshots";
  fs::create_directories(dir);
  return gfx::write_screenshot(session_->renderer(), (dir / name).string());
}

bool ScreenshotSession::shoot(const std::string& name, int frames) {
  for (int i = 0; i < frames; ++i) frame();
  return write(name);
}

int ChangedPixels::count_in(double left, double top, double right, double bottom) const {
  int n = 0;
  // Bounds are cut to whole numbers and clamped to the picture: from 2 to 5 counts columns 2, 3
  // and 4, and a right edge of 120 on a picture 100 wide stops at 100.
  for (int y = std::max(0, int(top)); y < std::min(height, int(bottom)); ++y)
    for (int x = std::max(0, int(left)); x < std::min(width, int(right)); ++x) n += at[size_t(y) * width + x];
  return n;
}

namespace {
// The largest difference among the first three channels, alpha left out: (10, 20, 30) against (12,
// 20, 50) gives 20. The index is the byte where the pixel starts.
int pixel_diff(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, size_t i) {
  int diff = 0;
  for (int k = 0; k < 3; ++k) diff = std::max(diff, std::abs(int(a[i + k]) - int(b[i + k])));
  return diff;
}
}  // namespace

ChangedPixels changed_pixels(int width, int height, const std::vector<std::uint8_t>& shown,
                             const std::vector<std::uint8_t>& shown_again, const std::vector<std::uint8_t>& hidden) {
  ChangedPixels c;
  c.width = width;
  c.height = height;
  // Sized before the check below, so buffers of a wrong size give an empty result that count_in()
  // can still index.
  c.at.assign(static_cast<size_t>(width) * height, false);
  const size_t size = static_cast<size_t>(width) * height * 4;
  if (shown.size() != size || shown_again.size() != size || hidden.size() != size) return c;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t i = (static_cast<size_t>(y) * width + x) * 4;
      // A difference up to 8 counts as equal. A channel at 100, then 103, then 140 when hidden is
      // counted; at 100, then 120, it is skipped as animated.
      if (pixel_diff(shown, shown_again, i) > 8 || pixel_diff(shown, hidden, i) <= 8) continue;
      c.at[i / 4] = true;
      ++c.count;
      c.sum_x += x;
      c.sum_y += y;
    }
  }
  return c;
}

ChangedPixels ScreenshotSession::drawn_by(const std::vector<engine::Entity*>& hide) {
  frame();
  const auto with = pixels();
  frame();
  const auto with_again = pixels();
  for (engine::Entity* e : hide) e->visible = false;
  frame();
  const auto without = pixels();
  for (engine::Entity* e : hide) e->visible = true;
  return changed_pixels(width_, height_, with, with_again, without);
}

std::vector<std::uint8_t> ScreenshotSession::pixels() {
  int w = 0, h = 0;
  std::vector<std::uint8_t> px = session_->renderer().read_pixels(w, h);
  // EXPECT lets the test go on after a mismatch; changed_pixels() then finds the wrong buffer size
  // and reports no changes.
  EXPECT_EQ(w, width_);
  EXPECT_EQ(h, height_);
  return px;
}

void race_backdrop::on_draw_gui() {
  gfx::Renderer* r = app::platform().renderer;
  if (!r) return;
  const double w = app::platform().window.width, h = app::platform().window.height;
  r->draw_image_stretched(r->image("spr_sky"), 0, 0, 0, w, h, gfx::c_white, 1);
  r->draw_rectangle(0, 380, w, h, gfx::Colour{96, 178, 64, 255}, 1);
  // Drawn after the green area, whose top edge at 380 it covers by spanning 370 to 392.
  r->draw_rectangle(0, 370, w, 392, gfx::Colour{150, 110, 70, 255}, 1);
}

}  // namespace br::test
