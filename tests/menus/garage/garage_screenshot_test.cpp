// The garage's carousel and upgrade cards drawn by the real GL renderer on an offscreen
// context, in English, Russian and Persian (its texts go through the text rasteriser), written
// to <build>/screenshots/ for a look: the selected car with its four cards and the free offer,
// a car locked by cup score with its league, a car locked by videos with its locks, and the
// free-upgrade dialog. Each picture is checked where it matters.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "menus/garage/garage_fixture.h"
#include "menus/menus_start.h"
#include "platform/gfx/renderer.h"
#include "runtime/locale_install.h"
#include "support/screenshot_session.h"

namespace br::menus::testing {
namespace {

constexpr int kW = 1024, kH = 575;

class GarageScreenshotTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shots_.ready()) << shots_.error();
    runtime::RuntimeState& st = runtime::runtime_state();
    st.coef_framerate = 0.5;
    st.locale = GetParam();
    st.gameProgress = {{"coins", 1234}, {"diamonds", 56}, {"locale", GetParam()}};
    runtime::install_locale();
    start_menus(shots_.runtime());
    prepare_garage(shots_.runtime());
    st.gameProgress["car_upgrade_map"]["0"]["0"] = 7;
    st.gameProgress["car_upgrade_map"]["0"]["2"] = 20;
    st.gameProgress["car_upgrade_map"]["7"]["viewed_rewards_num"] = 2;
    create_free_reward();  // drawn again: part 2 of car 0 is at the top now
    shots_.runtime().start_scene("rm_garage");
  }
  std::string name(const char* what) const { return std::string("garage_") + what + "_" + GetParam() + ".png"; }
  std::vector<std::uint8_t> pixels() {
    int w = 0, h = 0;
    auto px = shots_.session().renderer().read_pixels(w, h);
    EXPECT_EQ(w, kW);
    EXPECT_EQ(h, kH);
    return px;
  }
  // Pixels of the box around (cx, cy) for which `match` holds.
  template <class Match>
  static int count_near(const std::vector<std::uint8_t>& px, double cx, double cy, int half_w, int half_h,
                        Match match) {
    int n = 0;
    for (int y = static_cast<int>(cy) - half_h; y < cy + half_h; ++y) {
      for (int x = static_cast<int>(cx) - half_w; x < cx + half_w; ++x) {
        if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
        const std::size_t i = (static_cast<std::size_t>(y) * kW + x) * 4;
        n += match(std::array<int, 3>{px[i], px[i + 1], px[i + 2]});
      }
    }
    return n;
  }
  garage_select_cars* carousel() { return shots_.runtime().first_of<garage_select_cars>(); }

  br::test::ScreenshotSession shots_{kW, kH, "garage"};
};

bool white(const std::array<int, 3>& c) { return c[0] > 235 && c[1] > 235 && c[2] > 235; }
bool ink(const std::array<int, 3>& c) { return c[0] < 70 && c[1] < 70 && c[2] < 100; }

TEST_P(GarageScreenshotTest, TheSelectedCarWithItsFourCards) {
  ASSERT_TRUE(shots_.shoot(name("cards"), 40));
  const auto px = pixels();
  std::vector<frame_upgrade*> cards;
  shots_.runtime().for_each_of<frame_upgrade>([&](frame_upgrade& c) { cards.push_back(&c); });
  ASSERT_EQ(cards.size(), 4u);
  for (const frame_upgrade* c : cards) {
    SCOPED_TRACE(c->detail_type);
    EXPECT_GT(count_near(px, c->x, c->y - 40, 40, 8, white), 20) << "no part title";
    EXPECT_GT(count_near(px, c->x, c->y + 29, 25, 7, white), 20) << "no level";
    EXPECT_GT(count_near(px, c->x, c->y + 59, 30, 9, ink), 10) << "no price";
  }
}

TEST_P(GarageScreenshotTest, ACarLockedByCupScoreNamesItsLeague) {
  carousel()->change_car(-3);
  ASSERT_TRUE(shots_.shoot(name("locked_score"), 60));
  const auto px = pixels();
  EXPECT_GT(count_near(px, 512, 519 - 50, 180, 25, white), 200) << "no unlock text";
}

TEST_P(GarageScreenshotTest, ACarLockedByVideosShowsItsLocks) {
  carousel()->change_car(-6);
  ASSERT_TRUE(shots_.shoot(name("locked_videos"), 60));
  const auto px = pixels();
  EXPECT_GT(count_near(px, 512, 519 - 35, 160, 20, white), 150) << "no video text";
  for (const auto& offset : kLocksPos)
    EXPECT_GT(count_near(px, 512 + offset[0], 519 + offset[1], 20, 20, ink), 20) << "no lock";
}

TEST_P(GarageScreenshotTest, TheFreeUpgradeDialog) {
  ASSERT_TRUE(shots_.shoot(name("before_dialog"), 2));
  frame_upgrade* offered = nullptr;
  shots_.runtime().for_each_of<frame_upgrade>([&](frame_upgrade& c) {
    if (c.for_free) offered = &c;
  });
  ASSERT_NE(offered, nullptr);
  open_free_upgrade_dialog(*offered);
  ASSERT_TRUE(shots_.shoot(name("dialog"), 20));
  const auto px = pixels();
  const auto& st = runtime::runtime_state();
  EXPECT_GT(count_near(px, st.view_width / 2, st.view_height / 2 + 74, 40, 12, white), 30) << "no level";
}

INSTANTIATE_TEST_SUITE_P(Locales, GarageScreenshotTest, ::testing::Values("en", "ru", "fa"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace br::menus::testing
