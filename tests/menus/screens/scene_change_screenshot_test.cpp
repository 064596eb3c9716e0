// A scene change between two menus drawn by the real GL renderer: every frame from the call to
// the end of the cross-fade is measured, and the frame halfway through is written to
// <build>/screenshots/ for a look. The passage through the empty in-between scene shows the
// frame left, so no frame of the change is much darker than the screens on either side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "menus/menus_start.h"
#include "runtime/runtime_state.h"
#include "runtime/scene_change.h"
#include "support/screenshot_session.h"

namespace br::menus {
namespace {

// Mean brightness of a frame, 0 (black) to 1 (white).
double mean_brightness(const std::vector<std::uint8_t>& px) {
  if (px.empty()) return 0;
  double sum = 0;
  for (size_t i = 0; i + 3 < px.size(); i += 4) sum += px[i] + px[i + 1] + px[i + 2];
  return sum / (3.0 * 255.0 * static_cast<double>(px.size() / 4));
}

// Allowed dip below the darker of the two screens: the cross-fade of two pictures is never
// darker than the darker one by more than rounding and the screens' own animation.
constexpr double kBrightnessSlack = 0.05;

struct Size {
  int width, height;
};

class SceneChangeScreenshot : public ::testing::TestWithParam<Size> {
 protected:
  br::test::ScreenshotSession shots_{GetParam().width, GetParam().height, "scene change"};
};

TEST_P(SceneChangeScreenshot, AMenuChangeCrossFadesWithoutADipToBlack) {
  ASSERT_TRUE(shots_.ready()) << shots_.error();
  const std::string size = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
  runtime::RuntimeState& st = runtime::runtime_state();
  st.coef_framerate = 0.5;
  st.locale = "en";
  st.gameProgress = {{"coins", 100}, {"locale", "en"}};
  testing::start_menus(shots_.runtime());
  shots_.runtime().start_scene("rm_main_menu");
  for (int i = 0; i < 6; ++i) shots_.frame();
  const double before = mean_brightness(shots_.pixels());

  runtime::room_goto_ext("rm_championship_race_menu");
  std::vector<double> during;
  for (int i = 0; i < 30 && (during.size() < 3 || shots_.runtime().count_of<runtime::swap_room>() > 0); ++i) {
    shots_.frame();
    during.push_back(mean_brightness(shots_.pixels()));
    const char* still = during.size() == 2 ? "in_between" : during.size() == 7 ? "halfway" : nullptr;
    if (still) {
      EXPECT_TRUE(shots_.write(std::string("scene_change_") + still + "_" + size + ".png"));
    }
  }
  for (int i = 0; i < 4; ++i) shots_.frame();
  const double after = mean_brightness(shots_.pixels());
  EXPECT_TRUE(shots_.write("scene_change_after_" + size + ".png"));

  ASSERT_GE(during.size(), 10u) << "the change ended without its cross-fade";
  const double darkest = *std::min_element(during.begin(), during.end());
  std::string trace;
  for (double b : during) trace += std::to_string(b).substr(0, 4) + " ";
  EXPECT_GT(darkest, std::min(before, after) - kBrightnessSlack)
      << "before " << before << ", during " << trace << ", after " << after;
}

INSTANTIATE_TEST_SUITE_P(Views, SceneChangeScreenshot, ::testing::Values(Size{1024, 575}, Size{2340, 1080}),
                         [](const auto& info) { return std::to_string(info.param.width); });

}  // namespace
}  // namespace br::menus
