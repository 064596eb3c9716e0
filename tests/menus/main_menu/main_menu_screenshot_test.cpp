// The main menu drawn by the real GL renderer on an offscreen context, in English and in
// Arabic (its labels go through the text rasteriser), written to <build>/screenshots/ for a
// look. Each picture is checked where it matters: the car picture shows through the frame's
// hole (the masked render target works), and the buttons' labels are drawn.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "menus/menus_start.h"
#include "platform/gfx/renderer.h"
#include "platform/input/input.h"
#include "runtime/money.h"
#include "runtime/runtime_state.h"
#include "support/screenshot_session.h"

namespace br::menus {
namespace {

constexpr int kW = 1024, kH = 575;

class MainMenuScreenshotTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shots_.ready()) << shots_.error();
    runtime::RuntimeState& st = runtime::runtime_state();
    st.coef_framerate = 0.5;
    st.locale = GetParam();
    st.gameProgress = {{"coins", 12345}, {"diamonds", 67}, {"new_distance_race_track", 2}, {"locale", GetParam()}};
    // The chest waits 1 h 23 min 20 s more.
    st.hooks.now_days = [] { return 20000.0; };
    st.gameProgress["chest_timer_set_in"] = 20000.0 - 3.0 / 24 + 5000.0 / 86400;
    testing::start_menus(shots_.runtime());
  }
  std::vector<std::uint8_t> shoot(const std::string& name) {
    shots_.runtime().start_scene("rm_main_menu");
    for (int i = 0; i < 4; ++i) shots_.frame();
    EXPECT_TRUE(shots_.write(name));
    return shots_.pixels();
  }

  br::test::ScreenshotSession shots_{kW, kH, "main menu"};
};

// Pixels inside [left, right) × [top, bottom) for which `match` holds.
template <class Match>
int count_in(const std::vector<std::uint8_t>& px, int left, int top, int right, int bottom, Match match) {
  int n = 0;
  if (px.size() != static_cast<size_t>(kW) * kH * 4) return 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const size_t i = (static_cast<size_t>(y) * kW + x) * 4;
      n += match(std::array<int, 3>{px[i], px[i + 1], px[i + 2]});
    }
  }
  return n;
}

TEST_P(MainMenuScreenshotTest, TheMainMenuWithItsCarPictureAndLabels) {
  const std::vector<std::uint8_t> px = shoot(std::string("main_menu_") + GetParam() + ".png");
  // The red car stands in the middle of the frame's hole.
  const int red = count_in(px, 300, 120, 724, 372, [](auto c) { return c[0] > 200 && c[1] < 110 && c[2] < 110; });
  EXPECT_GT(red, 3000) << "no car picture through the frame";
  // The picture's road shows only through the hole: the mask keeps it off the rest of the view.
  const auto road = [](auto c) {
    return std::abs(c[0] - 0x8A) < 16 && std::abs(c[1] - 0x6A) < 16 && std::abs(c[2] - 0x4A) < 16;
  };
  EXPECT_GT(count_in(px, 120, 300, 300, 372, road), 1000) << "no road inside the hole";
  EXPECT_EQ(count_in(px, 0, 300, 76, 372, road), 0) << "the car picture shows outside the frame's hole";
  // White label letters on the green championship and blue distance buttons.
  const int white = count_in(px, 40, 440, 600, 560, [](auto c) { return c[0] > 235 && c[1] > 235 && c[2] > 235; });
  EXPECT_GT(white, 400) << "no labels on the bottom buttons";
}

// The highest balance of either money ("9 999 999") drawn in its counter's field, clear of the
// field's "+" button.
TEST_P(MainMenuScreenshotTest, TheHighestBalancesFitTheirCountersBesideThePlusButtons) {
  runtime::runtime_state().gameProgress["coins"] = runtime::kMaxBalance;
  runtime::runtime_state().gameProgress["diamonds"] = runtime::kMaxBalance;
  const std::vector<std::uint8_t> px = shoot(std::string("main_menu_highest_balances_") + GetParam() + ".png");
  const auto white = [](auto c) { return c[0] > 235 && c[1] > 235 && c[2] > 235; };
  EXPECT_GT(count_in(px, 90, 28, 176, 62, white), 80) << "no coin balance drawn";
  EXPECT_GT(count_in(px, 300, 28, 385, 62, white), 80) << "no diamond balance drawn";
  // The strips just left of the two "+" buttons, where a longer balance would run under them.
  EXPECT_EQ(count_in(px, 176, 28, 188, 62, white), 0) << "the coin balance runs under its + button";
  EXPECT_EQ(count_in(px, 385, 28, 397, 62, white), 0) << "the diamond balance runs under its + button";
}

INSTANTIATE_TEST_SUITE_P(Locales, MainMenuScreenshotTest, ::testing::Values("en", "ar"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace br::menus
