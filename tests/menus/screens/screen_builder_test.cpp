/*
 * Checks which custom event a scene runs, how far its background is stretched, and how the back
 * key leads from the main menu to an exit prompt and then out of the game. The two pure functions
 * are checked from tables without a fixture. The other tests open scenes through the menu fixture,
 * put their own handlers into the shared menus_state() hooks where needed, and count the entities
 * that result. A back key press is followed by stepped frames before its effect is looked at.
 */
#include <gtest/gtest.h>

#include <optional>

#include "menus/menus_fixture.h"
#include "menus/screens/screen_builder.h"
#include "menus/screens/ui_background.h"
#include "menus/windows/chest/chest_window.h"
#include "menus/windows/profile/profile_window.h"
#include "menus/windows/settings/settings_window.h"
#include "runtime/exit_prompt.h"

namespace br::menus::testing {

namespace {

using ScreenBuilderTest = MenusTest;

TEST(ScreenDispatch, EachSceneGetsItsCustomEventAndOthersNone) {
  struct Case {
    const char* scene;
    // Event 0 is a real event, the main menu's, so a scene without one has to give nullopt and not
    // zero.
    std::optional<int> event;
  };
  const Case cases[] = {
      {"rm_main_menu", 0},
      {"rm_championship_race_menu", 1},
      {"rm_distance_race_menu", 2},
      {"rm_skin_change", 4},
      {"rm_garage", 5},
      {"terrain_room", 6},
      {"rm_select_language", 7},
      {"rm_shop", 8},
      {"rm_start", std::nullopt},
      {"rm_free_res", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(screen_event_of(c.scene), c.event) << c.scene;
}

TEST_F(ScreenBuilderTest, MenuScenesGetTheirBackgroundAndRunTheirScreenEvent) {
  std::vector<int> ran;
  // The number is copied into each handler because the loop variable is gone by the time a scene
  // runs it.
  for (int n : {1, 2, 4, 5, 7, 8})
    menus_state().hooks.screen_events[n] = [&ran, n](race_menu_button_factory&) { ran.push_back(n); };
  for (const char* scene : {"rm_championship_race_menu", "rm_distance_race_menu", "rm_skin_change", "rm_garage",
                            "rm_select_language", "rm_shop"}) {
    SCOPED_TRACE(scene);
    ran.clear();
    open(scene);
    // The braces build a list of one element, so a second run or another scene's event fails here
    // too.
    EXPECT_EQ(ran, std::vector<int>{*screen_event_of(scene)});
    EXPECT_EQ(count<UI_background>(), 1);
    EXPECT_EQ(count<race_menu_button_factory>(), 1);
  }
  // The handlers refer to the local list and must be gone before it is.
  menus_state().hooks.screen_events.clear();
}

TEST_F(ScreenBuilderTest, TheMainMenuAsksForACloudSaveBeforeItIsBuilt) {
  int saves = 0;
  // Stays -1 if the hook never runs, which tells that case apart from a save asked for with no
  // buttons yet.
  int buttons_then = -1;
  menus_state().hooks.cloud_save_data = [&] {
    ++saves;
    buttons_then = count<ui::castomize_button>();
  };
  open("rm_main_menu");
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(buttons_then, 0);
  EXPECT_GT(count<ui::castomize_button>(), 0);
  menus_state().hooks.cloud_save_data = {};
}

TEST(BackgroundScale, PlainUpTo1440By800AndCoveringBeyond) {
  struct Case {
    double view_w, view_h, scale;
  };
  // The cases fit the larger of width / 1440 and height / 800, but at least 1: 2340 x 1080 gives
  // 1.625 and 1.35, so 1.625 is used and the picture covers both sides.
  const Case cases[] = {
      {1024, 575, 1},
      {1440, 800, 1},
      {1441, 575, 1441.0 / 1440},
      {1024, 801, 801.0 / 800},
      {2340, 1080, 2340.0 / 1440},  // the widest phone: the width decides
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(background_scale(c.view_w, c.view_h, 1440, 800), c.scale) << c.view_w << " x " << c.view_h;
}

TEST_F(ScreenBuilderTest, BackKeyOpensTheExitPromptOnlyWithNoWindowOpen) {
  open("rm_main_menu");
  struct Case {
    const char* window;
    engine::Handle<engine::Entity> (*make)(engine::Runtime&);
  };
  const Case cases[] = {
      {"settings",
       [](engine::Runtime& rt) { return engine::Handle<engine::Entity>(rt.create<main_menu_settings>(0, 0, -150)); }},
      {"profile",
       [](engine::Runtime& rt) { return engine::Handle<engine::Entity>(rt.create<main_menu_account>(0, 0, -150)); }},
      {"chest",
       [](engine::Runtime& rt) { return engine::Handle<engine::Entity>(rt.create<open_chest_window>(0, 0, -1000)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    engine::Handle<engine::Entity> window = c.make(runtime());
    back();
    step(2);
    EXPECT_EQ(count<runtime::exit_prompt>(), 0);
    if (engine::Entity* open = window.get()) open->destroy();  // the settings and profile close on it themselves
    // No window may be left over, or the presses after the loop would open no prompt.
    step();
  }
  back();
  step(2);
  ASSERT_EQ(count<runtime::exit_prompt>(), 1);
  EXPECT_EQ(quits, 0);
  back();  // within the prompt's 2 seconds
  step(2);
  EXPECT_EQ(quits, 1);
}

TEST_F(ScreenBuilderTest, BackKeyOutsideTheMainMenuOpensNoPrompt) {
  open("rm_garage");
  back();
  step(2);
  EXPECT_EQ(count<runtime::exit_prompt>(), 0);
}

TEST_F(ScreenBuilderTest, BackKeyWhileTouchIsOffStillLeavesTheGame) {
  open("rm_main_menu");
  back();
  step(2);
  ASSERT_EQ(count<runtime::exit_prompt>(), 1);
  runtime::set_touch_enabled(false);  // as during a scene change or a video's start
  back();
  step(2);
  EXPECT_EQ(quits, 1);
  // The touch switch is global, so it is put back for the tests that follow. The ASSERT stands
  // before the switch-off, so its early return cannot leave touch off.
  runtime::set_touch_enabled(true);
}

}  // namespace
}  // namespace br::menus::testing
