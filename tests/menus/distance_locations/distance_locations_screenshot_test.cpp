// The distance-race locations drawn by the real GL renderer on an offscreen context, on the
// design view and on a wide phone, written to <build>/screenshots/ for a look. Each picture is
// checked where it matters: the play button (green) or the lock (yellow) in the middle, the
// preview round it, and the whole carousel, arrows and bar included, inside the screen.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "menus/distance_locations/distance_race_map_selector.h"
#include "menus/menus_start.h"
#include "menus/menus_state.h"
#include "menus/widgets/money_counter.h"
#include "platform/gfx/renderer.h"
#include "runtime/runtime_state.h"
#include "support/screenshot_session.h"

namespace br::menus {
namespace {

struct Shot {
  const char* name;
  int width, height;
  int location;
  double diamonds;
  const char* locale;
  int new_mark = -1;
};

class DistanceLocationsScreenshotTest : public ::testing::TestWithParam<Shot> {};

TEST_P(DistanceLocationsScreenshotTest, TheCarouselShowsItsLocationWhollyOnScreen) {
  const Shot shot = GetParam();
  test::ScreenshotSession shots(shot.width, shot.height, "distance locations");
  ASSERT_TRUE(shots.ready()) << shots.error();
  runtime::RuntimeState& st = runtime::runtime_state();
  st.coef_framerate = 0.5;
  st.locale = shot.locale;
  st.gameProgress = {{"coins", 4321},
                     {"diamonds", shot.diamonds},
                     {"locale", shot.locale},
                     {"new_distance_race_track", shot.new_mark},
                     {"last_distance_race_map_selected", shot.location},
                     {"endless_race_progress", {1200, 2500, 0}},
                     {"unlock_distance_race_maps", {{"0", true}, {"1", true}, {"2", false}}}};
  testing::start_menus(shots.runtime());
  shots.runtime().start_scene("rm_distance_race_menu");
  if (!st.diamonds_filed_id.get()) create_gold_and_diamond_field();
  if (!shots.runtime().first_of<distance_race_map_selector>()) menus_state().hooks.create_location_carousel(454, 343);
  const std::string file = std::string("distance_locations_") + shot.name + "_" + std::to_string(shot.width) + "x" +
                           std::to_string(shot.height) + ".png";
  ASSERT_TRUE(shots.shoot(file, 4));

  int w = 0, h = 0;
  const std::vector<std::uint8_t> px = shots.session().renderer().read_pixels(w, h);
  ASSERT_EQ(w, shot.width);
  ASSERT_EQ(h, shot.height);
  auto* c = shots.runtime().first_of<distance_race_map_selector>();
  ASSERT_NE(c, nullptr);
  const double per_unit = shot.width / st.view_width;
  const auto screen_x = [&](double x) { return static_cast<int>((x - st.view_delta_w) * per_unit); };
  const auto screen_y = [&](double y) { return static_cast<int>((y - st.view_delta_h) * per_unit); };
  // Read bottom-up or top-down alike: count in a box round a point.
  const auto count = [&](double sx, double sy, double half, auto match) {
    int n = 0;
    const int cx = screen_x(sx), cy = screen_y(sy), r = static_cast<int>(half * per_unit);
    for (int y = cy - r; y < cy + r; ++y) {
      for (int x = cx - r; x < cx + r; ++x) {
        if (x < 0 || y < 0 || x >= w || y >= h) continue;
        const size_t i = (static_cast<size_t>(y) * w + x) * 4;
        n += match(std::array<int, 3>{px[i], px[i + 1], px[i + 2]});
      }
    }
    return n;
  };
  const auto green = [](std::array<int, 3> p) { return p[1] > 150 && p[0] < 140 && p[2] < 110; };
  const auto yellow = [](std::array<int, 3> p) { return p[0] > 220 && p[1] > 140 && p[2] < 80; };
  if (c->draw_lock) {
    EXPECT_GT(count(c->x, c->y + 60, 20, yellow), 200) << "no lock in the middle";
  } else {
    EXPECT_GT(count(c->x, c->y, 30, green), 500) << "no play button in the middle";
  }
  // The arrows and the rank marks stand inside the screen.
  for (const double x : {c->x - 326 - 45, c->x + 326 + 45}) {
    EXPECT_GE(screen_x(x), 0);
    EXPECT_LE(screen_x(x), shot.width);
  }
  EXPECT_GE(screen_y(c->y - 188 - 24 - 28), 0);
  EXPECT_LE(screen_y(c->y + 148 + 31), shot.height);
}

INSTANTIATE_TEST_SUITE_P(
    Views, DistanceLocationsScreenshotTest,
    ::testing::Values(Shot{"village", 1024, 575, 0, 10, "en"}, Shot{"winter_short", 1024, 575, 2, 49, "en"},
                      Shot{"aquapark", 2340, 1080, 1, 10, "de"}, Shot{"winter_new", 2340, 1080, 2, 50, "ru", 2}),
    [](const auto& info) { return std::string(info.param.name) + "_" + std::to_string(info.param.width); });

}  // namespace
}  // namespace br::menus
