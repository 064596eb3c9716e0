// The language screen drawn by the real GL renderer on an offscreen context, on the design
// view and on a wide phone, written to <build>/screenshots/ for a look. Each picture is
// checked where it matters: every cell shows its button with a label on it, and only the
// language in use is marked.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "menus/menus_start.h"
#include "platform/gfx/renderer.h"
#include "platform/input/input.h"
#include "runtime/runtime_state.h"
#include "runtime/view.h"
#include "support/screenshot_session.h"
#include "ui/ui_elements.h"

namespace br::menus {
namespace {

struct Shot {
  const char* locale;
  int width, height;
};

class LanguageGridScreenshotTest : public ::testing::TestWithParam<Shot> {
 protected:
  void SetUp() override {
    const Shot shot = GetParam();
    ASSERT_TRUE(shots_.ready()) << shots_.error();
    runtime::RuntimeState& st = runtime::runtime_state();
    st.locale = shot.locale;
    st.gameProgress = {{"locale", shot.locale}};
    testing::start_menus(shots_.runtime());
  }

  br::test::ScreenshotSession shots_{GetParam().width, GetParam().height, "language grid"};
};

TEST_P(LanguageGridScreenshotTest, EveryCellShowsItsLabelAndOnlyTheLanguageInUseIsGreen) {
  const Shot shot = GetParam();
  shots_.runtime().start_scene("rm_select_language");
  for (int i = 0; i < 4; ++i) shots_.frame();
  const std::string name = std::string("language_grid_") + shot.locale + "_" + std::to_string(shot.width) + "x" +
                           std::to_string(shot.height);
  EXPECT_TRUE(shots_.write(name + ".png"));
  const std::vector<std::uint8_t> px = shots_.pixels();
  ASSERT_EQ(px.size(), static_cast<std::size_t>(shot.width) * shot.height * 4);

  // Scene point to screen pixel: the view (fitted round the scene) fills the screen.
  const runtime::RuntimeState& view = runtime::runtime_state();
  const double per_unit = shot.width / view.view_width;
  int marked = 0;
  std::vector<ui::castomize_button*> buttons;
  const gfx::ImageId image = shots_.renderer().image("spr_button_select_language");
  shots_.runtime().for_each_of<ui::castomize_button>([&](ui::castomize_button& b) {
    if (b.sprite_index == image) buttons.push_back(&b);
  });
  ASSERT_EQ(buttons.size(), 12u);
  for (const ui::castomize_button* b : buttons) {
    const int cx = static_cast<int>((b->x - view.view_delta_w) * per_unit);
    const int cy = static_cast<int>((b->y - view.view_delta_h) * per_unit);
    const int half_w = static_cast<int>(90 * per_unit), half_h = static_cast<int>(20 * per_unit);
    int white = 0, green = 0;
    for (int y = cy - half_h; y < cy + half_h; ++y) {
      for (int x = cx - half_w; x < cx + half_w; ++x) {
        if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
        const std::size_t i = (static_cast<std::size_t>(y) * shot.width + x) * 4;
        white += px[i] > 235 && px[i + 1] > 235 && px[i + 2] > 235;
        green += px[i] < 120 && px[i + 1] > 160 && px[i + 2] < 100;
      }
    }
    EXPECT_GT(white, 100) << "no label on the button at " << b->x << ", " << b->y;
    marked += green > half_w * half_h;
  }
  EXPECT_EQ(marked, 1) << "the language in use is not the one marked cell";
}

INSTANTIATE_TEST_SUITE_P(Views, LanguageGridScreenshotTest,
                         ::testing::Values(Shot{"en", 1024, 575}, Shot{"ar", 1024, 575}, Shot{"fa", 2340, 1080}),
                         [](const auto& info) {
                           return std::string(info.param.locale) + "_" + std::to_string(info.param.width);
                         });

}  // namespace
}  // namespace br::menus
