// Pictures of the menu windows over the main menu (the prize chest with its contents and
// CLAIM, the profile, the settings, and the volume window over the settings) in English,
// Russian and Persian, drawn by the real GL renderer on an offscreen context and written to
// <build>/screenshots/ for a look; two of them also on a wide phone, where the windows stand in
// the middle of the wider view. Each checks that its window's picture stands there (hidden, it
// leaves the middle of the screen changed).
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "menus/menus_start.h"
#include "menus/menus_state.h"
#include "menus/windows/chest/chest_window.h"
#include "menus/windows/profile/profile_window.h"
#include "menus/windows/settings/settings_window.h"
#include "menus/windows/settings/volume_window.h"
#include "runtime/locale_install.h"
#include "runtime/runtime_state.h"
#include "runtime/start_tables.h"
#include "support/screenshot_session.h"

namespace br::menus {
namespace {

struct Shot {
  const char* window;
  const char* locale;
  int width = 1024, height = 575;
};

class WindowsScreenshots : public ::testing::TestWithParam<Shot> {
 protected:
  void SetUp() override {
    shots_ = std::make_unique<br::test::ScreenshotSession>(GetParam().width, GetParam().height, "menu windows");
    ASSERT_TRUE(shots_->ready()) << shots_->error();
  }
  void TearDown() override { shots_.reset(); }

  void start(const char* locale) {
    auto& st = runtime::runtime_state();
    st.coef_framerate = 0.5;
    st.locale = locale;
    st.network_exists = true;
    st.gameProgress = {{"coins", 12345},
                       {"diamonds", 67},
                       {"locale", locale},
                       {"new_distance_race_track", -1},
                       {"chest_timer_set_in", 19999.0},
                       {"user_nickname", "Sam "},
                       {"user_skin", 1},
                       {"cup_score", 900},
                       {"current_tournament_level", 4},
                       {"championship_levels_progress", {1, 2, 2, 3}},
                       {"endless_race_progress", {2500, 845, 0}},
                       {"total_distance", 18400},
                       {"championship_races_won", 1},
                       {"car_upgrade_map", {{"0", {{"is_unlocked", true}}}, {"1", {{"is_unlocked", true}}}}},
                       {"effect_gain", 0.8},
                       {"music_gain", 0},
                       {"effect_on", true},
                       {"music_on", false}};
    st.hooks.now_days = [] { return 20000.0; };
    runtime::install_locale();
    runtime::build_drivers();
    st.cars_count = 8;
    menus_state().hooks.cloud_account = [] { return CloudAccount{true, true, "29.12.2026 21:40"}; };
    testing::start_menus(shots_->runtime());
    shots_->runtime().start_scene("rm_main_menu");
    shots_->shoot("windows_warm_up.png", 2);
  }

  std::unique_ptr<br::test::ScreenshotSession> shots_;
};

TEST_P(WindowsScreenshots, WindowOverTheMainMenu) {
  const Shot shot = GetParam();
  start(shot.locale);
  const auto& st = runtime::runtime_state();
  const double cx = st.view_delta_w + st.view_width / 2, cy = st.view_delta_h + st.view_height / 2;
  std::string which = shot.window;
  if (which == "settings_offline") runtime::runtime_state().network_exists = false;
  MenusHooks& hooks = menus_state().hooks;
  int frames = 10;
  if (which == "chest") {
    hooks.open_chest_window(cx, cy, -1000);
    frames = 240;  // the opening, the fields and CLAIM's fade
  } else if (which == "profile") {
    hooks.open_profile(cx, cy, -150);
  } else {
    hooks.open_settings(cx, cy, -150);
    if (which == "volume") {
      shots_->shoot("windows_warm_up.png", 1);
      shots_->runtime().first_of<main_menu_settings>()->open_volume();
    }
  }
  const std::string size = shot.width == 1024 ? "" : "_" + std::to_string(shot.width);
  EXPECT_TRUE(shots_->shoot("window_" + which + "_" + shot.locale + size + ".png", frames));
  engine::Runtime& rt = shots_->runtime();
  engine::Entity* window = nullptr;
  if (which == "chest")
    window = rt.first_of<open_chest_window>();
  else if (which == "profile")
    window = rt.first_of<main_menu_account>();
  else if (which == "volume")
    window = rt.first_of<volume_settings>();
  else
    window = rt.first_of<main_menu_settings>();
  ASSERT_NE(window, nullptr);
  const br::test::ChangedPixels drawn = shots_->drawn_by({window});
  // A window covers a good part of the middle of the 1024 x 575 design view, however wide.
  const double scale = shot.height / 575.0;
  EXPECT_GT(drawn.count, 40000 * scale * scale) << which;
  EXPECT_NEAR(drawn.centre_x(), shot.width / 2.0, 90 * scale) << which;
  EXPECT_NEAR(drawn.centre_y(), shot.height / 2.0, 90 * scale) << which;
  menus_state().hooks.cloud_account = {};
}

const Shot kShots[] = {
    {"chest", "en"},
    {"chest", "ru"},
    {"chest", "fa"},
    {"profile", "en"},
    {"profile", "ru"},
    {"profile", "fa"},
    {"settings", "en"},
    {"settings", "ru"},
    {"settings", "fa"},
    {"volume", "en"},
    {"volume", "ru"},
    {"volume", "fa"},
    {"profile", "fa", 2340, 1080},
    {"volume", "en", 2340, 1080},
    {"settings_offline", "en"},
};

INSTANTIATE_TEST_SUITE_P(Windows, WindowsScreenshots, ::testing::ValuesIn(kShots), [](const auto& info) {
  return std::string(info.param.window) + "_" + info.param.locale + "_" + std::to_string(info.param.width);
});

}  // namespace
}  // namespace br::menus
