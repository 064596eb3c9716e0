// The race menus, the garage (with and without its first-visit hint), the driver screen and the
// shop's frame drawn by the real GL renderer on an offscreen context, on the design view and on
// a wide phone, written to <build>/screenshots/ for a look. The garage's picture is checked
// where it matters: the workshop shows through the frame's opening, the menu background above
// it, and the hint darkens everything but the change-driver button.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "menus/menus_start.h"
#include "menus/race_menus/garage_screen.h"
#include "platform/gfx/renderer.h"
#include "runtime/runtime_state.h"
#include "runtime/start_tables.h"
#include "support/screenshot_session.h"
#include "ui/ui_elements.h"

namespace br::menus {
namespace {

struct Size {
  int width, height;
};

class RaceMenusScreenshotTest : public ::testing::TestWithParam<Size> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shots_.ready()) << shots_.error();
    runtime::RuntimeState& st = runtime::runtime_state();
    st.coef_framerate = 0.5;
    st.gameProgress = {{"coins", 12345}, {"diamonds", 67},      {"cup_score", 900},
                       {"user_skin", 4}, {"new_chars", {3, 5}}, {"show_char_change_help_circle", false},
                       {"locale", "en"}};
    runtime::build_drivers();
    testing::start_menus(shots_.runtime());
  }
  std::string name(const char* screen) const {
    return std::string(screen) + "_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) +
           ".png";
  }
  // The colour at a point of the design view's scene.
  std::array<int, 3> at(double scene_x, double scene_y) {
    int w = 0, h = 0;
    const std::vector<std::uint8_t> px = shots_.session().renderer().read_pixels(w, h);
    const runtime::RuntimeState& view = runtime::runtime_state();
    const double per_unit = w / view.view_width;
    const int x = static_cast<int>((scene_x - view.view_delta_w) * per_unit);
    const int y = static_cast<int>((scene_y - view.view_delta_h) * per_unit);
    if (x < 0 || y < 0 || x >= w || y >= h) return {-1, -1, -1};
    const size_t i = (static_cast<size_t>(y) * w + x) * 4;
    return {px[i], px[i + 1], px[i + 2]};
  }

  test::ScreenshotSession shots_{GetParam().width, GetParam().height, "race menus"};
};

int brightness(std::array<int, 3> c) { return c[0] + c[1] + c[2]; }

TEST_P(RaceMenusScreenshotTest, TheGarageShowsItsWorkshopThroughTheFrameAndTheHintDarkensTheRest) {
  shots_.runtime().start_scene("rm_garage");
  ASSERT_TRUE(shots_.shoot(name("garage"), 4));
  // The workshop's light blue wall in the opening; the menu's sky above the frame.
  const auto wall = at(160, 120);
  EXPECT_GT(wall[2], 200) << "no workshop through the opening";
  EXPECT_GT(wall[1], 170);
  const auto floor = at(512, 500);
  EXPECT_LT(brightness(floor), brightness(wall)) << "no floor under the cars";

  runtime::runtime_state().gameProgress["show_char_change_help_circle"] = true;
  shots_.runtime().start_scene("rm_garage");
  ASSERT_TRUE(shots_.shoot(name("garage_hint"), 90));
  ui::castomize_button* change = nullptr;
  const gfx::ImageId image = shots_.session().renderer().image(kChangeDriverImage);
  shots_.runtime().for_each_of<ui::castomize_button>([&](ui::castomize_button& b) {
    if (b.sprite_index == image) change = &b;
  });
  ASSERT_NE(change, nullptr);
  EXPECT_LT(brightness(at(160, 120)), brightness(wall) * 0.6) << "the hint does not darken the screen";
  EXPECT_GT(brightness(at(change->x - 30, change->y - 30)), 300) << "the change-driver button is darkened too";
}

TEST_P(RaceMenusScreenshotTest, EveryOtherScreenIsDrawn) {
  for (const char* scene : {"rm_championship_race_menu", "rm_distance_race_menu", "rm_skin_change", "rm_shop"}) {
    SCOPED_TRACE(scene);
    shots_.runtime().start_scene(scene);
    EXPECT_TRUE(shots_.shoot(name(scene + 3), 6));
  }
}

// A wide phone, and a 4:3 tablet whose view is taller than the design view.
INSTANTIATE_TEST_SUITE_P(Views, RaceMenusScreenshotTest,
                         ::testing::Values(Size{1024, 575}, Size{2340, 1080}, Size{1024, 768}), [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace br::menus
