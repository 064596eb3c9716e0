// Start-up from rm_start to rm_main_menu, by OS flavour: the frames of the controllers, of
// mediation and of the change to the main menu, and the controllers' order.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/app/platform.h"
#include "runtime/boot.h"
#include "runtime/controllers.h"
#include "runtime/runtime_state.h"
#include "runtime/startup_splash.h"
#include "runtime/tweens.h"
#include "support/headless.h"
#include "temp_roots.h"

namespace br::runtime {
namespace {

constexpr int kLogoFrames = 30;

class StartupTest : public br::test::HeadlessTest {
 protected:
  // Boots with a logo of kLogoFrames frames when `with_logo`, else with no logo file.
  void start(sdk::Os os, bool with_logo = false) {
    if (with_logo) {
      roots.write_data(std::string("skeletons/") + kStartLogo + ".json",
                       R"({"bones":[{"name":"logo"}],"clips":{"play":{"length":30,"loop":false}}})");
    }
    app::platform().os = os;
    boot(runtime(), BootOptions{.report_assets_copy = false});
  }

  struct Frames {
    std::optional<int> controllers, advertising, main_menu;
  };
  // Steps until the main menu is entered, noting after which frame each milestone appeared
  // (0: before the first frame); the main menu counts from the frame whose end enters it.
  Frames run(int max_frames, const std::function<void(int)>& each = {}) {
    Frames f;
    for (int frame = 0; frame <= max_frames; ++frame) {
      if (frame > 0) {
        if (each) each(frame);
        step();
      }
      if (!f.controllers && count<tween_manager>() > 0) f.controllers = frame;
      if (!f.advertising && count<mediation>() > 0) f.advertising = frame;
      if (runtime().scene_name() == "rm_main_menu") {
        f.main_menu = frame;
        break;
      }
    }
    return f;
  }

  br::runtime::test::TempRoots roots;
};

TEST_F(StartupTest, DesktopCreatesEverythingAtOnceAndLeavesOnTheNextFrame) {
  br::test::LogCapture log;
  start(sdk::Os::desktop);
  const Frames f = run(10);
  EXPECT_EQ(f.controllers, 0);
  EXPECT_EQ(f.advertising, 0);
  EXPECT_EQ(f.main_menu, 2);  // frame 1 asks, frame 2 passes rm_free_res
  EXPECT_TRUE(log.contains("start: create objects"));
  EXPECT_TRUE(log.contains("start: goto next time out = 10"));
  EXPECT_TRUE(log.contains("start: goto next finall"));
  EXPECT_FALSE(log.contains("start: create objects end"));
  EXPECT_FALSE(log.contains("start: anim final"));
}

TEST_F(StartupTest, FrameTableByFlavour) {
  struct Case {
    const char* name;
    sdk::Os os;
    bool marker;    // "first_start.txt" present before the asset report
    int remote_at;  // frame before which the remote configuration arrives; 0: never
    int report_at;  // frame before which "assets_copy" is sent (Android); 0: never
    int controllers, advertising, main_menu;
  };
  const int L = kLogoFrames;
  const Case cases[] = {
      {"ios", sdk::Os::ios, false, 0, 0, L, L + 10, L + 21},
      {"ios remote in early: cut to one frame", sdk::Os::ios, false, 1, 0, L, L + 10, L + 12},
      {"android later start, report during the logo", sdk::Os::android, true, 0, 5, L, L + 10, L + 21},
      {"android later start, report after the logo", sdk::Os::android, true, 0, L + 5, L + 5, L + 15, L + 26},
      {"android first start", sdk::Os::android, false, 0, 5, L, L + 180, L + 361},
      {"android first start, remote in first", sdk::Os::android, false, 1, 5, L, L + 180, L + 182},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    br::test::Headless h;
    br::runtime::test::TempRoots fresh;
    fresh.write_data(std::string("skeletons/") + kStartLogo + ".json",
                     R"({"bones":[{"name":"logo"}],"clips":{"play":{"length":30,"loop":false}}})");
    if (c.marker) fresh.write_save(kFirstStartFile, "kek");
    app::platform().os = c.os;
    boot(h.runtime(), BootOptions{.report_assets_copy = false});

    Frames f;
    for (int frame = 0; frame <= 1000 && !f.main_menu; ++frame) {
      if (frame > 0) {
        if (frame == c.remote_at) runtime_state().remote_init = true;
        if (frame == c.report_at) h.push_social({{"id", "assets_copy"}});
        h.step();
      }
      if (!f.controllers && h.count<tween_manager>() > 0) f.controllers = frame;
      if (!f.advertising && h.count<mediation>() > 0) f.advertising = frame;
      if (h.runtime().scene_name() == "rm_main_menu") f.main_menu = frame;
    }
    EXPECT_EQ(f.controllers, c.controllers);
    EXPECT_EQ(f.advertising, c.advertising);
    EXPECT_EQ(f.main_menu, c.main_menu);
    // Only Android's asset-copy report writes the first-start marker; elsewhere it stays as it was.
    EXPECT_EQ(std::filesystem::exists(fresh.save() / kFirstStartFile), c.marker || c.os == sdk::Os::android);
    if (c.os == sdk::Os::android) {
      EXPECT_EQ(storage::read_text(storage::Root::save, kFirstStartFile), std::optional<std::string>("kek"));
    }
  }
}

TEST_F(StartupTest, ControllersOnceInTheirOrderAndOneMediation) {
  roots.write_save(kFirstStartFile, "kek");
  start(sdk::Os::android);
  push_social({{"id", "assets_copy"}});
  step(15);
  push_social({{"id", "assets_copy"}});  // a late second report
  step(30);                              // past the change to the main menu and its fade
  const std::vector<std::string> expected{"app_store_controller",
                                          "remote_vars",
                                          "mtPool",
                                          "sound_manager",
                                          "surfaces_controller",
                                          "tween_manager",
                                          "debug_gesture_activator",
                                          "main_controller",
                                          "analytics",
                                          "User_Login_",
                                          "mediation"};
  // A controller may be made as a subclass that a later subsystem installs: name it by the
  // controller type it is.
  const auto controller_name = [&](const engine::Entity& e) {
    const auto& types = engine::TypeRegistry::global();
    for (engine::TypeId t : types.info(e.type())->lineage) {
      const std::string& name = types.info(t)->name;
      if (std::find(expected.begin(), expected.end(), name) != expected.end()) return name;
    }
    return e.type_name();
  };
  std::vector<std::string> persistent;
  runtime().for_each([&](engine::Entity& e) {
    if (e.persistent) persistent.push_back(controller_name(e));
  });
  EXPECT_EQ(persistent, expected);
}

TEST_F(StartupTest, MissingLogoEndsAtOnceWithOneLine) {
  br::test::LogCapture log;
  start(sdk::Os::ios);
  step();
  EXPECT_TRUE(log.contains("start: no logo animation"));
  EXPECT_TRUE(log.contains("start: anim final"));
  EXPECT_EQ(count<tween_manager>(), 1);
}

TEST_F(StartupTest, RoomSpeedLineAndFactor) {
  br::test::LogCapture log;
  set_room_speed(30);
  set_room_speed(60);
  EXPECT_TRUE(log.contains("================= room_speed changed from 30 to 60"));
  EXPECT_EQ(runtime().frame_rate(), 60);
  EXPECT_EQ(runtime_state().coef_framerate, 0.5);
}

TEST(StartupFrameRate, TheRateTheRunStartsWithHoldsPastTheMainControllerInEveryFlavour) {
  for (const double fps : {30.0, 90.0, 120.0}) {
    for (const sdk::Os os : {sdk::Os::android, sdk::Os::desktop}) {
      SCOPED_TRACE(fps);
      br::test::HeadlessOptions options;
      options.frame_rate = fps;
      br::test::Headless h(options);
      app::platform().os = os;
      boot(h.runtime());
      ASSERT_TRUE(h.step_until([&] { return h.runtime().scene_name() == "rm_main_menu"; }, 20 * 120));
      h.step(30);
      EXPECT_EQ(h.runtime().frame_rate(), fps);
      EXPECT_DOUBLE_EQ(runtime_state().coef_framerate, 30 / fps);
    }
  }
}

TEST_F(StartupTest, QuitAndBackgroundSaveOnlyALoadedProgressMap) {
  app_quit();  // before start-up loaded the map: nothing may be written over the player's file
  EXPECT_FALSE(std::filesystem::exists(roots.save() / "game.data"));
  start(sdk::Os::desktop);
  ASSERT_TRUE(runtime_state().progress_loaded);
  std::filesystem::remove(roots.save() / "game.data");
  runtime_state().gameProgress["coins"] = 77;  // coins waiting for the next save
  app_background(true);
  ASSERT_TRUE(std::filesystem::exists(roots.save() / "game.data"));
  std::filesystem::remove(roots.save() / "game.data");
  app_quit();
  EXPECT_TRUE(std::filesystem::exists(roots.save() / "game.data"));
}

TEST(StartupWindow, DesktopWindowGrowsOnlyAboveFullHdWidth) {
  for (const auto& [display_width, grows] : {std::pair{1920, false}, std::pair{1921, true}}) {
    SCOPED_TRACE(display_width);
    br::test::Headless h;
    std::optional<app::Size> resized;
    app::Platform& platform = app::platform();
    platform.os = sdk::Os::desktop;
    platform.display = {display_width, 1080};
    platform.window = {1000, 500};
    platform.set_window_size = [&](int width, int height) { resized = app::Size{width, height}; };
    boot(h.runtime());
    EXPECT_EQ(resized.has_value(), grows);
    if (resized) {
      EXPECT_EQ(resized->width, 1800);
      EXPECT_EQ(resized->height, 900);
    }
  }
}

}  // namespace
}  // namespace br::runtime
