// The driver screen (BACK and APPLY with and without the garage's hint, the preview's clips)
// and the shop's way back to the scene it was opened from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/race_menus/driver_screen.h"
#include "menus/race_menus/garage_screen.h"
#include "menus/race_menus/race_menus_fixture.h"
#include "menus/race_menus/shop_screen.h"
#include "platform/storage/protected_file.h"
#include "runtime/progress_map.h"
#include "runtime/start_tables.h"
#include "ui/help_circle.h"

namespace br::menus::testing {
namespace {

// Opens scenes by name, taps buttons or presses back, then checks the scene reached and the
// progress left behind. On the driver screen the candidate waits in temp_selected_skin, which the
// preview follows, and becomes the saved user_skin through APPLY. The hint flag is written before
// the screen opens, since it decides which buttons stand there. The shop tests follow the scene
// that back returns to.
class DriverScreen : public RaceMenusTest {
 protected:
  void open_driver_screen(bool hint) {
    runtime::runtime_state().gameProgress["show_char_change_help_circle"] = hint;
    open("rm_skin_change");
  }
  // Loads the save from storage at each call, so a check on it proves the value was written and
  // not just changed in memory.
  nlohmann::json saved() { return *br::storage::load_protected("game.data").map; }
};

TEST_F(DriverScreen, WhileTheHintIsDueItHasNoBackAndApplyStandsInTheMiddle) {
  open_driver_screen(true);
  EXPECT_EQ(made_->controllers, std::vector<std::string>{"grid 120 160"});
  EXPECT_EQ(button_with(kBackGarageImage), nullptr);
  ui::castomize_button* apply = button_with(kStartGarageImage);
  ASSERT_NE(apply, nullptr);
  EXPECT_DOUBLE_EQ(apply->x, 512);
  back();
  EXPECT_FALSE(reaches("rm_garage"));  // no back-key action: only APPLY leaves
}

TEST_F(DriverScreen, ApplyingTheSameDriverStillEndsTheHintAndTheNextGarageHasNone) {
  open_driver_screen(true);
  // Nothing was picked in the grid, so the candidate is still the stored driver 2 and APPLY
  // changes no driver.
  EXPECT_EQ(menus_state().temp_selected_skin, 2);
  tap_on(*button_with(kStartGarageImage));
  ASSERT_TRUE(reaches("rm_garage"));
  EXPECT_EQ(saved()["show_char_change_help_circle"], false);
  EXPECT_EQ(saved()["user_skin"], 2);
  // The garage shows its hint a frame after the screen, so counting circles straight away would
  // pass even with the hint still due.
  step(3);
  EXPECT_EQ(count<ui::help_circle>(), 0);
  runtime().for_each_of<ui::mtObj>([](ui::mtObj& e) { EXPECT_TRUE(e.mt_enable); });
}

TEST_F(DriverScreen, ApplyStoresTheCandidateAndBackDropsIt) {
  open_driver_screen(false);
  ui::castomize_button* back_button = button_with(kBackGarageImage);
  ui::castomize_button* apply = button_with(kStartGarageImage);
  ASSERT_NE(back_button, nullptr);
  ASSERT_NE(apply, nullptr);
  EXPECT_LT(back_button->x, 512);
  EXPECT_GT(apply->x, 512);

  menus_state().temp_selected_skin = 5;  // the grid's choice
  tap_on(*back_button);
  ASSERT_TRUE(reaches("rm_garage"));
  EXPECT_EQ(runtime::progress_number("user_skin"), 2);

  open_driver_screen(false);
  menus_state().temp_selected_skin = 5;
  tap_on(*button_with(kStartGarageImage));
  ASSERT_TRUE(reaches("rm_garage"));
  EXPECT_EQ(saved()["user_skin"], 5);
}

TEST_F(DriverScreen, ThePreviewShowsTheCandidateLoopingFirstIdleAndThirdPlace) {
  runtime::build_drivers();
  open_driver_screen(false);
  driver_preview_figure* figure = find<driver_preview_figure>();
  ASSERT_NE(figure, nullptr);
  const auto& names = runtime::runtime_state().drivers_profile_arr;
  EXPECT_EQ(figure->shown, names[2]);
  menus_state().temp_selected_skin = 4;
  step();
  EXPECT_EQ(figure->shown, names[4]);
  ASSERT_NE(figure->figure.skeleton(), nullptr);
  std::vector<std::string> clips{std::string(figure->figure.clip_name())};
  for (int frame = 0; frame < 60 * 60 && clips.size() < 4; ++frame) {
    step(1, false);
    // A name is stored just when it changes, so a clip lasting many frames counts once. The fourth
    // entry shows the cycle wrapping round, and the 3600-frame limit turns a stuck clip into a
    // failed comparison instead of an endless loop.
    if (figure->figure.clip_name() != clips.back()) clips.emplace_back(figure->figure.clip_name());
  }
  EXPECT_EQ(clips, (std::vector<std::string>{"first_place", "idle", "third_place", "first_place"}));
}

class ShopScreen : public RaceMenusTest {};

TEST_F(ShopScreen, ReturnsToTheGarageItWasOpenedFromAndLaterToTheMainMenu) {
  runtime::RuntimeState& st = runtime::runtime_state();
  open("rm_garage");
  const auto plus = buttons_with("spr_plus_btn");
  ASSERT_FALSE(plus.empty());
  tap_on(*plus.front());
  ASSERT_TRUE(reaches("rm_shop"));
  EXPECT_EQ(made_->controllers.back(), "shop 32 25");
  // The shop has no "+" of its own, so it cannot be opened from itself and lose its way back.
  EXPECT_TRUE(buttons_with("spr_plus_btn").empty());
  st.now_shop_page = 3;
  back();
  ASSERT_TRUE(reaches("rm_garage"));
  EXPECT_EQ(st.now_shop_page, 0);

  // A later visit that set no way back returns to the main menu.
  open("rm_shop");
  // The garage was the way back last time; reaching the main menu shows that the first return used
  // it up.
  back();
  EXPECT_TRUE(reaches("rm_main_menu"));
}

TEST_F(ShopScreen, AWayBackToNoMenuSceneGoesToTheMainMenu) {
  for (const char* asked : {"rm_garage", "rm_main_menu", "rm_distance_race_menu"})
    EXPECT_EQ(shop_return_scene(asked), asked);
  for (const char* asked : {"", "terrain_room", "rm_free_res", "rm_shop", "nowhere"})
    EXPECT_EQ(shop_return_scene(asked), "rm_main_menu") << asked;
}

}  // namespace
}  // namespace br::menus::testing
