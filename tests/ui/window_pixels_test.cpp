// A window over a screen, drawn by the real GL renderer on an offscreen context: the dimming
// blocker behind the window, the window's panel undimmed, and the tutorial highlight's veil
// with its clear hole.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>

#include "platform/app/offscreen_gl.h"
#include "platform/app/session.h"
#include "platform/gfx/renderer.h"
#include "runtime/runtime_state.h"
#include "support/temp_dir.h"
#include "ui/help_circle.h"
#include "ui/ui_elements.h"
#include "ui/ui_state.h"

namespace br::ui {
namespace {

namespace fs = std::filesystem;
// Side of the context, window, view and camera alike, so one drawing unit is one pixel and the
// test can use the same coordinates for drawing and reading.
constexpr int kSize = 64;

// A white screen behind everything.
class white_screen : public engine::Entity {
  BR_ENTITY_TYPE(white_screen, engine::Entity)
  void on_draw_gui() override { app::platform().renderer->draw_rectangle(0, 0, kSize, kSize, gfx::c_white, 1); }
};

class WindowPixelsTest : public ::testing::Test {
 protected:
  // The context has to exist before the session, whose renderer is asked to use GL. Shaders are
  // copied into a temporary data root, which also takes the saves, so a run writes nothing into
  // the source tree.
  void SetUp() override {
    gl_ = std::make_unique<app::OffscreenGl>(kSize, kSize, "ui pixels");
    ASSERT_TRUE(gl_->ready()) << gl_->error();
    root_ = folder_.path();
    fs::copy(fs::path(BR_SOURCE_DIR) / "data" / "shaders", root_ / "shaders", fs::copy_options::recursive);
    app::SessionOptions options;
    options.gl = true;
    options.data_root = root_;
    options.save_root = root_ / "save";
    options.display = options.window = {kSize, kSize};
    session_ = std::make_unique<app::Session>(options);
    ASSERT_TRUE(session_->ready());
    auto& view = runtime::runtime_state();
    view.view_width = view.view_height = kSize;
    gfx::View v;
    v.camera = {0, 0, kSize, kSize, 1};
    v.screen_width = v.screen_height = kSize;
    session_->renderer().set_view(v);
  }
  // The session goes first, while the context its renderer draws with still exists.
  void TearDown() override {
    session_.reset();
    gl_.reset();
  }
  // Rows of kSize pixels with four bytes each, alpha dropped: (32, 19) starts at byte (19 * 64 +
  // 32) * 4 = 4992. Both coordinates must be below kSize, as nothing checks them.
  std::array<int, 3> pixel(const std::vector<std::uint8_t>& rgba, int x, int y) {
    const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * kSize + x) * 4];
    return {p[0], p[1], p[2]};
  }

  std::unique_ptr<app::OffscreenGl> gl_;
  br::test::TempDir folder_{"br_ui_pixels"};
  fs::path root_;
  std::unique_ptr<app::Session> session_;
};

TEST_F(WindowPixelsTest, WindowOverAScreenWithItsBlockerAndTheHighlightHole) {
  engine::Runtime& rt = session_->runtime();
  rt.create<white_screen>(0, 0, 100);
  create_block_touchscreen(-5, true);
  auto panel = rt.create<castomize_decoration>(0, 0, -10);
  panel->draw_gui_handler = [](castomize_decoration&) {
    app::platform().renderer->draw_rectangle(24, 24, 40, 40, gfx::Colour{255, 0, 0, 255}, 1);
  };
  auto circle = set_help_circle({32, 32}, 0.5, 0.25);
  ASSERT_TRUE(circle);
  // State, idle curve and alpha are set by hand so that a single frame gives a known veil, with no
  // fade-in to wait for and no pulse to shift the hole.
  circle->state = help_circle::State::pulse;
  circle->curv_idle_channel = [](double) { return 0.0; };
  circle->alpha = 0.5;

  session_->frame(input::Frame{}, true, {kSize, kSize});
  int w = 0, h = 0;
  const auto rgba = session_->renderer().read_pixels(w, h);
  ASSERT_EQ(w, kSize);
  ASSERT_EQ(h, kSize);

  struct Case {
    const char* what;
    int x, y;
    int grey;  // -1: the red panel
  };
  // The blocker's 0.65 black leaves 0.35 of the white, 89 of 255. The veil at alpha 0.5 halves
  // that to 44.
  const int dimmed = static_cast<int>(255 * 0.35 + 0.5);
  // The panel spans 24 to 40, so (32, 19) lies just outside it yet still within the hole, which
  // tells the blocker's dimming apart from the veil's.
  const Case cases[] = {
      {"panel in the hole", 32, 32, -1},
      {"dimmed screen in the hole", 32, 19, dimmed},
      {"dimmed screen under the veil", 2, 2, dimmed / 2},
      {"below the hole", 32, 60, dimmed / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto p = pixel(rgba, c.x, c.y);
    if (c.grey < 0) {
      EXPECT_NEAR(p[0], 255, 3);
      EXPECT_NEAR(p[1], 0, 3);
    } else {
      EXPECT_NEAR(p[0], c.grey, 4);
      EXPECT_NEAR(p[1], c.grey, 4);
      EXPECT_NEAR(p[2], c.grey, 4);
    }
  }
}

}  // namespace
}  // namespace br::ui
