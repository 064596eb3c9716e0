/*
 * Runs the main menu headless and checks its buttons, the new-location badge, the prize chest's
 * wait, the car picture's frame and the layout in other view sizes. Tests set the player's
 * progress, the hooks or the display first and then open the scene, which builds the menu from
 * them. Taps and pushed reports take effect over the frames stepped afterwards, and the results
 * are read from the living objects and the shared runtime state. The fixture's clock stands still
 * unless a test moves now_days, so chest times come out exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/main_menu/car_frame.h"
#include "menus/main_menu/chest_button.h"
#include "menus/menus_fixture.h"
#include "menus/screens/ui_background.h"
#include "menus/widgets/money_counter.h"
#include "runtime/runtime_state.h"

namespace br::menus::testing {
namespace {

using MainMenuTest = MenusTest;

// Each hook is replaced by one that writes down its name, so a tap shows which screen it asked for
// without building that screen. The settings and profile entries also carry the depth they were
// given.
TEST_F(MainMenuTest, EveryButtonIsThereAndOpensItsScreen) {
  std::vector<std::string> opened;
  MenusHooks& hooks = menus_state().hooks;
  hooks.open_settings = [&](double, double, double depth) {
    opened.push_back("settings " + std::to_string(int(depth)));
  };
  hooks.open_profile = [&](double, double, double depth) { opened.push_back("profile " + std::to_string(int(depth))); };
  hooks.open_championship_menu = [&] { opened.push_back("championship"); };
  hooks.open_distance_menu = [&] { opened.push_back("distance"); };
  hooks.open_shop = [&] { opened.push_back("shop"); };
  hooks.open_chest_window = [&](double, double, double) { opened.push_back("chest"); };
  // Set a day ago, the chest is 21 hours past its three-hour wait. A locked chest would not call
  // its hook, and the last case would fail.
  runtime::runtime_state().gameProgress["chest_timer_set_in"] = kToday - 1;  // ready
  open("rm_main_menu");
  struct Case {
    const char* image;
    const char* opens;
  };
  const Case cases[] = {
      {"spr_setting_btn", "settings -150"},
      {"spr_account_btn", "profile -150"},
      {"spr_championship_btn", "championship"},
      {"spr_distance_race_btn", "distance"},
      {"spr_shop_btn", "shop"},
      {"spr_main_menu_chest_button", "chest"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.image);
    // button_with gives null unless exactly one living button has the image, so the assertion
    // below also catches a duplicate.
    ui::castomize_button* b = button_with(c.image);
    ASSERT_NE(b, nullptr);
    // Emptied before each tap, so the comparison with a one-entry list also fails when a tap opens
    // two screens or the same one twice.
    opened.clear();
    tap_on(*b);
    EXPECT_EQ(opened, std::vector<std::string>{c.opens});
  }
  EXPECT_EQ(runtime::runtime_state().shop_return_to_room, "rm_main_menu");
  EXPECT_EQ(runtime::runtime_state().now_shop_page, 0);
  // Each of the two balances has a "+" button, so button_with would return null for this image.
  EXPECT_EQ(buttons_with("spr_plus_btn").size(), 2u);
  EXPECT_EQ(count<main_menu_car_frame>(), 1);
  // The lambdas refer to the local list, and menus_state() outlives this test body, so they must
  // go before the list does.
  hooks = {};
}

// With its hook empty, the button must leave both the current scene and room_next_ alone.
TEST_F(MainMenuTest, AButtonWhoseScreenIsNotBuiltOnlyLogs) {
  menus_state().hooks.open_championship_menu = {};  // as before the race menus are installed
  open("rm_main_menu");
  ui::castomize_button* b = button_with("spr_championship_btn");
  ASSERT_NE(b, nullptr);
  const std::string scene = runtime().scene_name();
  tap_on(*b);
  EXPECT_EQ(runtime().scene_name(), scene);
  EXPECT_EQ(runtime::runtime_state().room_next_, "");
}

TEST_F(MainMenuTest, TheNewBadgeShowsOnlyWhileALocationIsNew) {
  // Only -1 means that no location is new. Track 0 is a real location, so treating the value as a
  // plain true or false would lose its badge.
  for (int track : {-1, 0, 2}) {
    SCOPED_TRACE(track);
    runtime::runtime_state().gameProgress["new_distance_race_track"] = track;
    open("rm_main_menu");
    EXPECT_EQ(count<ui::simple_decoration>(), track == -1 ? 0 : 1);
  }
}

TEST_F(MainMenuTest, TheBadgeFollowsTheDistanceButtonsCornerThroughItsPress) {
  runtime::runtime_state().gameProgress["new_distance_race_track"] = 1;
  open("rm_main_menu");
  ui::castomize_button* b = button_with("spr_distance_race_btn");
  ui::simple_decoration* badge = find<ui::simple_decoration>();
  ASSERT_TRUE(b && badge);
  press(0, b->x, b->y);
  step(4);
  // Makes sure the button is caught mid-press. At full scale the position checks below would not
  // show that the badge follows the shrinking.
  ASSERT_LT(b->draw_scale, 1);
  const gfx::ImageInfo& info = session().renderer().images().info(b->sprite_index);
  // The offset is 0.4 of the drawn size, right and up from the button's centre. An image 200 wide
  // at scale 0.9 puts the badge 72 to the right.
  EXPECT_NEAR(badge->x, b->x + 0.4 * info.width * b->draw_scale, 1e-9);
  EXPECT_NEAR(badge->y, b->y - 0.4 * info.height * b->draw_scale, 1e-9);
  EXPECT_LT(badge->image_xscale, 1);
  release(0, 0, 0);
  step();
}

// ---- the prize chest ----

TEST_F(MainMenuTest, ChestTimeLeftAndReadiness) {
  open("rm_main_menu");
  chest_button* chest = find<chest_button>();
  ASSERT_NE(chest, nullptr);
  struct Case {
    const char* when;
    double now;
    const char* shows;
    bool ready;
  };
  // The chest was set at kToday and waits three hours, an eighth of a day.
  const double open_in = kToday + 3.0 / 24;
  // 3723 s is 3600 + 120 + 3, hence "01:02:03". At exactly open_in the text is already zero but
  // the chest is still locked: it gets ready only once the clock has passed that moment.
  const Case cases[] = {
      {"3 h - 1 s before", kToday + kSecond, "02:59:59", false},
      {"1 h 2 min 3 s before", open_in - (3723 * kSecond), "01:02:03", false},
      {"exactly at open_in", open_in, "00:00:00", false},
      {"past it", open_in + kSecond, "00:00:00", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    now_days = c.now;
    // This call comes first because it does more than format text: no frame is stepped here, so it
    // is what updates is_available and removes the video button checked below.
    EXPECT_EQ(chest->get_string_time(), c.shows);
    EXPECT_EQ(chest->is_available, c.ready);
    EXPECT_EQ(count<open_now_button>(), c.ready ? 0 : 1);
  }
}

TEST_F(MainMenuTest, AChestThatGetsReadyWhileShownLosesItsVideoButtonInThatFrame) {
  open("rm_main_menu");
  ASSERT_EQ(count<open_now_button>(), 1);
  // One second past the wait, since the exact moment still counts as locked.
  now_days = kToday + 3.0 / 24 + kSecond;
  step();  // the chest's draw asks for the time
  EXPECT_EQ(count<open_now_button>(), 0);
  EXPECT_TRUE(find<chest_button>()->is_available);
}

TEST_F(MainMenuTest, AChestReadyWhenTheMenuOpensGetsNoVideoButton) {
  // The clock stays put and the start moves back 3 h 1 s, so the chest is ready from its first
  // frame.
  runtime::runtime_state().gameProgress["chest_timer_set_in"] = kToday - 3.0 / 24 - kSecond;
  open("rm_main_menu");
  EXPECT_EQ(count<open_now_button>(), 0);
  EXPECT_TRUE(find<chest_button>()->is_available);
}

TEST_F(MainMenuTest, TwoVideosStartedByTheChestOpenItAnHourSoonerAndStrayReportsMoveNothing) {
  open("rm_main_menu");
  open_now_button* video = find<open_now_button>();
  ASSERT_NE(video, nullptr);
  runtime::RuntimeState& st = runtime::runtime_state();
  // Reports of a video the chest never started (another screen's, or none at all) pay nothing.
  push_social({{"type", "reward"}, {"action", "congrat"}});
  step();
  push_social({{"type", "reward"}, {"action", "congrat"}});
  step();
  EXPECT_DOUBLE_EQ(st.gameProgress["chest_timer_set_in"].get<double>(), kToday);
  for (int n = 1; n <= 2; ++n) {
    // The tap starts a video only if one is loaded. On desktop, where none ever is, the same
    // button pays at once.
    st.reward_is_loaded = true;
    tap_on(*video);
    push_social({{"type", "reward"}, {"action", "congrat"}});
    push_social({{"type", "reward"}, {"action", "congrat"}});  // repeated: still one video
    step();
    push_social({{"type", "reward"}, {"action", "close"}, {"sta", 1}});
    step();
    // Each round moves the start back by half an hour, however many congrats came: 30 minutes
    // after the first, 60 after the second.
    EXPECT_DOUBLE_EQ(st.gameProgress["chest_timer_set_in"].get<double>(), kToday - n * 0.5 / 24) << n;
  }
  // The start is now an hour before kToday, so three hours on from it is kToday plus two.
  EXPECT_NEAR(find<chest_button>()->open_in, kToday + 2.0 / 24, 1e-9);
  push_social({{"type", "reward"}, {"action", "load"}, {"sta", 1}});  // other reports grant nothing
  push_social({{"type", "reward"}, {"action", "congrat"}});           // nor a congrat after the close
  step();
  EXPECT_DOUBLE_EQ(st.gameProgress["chest_timer_set_in"].get<double>(), kToday - 1.0 / 24);
}

// The fixture sets the chest at the current time, so the whole wait is still ahead.
TEST_F(MainMenuTest, TheLockedChestOpensNothing) {
  int opened = 0;
  menus_state().hooks.open_chest_window = [&](double, double, double) { ++opened; };
  open("rm_main_menu");
  tap_on(*find<chest_button>());
  EXPECT_EQ(opened, 0);
  menus_state().hooks = {};
}

TEST_F(MainMenuTest, TheCarPictureShowsFromTheFrameAfterItsTargetWasLost) {
  open("rm_main_menu");
  main_menu_car_frame* frame = find<main_menu_car_frame>();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(session().renderer().target_exists(frame->surface));
  session().renderer().lose_all_targets();
  step();  // rebuilt, drawn from the next frame
  // The surface is read from the frame again, as a rebuilt target may have a new id. Only its
  // existence is checked here, not its pixels.
  EXPECT_TRUE(session().renderer().target_exists(frame->surface));
}

}  // namespace
}  // namespace br::menus::testing

namespace br::menus::testing {
namespace {

TEST_F(MainMenuTest, AWiderOrTallerViewKeepsTheEdgeButtonsOnItsEdges) {
  struct Case {
    int display_w, display_h;
    double background_scale;
  };
  // A wide phone, a tablet, the widest phone (1246 x 575 view units: the background is not
  // scaled), and a view wider than the background was drawn for.
  for (const Case c : {Case{1300, 575, 1}, Case{1024, 768, 1}, Case{2340, 1080, 1}, Case{1600, 575, 1600.0 / 1440}}) {
    SCOPED_TRACE(std::to_string(c.display_w) + " x " + std::to_string(c.display_h));
    // The display size is set before the scene opens, because the menu is laid out for the view it
    // starts in.
    app::platform().display = app::platform().window = {c.display_w, c.display_h};
    open("rm_main_menu");
    const runtime::RuntimeState& view = runtime::runtime_state();
    auto* coins = engine::handle_cast<money_counter>(view.coins_field_id).get();
    ASSERT_NE(coins, nullptr);
    // view_delta_w and view_delta_h are the view's left and top edges, so the counter keeps a
    // fixed distance from that corner at every size.
    EXPECT_DOUBLE_EQ(coins->x, view.view_delta_w + 126);
    EXPECT_DOUBLE_EQ(coins->y, view.view_delta_h + 46);
    EXPECT_DOUBLE_EQ(button_with("spr_setting_btn")->x, view.view_right - 62);
    chest_button* chest = find<chest_button>();
    EXPECT_DOUBLE_EQ(chest->x, view.view_right - 118);
    EXPECT_DOUBLE_EQ(chest->y, view.view_bottom - 130);
    // Every button lies inside the view.
    runtime().for_each_of<ui::castomize_button>([&](ui::castomize_button& b) {
      // This compares the buttons' positions, not the edges of their images.
      EXPECT_GT(b.x, view.view_delta_w);
      EXPECT_LT(b.x, view.view_right);
      EXPECT_GT(b.y, view.view_delta_h);
      EXPECT_LT(b.y, view.view_bottom);
    });
    // The background is 1440 wide and stretches only beyond that: 1246 keeps scale 1, while 1600
    // gives about 1.11.
    EXPECT_DOUBLE_EQ(find<UI_background>()->image_xscale, c.background_scale);
    EXPECT_DOUBLE_EQ(find<main_menu_car_frame>()->frame_width, view.view_width);
  }
}

}  // namespace
}  // namespace br::menus::testing
