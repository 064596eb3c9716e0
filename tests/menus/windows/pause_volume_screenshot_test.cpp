// The race's pause window with the volume window opened from it, drawn by the real GL renderer
// over a plain grey screen and written to <build>/screenshots/ for a look. The volume window is
// the smaller of the two: around it the screen shows only the dimmed grey, never the edges of
// the pause window behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "menus/menus_start.h"
#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "race/hud/pause_window.h"
#include "runtime/runtime_state.h"
#include "support/screenshot_session.h"

namespace br::menus {
namespace {

constexpr int kW = 1024, kH = 575;

// A plain grey screen, so anything drawn over it shows as a colour change.
class grey_screen : public engine::Entity {
  BR_ENTITY_TYPE(grey_screen, engine::Entity)
  void on_draw_gui() override {
    if (gfx::Renderer* r = app::platform().renderer)
      r->draw_rectangle(0, 0, kW, kH, gfx::Colour{128, 128, 128, 255}, 1);
  }
};

// Pixels in [left, right) × [top, bottom) that differ from the screen's top-left corner.
int not_like_the_corner(const std::vector<std::uint8_t>& px, int left, int top, int right, int bottom) {
  if (px.size() != static_cast<size_t>(kW) * kH * 4) return -1;
  int n = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const size_t i = (static_cast<size_t>(y) * kW + x) * 4;
      int diff = 0;
      for (int k = 0; k < 3; ++k) diff = std::max(diff, std::abs(int(px[i + k]) - int(px[k])));
      n += diff > 6;
    }
  }
  return n;
}

TEST(PauseVolumeScreenshot, TheVolumeWindowOverThePauseWindowShowsNoEdgeOfIt) {
  br::test::ScreenshotSession shots(kW, kH, "pause and volume");
  ASSERT_TRUE(shots.ready()) << shots.error();
  runtime::RuntimeState& st = runtime::runtime_state();
  st.coef_framerate = 0.5;
  st.locale = "en";
  st.gameProgress = {{"coins", 100}, {"effect_gain", 0.8}, {"music_gain", 0.5}, {"effect_on", true}};
  testing::start_menus(shots.runtime());
  engine::Runtime& rt = shots.runtime();
  rt.create<grey_screen>(0, 0, 10000);
  auto pause = rt.create<race::pause_window>(kW / 2.0, kH / 2.0, -110);
  ASSERT_TRUE(pause.get());
  shots.shoot("race_pause_before_volume.png");
  pause.get()->volume_action(pause.get()->depth - 20);
  EXPECT_TRUE(shots.shoot("race_volume_over_pause.png"));
  const std::vector<std::uint8_t> px = shots.pixels();
  // The pause window stands about 45 px further out than the volume window above and below.
  EXPECT_EQ(not_like_the_corner(px, 300, 40, 724, 80), 0) << "the pause window shows above the volume window";
  EXPECT_EQ(not_like_the_corner(px, 300, 495, 724, 535), 0) << "the pause window shows below the volume window";
  // Closed again, the pause window is back whole.
  rt.for_each_of_type(engine::TypeRegistry::global().find("volume_settings"), [](engine::Entity& e) { e.destroy(); });
  EXPECT_TRUE(shots.shoot("race_pause_after_volume.png"));
  EXPECT_GT(not_like_the_corner(shots.pixels(), 300, 40, 724, 80), 500) << "the pause window did not come back";
}

}  // namespace
}  // namespace br::menus
