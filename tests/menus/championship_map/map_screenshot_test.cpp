// The championship menu's map drawn by the real GL renderer on an offscreen context, on the
// design view and on a wide phone, written to <build>/screenshots/ for a look. Each picture is
// checked where it matters: the sandy road and the hills show through the frame's hole, the
// play button stands under the current tournament, in the middle when the road's ends allow.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "menus/championship_map/chempionship_level_selector.h"
#include "menus/menus_start.h"
#include "menus/menus_state.h"
#include "platform/gfx/renderer.h"
#include "runtime/runtime_state.h"
#include "support/screenshot_session.h"

namespace br::menus {
namespace {

struct Shot {
  int width, height, level;
  const char* name;
  /// The current tournament's icon can come to the middle (not held off by the road's ends).
  bool centred;
};

class ChampionshipMapScreenshotTest : public ::testing::TestWithParam<Shot> {
 protected:
  void SetUp() override {
    shots_ = std::make_unique<br::test::ScreenshotSession>(GetParam().width, GetParam().height, "championship map");
    ASSERT_TRUE(shots_->ready()) << shots_->error();
    runtime::RuntimeState& st = runtime::runtime_state();
    st.coef_framerate = 0.5;
    st.gameProgress = {{"coins", 12345},
                       {"diamonds", 67},
                       {"current_tournament_level", GetParam().level},
                       {"championship_levels_progress", {1, 2, 3, 4, 1, 2, 1, 3, 2, 1, 1, 2, 3, 1}}};
    testing::start_menus(shots_->runtime());
  }
  std::vector<std::uint8_t> shoot(const std::string& name, int& w, int& h) {
    shots_->runtime().start_scene("rm_championship_race_menu");
    shots_->shoot(name, 1);
    // Until the race menu's screen makes the map itself, the map stands alone in its scene.
    if (shots_->runtime().count_of<chempionship_level_selector>() == 0) {
      const runtime::RuntimeState& st = runtime::runtime_state();
      menus_state().hooks.create_championship_map(st.view_delta_w, st.view_delta_h);
    }
    EXPECT_TRUE(shots_->shoot(name, 20));
    std::vector<std::uint8_t> px = shots_->session().renderer().read_pixels(w, h);
    EXPECT_EQ(w, GetParam().width);
    EXPECT_EQ(h, GetParam().height);
    return px;
  }

  std::unique_ptr<br::test::ScreenshotSession> shots_;
};

// Pixels inside the given share of the screen ([left, right) × [top, bottom), 0..1) that match.
template <class Match>
int count_in(const std::vector<std::uint8_t>& px, int w, int h, double left, double top, double right, double bottom,
             Match match) {
  int n = 0;
  if (px.size() != static_cast<size_t>(w) * h * 4) return 0;
  for (int y = static_cast<int>(top * h); y < static_cast<int>(bottom * h); ++y) {
    for (int x = static_cast<int>(left * w); x < static_cast<int>(right * w); ++x) {
      const size_t i = (static_cast<size_t>(y) * w + x) * 4;
      n += match(std::array<int, 3>{px[i], px[i + 1], px[i + 2]});
    }
  }
  return n;
}

bool near(const std::array<int, 3>& c, int r, int g, int b, int tolerance = 18) {
  return std::abs(c[0] - r) < tolerance && std::abs(c[1] - g) < tolerance && std::abs(c[2] - b) < tolerance;
}

TEST_P(ChampionshipMapScreenshotTest, TheMapShowsItsRoadHillsAndCurrentTournament) {
  int w = 0, h = 0;
  const std::vector<std::uint8_t> px = shoot(std::string("championship_map_") + GetParam().name + ".png", w, h);
  const int area = w * h;
  // The sandy road and the green hills fill the lower part of the hole.
  const int road = count_in(px, w, h, 0.02, 0.3, 0.98, 0.97, [](auto c) { return near(c, 0xF5, 0xC1, 0x5C); });
  const int grass = count_in(px, w, h, 0.02, 0.3, 0.98, 0.97, [](auto c) { return near(c, 0x6C, 0xCB, 0x3C); });
  EXPECT_GT(road, area / 100) << "no road on the map";
  EXPECT_GT(grass, area / 10) << "no hills on the map";
  // Sky above them.
  const int sky = count_in(px, w, h, 0.05, 0.05, 0.95, 0.2, [](auto c) { return c[2] > 200 && c[0] < 200; });
  EXPECT_GT(sky, area / 40) << "no sky above the road";
  // The orange play button stands in the middle third when the current icon can be centred.
  const Shot& shot = GetParam();
  const double left = shot.centred ? 0.33 : 0.02, right = shot.centred ? 0.67 : 0.98;
  const int play = count_in(px, w, h, left, 0.2, right, 0.9, [](auto c) { return near(c, 0xF7, 0x93, 0x1E); });
  EXPECT_GT(play, area / 2000) << "no play button";
}

INSTANTIATE_TEST_SUITE_P(Views, ChampionshipMapScreenshotTest,
                         ::testing::Values(Shot{1024, 575, 4, "1024x575", true}, Shot{2340, 1080, 4, "2340x1080", true},
                                           Shot{2340, 1080, 14, "2340x1080_last", false},
                                           Shot{1024, 575, 0, "1024x575_new", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace br::menus
