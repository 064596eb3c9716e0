// The desktop flavour's look at the screen as the toolkit builds it: the debug overlay (D),
// Shift showing the touch area of every screen-layer element, with an image or without, and
// Ctrl+Shift+right click listing every entity under the pointer, touchable or not.
#include <gtest/gtest.h>

#include <string>

#include "platform/app/platform.h"
#include "platform/gfx/null_renderer.h"
#include "runtime/dev/developer_keys.h"
#include "runtime/view.h"
#include "support/screenshot_session.h"
#include "ui/dev/debug_overlay.h"
#include "ui/install.h"
#include "ui/ui_fixture.h"

namespace br::ui {
namespace {

using input::Key;

class DeveloperView : public testing::UiTest {
 protected:
  DeveloperView() {
    app::platform().os = sdk::Os::desktop;
    install();
  }
  gfx::NullRenderer& recorder() { return static_cast<gfx::NullRenderer&>(session().renderer()); }
  // The rectangles the last screen-layer pass draws now.
  std::vector<gfx::DrawRecord> touch_area_draws() {
    recorder().clear_records();
    runtime::developer_keys_draw_gui_end();
    std::vector<gfx::DrawRecord> out;
    for (const auto& r : recorder().records())
      if (r.kind == gfx::DrawKind::rectangle) out.push_back(r);
    return out;
  }
};

TEST_F(DeveloperView, ShiftShowsTheAreasOfElementsWithAndWithoutAnImage) {
  castomize_button& b = button(300, 200, -10);
  auto blocker = create_block_touchscreen(-5, true);
  ASSERT_TRUE(blocker.get());
  EXPECT_EQ(blocker.get()->sprite_index, 0) << "the blocker is an element without an image";
  step();
  EXPECT_TRUE(touch_area_draws().empty()) << "nothing without Shift";
  key_down(Key::shift);
  step();
  const auto draws = touch_area_draws();
  ASSERT_EQ(draws.size(), 2u);
  bool button_seen = false, blocker_seen = false;
  for (const auto& r : draws) {
    EXPECT_DOUBLE_EQ(r.alpha, 0.4);
    if (r.x == b.x - 50 && r.y == b.y - 30 && r.x2 == b.x + 50 && r.y2 == b.y + 30) button_seen = true;
    const auto& st = runtime::runtime_state();
    if (r.x == 0 && r.y == 0 && r.x2 >= st.view_width && r.y2 >= st.view_height) blocker_seen = true;
  }
  EXPECT_TRUE(button_seen);
  EXPECT_TRUE(blocker_seen) << "the blocker's area is the whole view";
}

TEST_F(DeveloperView, CtrlShiftRightClickListsEveryEntityUnderThePointer) {
  castomize_button& b = button(300, 200, -10);
  castomize_decoration& picture = *runtime().create<castomize_decoration>(310, 205, -3).get();
  picture.sprite_index = image(40, 40);
  castomize_decoration& elsewhere = *runtime().create<castomize_decoration>(700, 400, -3).get();
  elsewhere.sprite_index = image(40, 40);
  test::LogCapture log;
  key_down(Key::ctrl);
  key_down(Key::shift);
  input().mouse_down(input::MouseButton::right, 305, 210);
  step();
  runtime::developer_keys_step();  // main_controller's update, on the frame of the click
  const auto id_of = [](const engine::Entity& e) { return "\"id: " + std::to_string(e.id()) + "\""; };
  EXPECT_TRUE(log.contains(id_of(b))) << "the touchable button";
  EXPECT_TRUE(log.contains("\"castomize_decoration\",\"x: 310\",\"y: 205\",\"depth: -3\"")) << "and the picture";
  EXPECT_TRUE(log.contains(id_of(picture)));
  EXPECT_FALSE(log.contains(id_of(elsewhere)));
}

}  // namespace
}  // namespace br::ui

namespace br::ui {
namespace {

TEST(DebugOverlayLetters, StandAtLeastSixteenWindowPixelsTallAtEveryWindowSize) {
  struct Case {
    double layer_height, window_height, min_px;
  };
  for (const Case c :
       {Case{575, 575, 16}, Case{575, 288, 16}, Case{575, 1080, 27}, Case{800, 800, 20}, Case{575, 2160, 54}}) {
    SCOPED_TRACE(c.window_height);
    const double in_window_px =
        debug_overlay_letter_height(c.layer_height, c.window_height) * c.window_height / c.layer_height;
    EXPECT_GE(in_window_px, c.min_px - 1e-9);
  }
}

TEST_F(DeveloperView, DShowsTheFiguresADeveloperLooksFor) {
  key_tap(Key::d);
  step();
  runtime::developer_keys_step();
  ASSERT_TRUE(runtime::developer_keys_state().debug_overlay);
  step(3);
  const std::vector<std::string> lines = debug_overlay_lines();
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  for (const char* figure : {"frame ", " fps", "update ", "draw ", "draw calls ", "entities ", "texture memory "})
    EXPECT_NE(all.find(figure), std::string::npos) << figure << " in\n" << all;
  EXPECT_NE(all.find("entities " + std::to_string(runtime().count())), std::string::npos);
  recorder().clear_records();
  runtime::developer_keys_draw_gui_end();
  int panels = 0, glyph_draws = 0;
  for (const auto& r : recorder().records()) {
    if (r.kind == gfx::DrawKind::rectangle && r.x == 0 && r.y == 0) ++panels;
    if (r.kind == gfx::DrawKind::vertices || r.kind == gfx::DrawKind::image_vertices) ++glyph_draws;
  }
  EXPECT_EQ(panels, 1);
  EXPECT_GT(glyph_draws, 0) << "the figures are written, not drawn as bars";
}

}  // namespace
}  // namespace br::ui

namespace br::ui {
namespace {

// The main controller's last screen-layer pass, without the rest of it.
class last_pass : public engine::Entity {
  BR_ENTITY_TYPE(last_pass, engine::Entity)
  void on_draw_gui_end() override { runtime::developer_keys_draw_gui_end(); }
};

// The overlay as a developer sees it in a small and a large window (written for a look): a dark
// panel at the top-left corner whose light letters stand at least 16 window pixels tall.
TEST(DebugOverlayPicture, ReadableInASmallAndALargeWindow) {
  for (const app::Size window : {app::Size{512, 288}, app::Size{1600, 900}}) {
    SCOPED_TRACE(window.width);
    br::test::ScreenshotSession shots(window.width, window.height, "debug overlay",
                                      [](app::SessionOptions& o) { o.os = sdk::Os::desktop; });
    ASSERT_TRUE(shots.ready()) << shots.error();
    app::platform().window = app::platform().display = window;
    install();
    runtime::setup_view();
    runtime::developer_keys_state().debug_overlay = true;
    shots.runtime().create<last_pass>(0, 0, 0);
    for (int i = 0; i < 3; ++i) shots.frame();
    ASSERT_TRUE(shots.write("debug_overlay_" + std::to_string(window.width) + ".png"));
    int w = 0, h = 0;
    const std::vector<std::uint8_t> px = shots.renderer().read_pixels(w, h);
    ASSERT_GT(w, 0);
    // Rows of the panel's first column of letters: light pixels (letters) on the dark panel.
    const double scale = static_cast<double>(w) / window.width;  // the desktop surface is larger
    int light_rows = 0;
    for (int y = 0; y < static_cast<int>(60 * scale) && y < h; ++y) {
      bool light = false;
      for (int x = 0; x < static_cast<int>(120 * scale) && x < w; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
        light |= px[i] > 180 && px[i + 1] > 180 && px[i + 2] > 180;
      }
      light_rows += light;
    }
    EXPECT_GE(light_rows / scale, kOverlayMinLetterPx * 0.6) << "the first line's letters, in window pixels";
  }
}

}  // namespace
}  // namespace br::ui
