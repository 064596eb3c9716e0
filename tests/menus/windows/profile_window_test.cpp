// The profile window over the main menu: the nickname typed into the platform's text prompt
// (cleaned, kept only when it is this window's answer), the award tiles read from the
// progress, the statistics list a finger drags, and the close button and back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "locale/get_text.h"
#include "menus/menus_fixture.h"
#include "menus/windows/profile/profile_window.h"
#include "platform/sdk/services.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"

namespace br::menus::testing {
namespace {

class ProfileWindowTest : public MenusTest {
 protected:
  ProfileWindowTest() {
    auto& p = runtime::runtime_state().gameProgress;
    p["user_nickname"] = "user_42";
    p["user_skin"] = 2;
  }
  main_menu_account* open_profile() {
    open("rm_main_menu");
    ui::castomize_button* b = button_with("spr_account_btn");
    if (!b) return nullptr;
    tap_on(*b);
    return find<main_menu_account>();
  }
  sdk::StandInPrompts& prompts() { return session().stand_ins().prompts; }
  std::string nickname() { return runtime::progress_text("user_nickname"); }
  // Matches the whole text of a drawer, so "2/15" is not found inside "12/15". It looks at every
  // text drawer alive, the menu's as well as the window's.
  bool shows(const std::string& text) {
    for (auto* t : find_all<ui::text_drawer>())
      if (t->static_text == text) return true;
    return false;
  }
  // Counts only decorations with the tile picture, in the order find_all gives them. The result is
  // null when there are too few, so a non-null tile(2) also proves that tile(0) and tile(1) exist.
  ui::castomize_decoration* tile(int i) {
    std::vector<ui::castomize_decoration*> tiles;
    const gfx::ImageId id = session().renderer().image("spr_profile_tile");
    for (auto* d : find_all<ui::castomize_decoration>())
      if (d->sprite_index == id) tiles.push_back(d);
    return i < static_cast<int>(tiles.size()) ? tiles[static_cast<std::size_t>(i)] : nullptr;
  }
  void type_nickname(bool entered, const std::string& text) {
    // The answer is queued before the tap, since the tap is what opens the prompt that takes it.
    prompts().answer_next({entered, text});
    ui::castomize_button* field = button_with("spr_profile_name_field");
    ASSERT_NE(field, nullptr);
    tap_on(*field);
    step(2);
  }
};

TEST_F(ProfileWindowTest, TheNicknamePromptShowsTheNameAndKeepsTheCleanedAnswer) {
  ASSERT_NE(open_profile(), nullptr);
  type_nickname(true, "  Bob\n");
  ASSERT_EQ(prompts().asked().size(), 1u);
  EXPECT_EQ(prompts().asked()[0].caption, locale::get_text("enterNickname"));
  EXPECT_EQ(prompts().asked()[0].default_text, "user_42");
  // The two leading blanks and the newline go and one blank is added at the end, so the kept name
  // has four characters.
  EXPECT_EQ(nickname(), "Bob ");
  EXPECT_TRUE(shows("Bob "));
  // The typed name must not leak into analytics. An event without a parameter counts as empty text
  // and passes.
  for (const auto& e : session().stand_ins().analytics.events())
    EXPECT_EQ(e.parameter.value_or("").find("Bob"), std::string::npos) << e.name;
}

TEST_F(ProfileWindowTest, ABlankCancelledOrInvalidAnswerChangesNothing) {
  ASSERT_NE(open_profile(), nullptr);
  type_nickname(true, "    ");
  EXPECT_EQ(nickname(), "user_42");
  // Here the text itself would be a good name; only the cancelled flag keeps it out.
  type_nickname(false, "Carla");
  EXPECT_EQ(nickname(), "user_42");
  // The byte FF never occurs in UTF-8, so the whole answer is refused rather than stored without
  // that byte.
  type_nickname(true, "Ca\xFFrla");
  EXPECT_EQ(nickname(), "user_42");
}

TEST_F(ProfileWindowTest, AnAnswerToAnotherPromptOrAfterTheWindowClosedIsIgnored) {
  ASSERT_NE(open_profile(), nullptr);
  // Shaped like a successful answer, but its id belongs to no prompt of this window, which has not
  // asked anything yet.
  push_dialog({{"id", 999}, {"status", 1}, {"result", "Mallory"}});
  step(2);
  EXPECT_EQ(nickname(), "user_42");

  prompts().delay_frames = 20;
  prompts().answer_next({true, "Late"});
  tap_on(*button_with("spr_profile_name_field"));
  back();  // closes the window before the answer comes
  step(3);
  EXPECT_EQ(find<main_menu_account>(), nullptr);
  // Runs past the 20 frames of delay, so the late answer has had time to arrive before the name is
  // checked.
  step(30);
  EXPECT_EQ(nickname(), "user_42");
}

TEST_F(ProfileWindowTest, TheTilesReadThePlacesTheCupScoreAndTheBestDistance) {
  auto& p = runtime::runtime_state().gameProgress;
  p["current_tournament_level"] = 2;
  // Two tournaments are finished, so only 2 and 3 count: their mean 2.5 rounds half to even, to 2,
  // which is silver. The third entry, 1, is left out.
  p["championship_levels_progress"] = {2, 3, 1};
  p["cup_score"] = 240;
  // The best of the three distances is exactly 1000, the first value that earns the "newbie"
  // title.
  p["endless_race_progress"] = {999, 1000, 0};
  ASSERT_NE(open_profile(), nullptr);
  ASSERT_NE(tile(2), nullptr);
  EXPECT_EQ(tile(0)->image_index, 1);
  EXPECT_TRUE(shows(locale::get_text("silver_CAPS")));
  EXPECT_TRUE(shows("240"));
  EXPECT_EQ(tile(2)->image_index, 1);
  EXPECT_TRUE(shows(locale::get_text("newbie")));
  EXPECT_TRUE(shows("2/15"));
}

TEST_F(ProfileWindowTest, BeforeTheFirstTournamentThePlaceAndTitleTilesAreEmpty) {
  auto& p = runtime::runtime_state().gameProgress;
  p["championship_levels_progress"] = {1, 1};  // an earlier pass of the ladder
  // One metre short of the first title, so the title tile stays at frame 0.
  p["endless_race_progress"] = {999, 0, 0};
  ASSERT_NE(open_profile(), nullptr);
  ASSERT_NE(tile(2), nullptr);
  EXPECT_EQ(tile(0)->image_index, 0);
  EXPECT_EQ(tile(1)->image_index, 1);
  EXPECT_EQ(tile(2)->image_index, 0);
  // Counting the two stored first places would show gold here.
  EXPECT_FALSE(shows(locale::get_text("gold_CAPS")));
  EXPECT_TRUE(shows("0/15"));
}

TEST_F(ProfileWindowTest, TheStatisticsFollowTheFingerUntilTheLowestFieldReachesTheBandsEdge) {
  main_menu_account* w = open_profile();
  ASSERT_NE(w, nullptr);
  // Without room to scroll, the drag checks below would prove nothing.
  ASSERT_GT(w->shift_draw_statistic_max, 0);
  const double fx = w->x, fy = w->y + 150;
  press(0, fx, fy);
  step();
  move(0, fx, fy - 10);
  step();
  EXPECT_DOUBLE_EQ(w->shift_draw_statistic, -10);
  move(0, fx, fy - 400);
  step();
  // The finger went 400 up, but the shift stops at its limit; upward shifts are negative.
  EXPECT_DOUBLE_EQ(w->shift_draw_statistic, -w->shift_draw_statistic_max);
  release(0, fx, fy - 400);
  step();
  EXPECT_FALSE(w->now_pressed);
  // A press above the band does not drag.
  press(0, fx, w->y + 20);
  step();
  move(0, fx, w->y + 120);
  step();
  // Had the press grabbed the list, moving 100 down would have raised the shift from its lowest
  // value.
  EXPECT_DOUBLE_EQ(w->shift_draw_statistic, -w->shift_draw_statistic_max);
  release(0, fx, w->y + 120);
  step();
}

TEST_F(ProfileWindowTest, TheCloseButtonAndTheBackKeyCloseIt) {
  ASSERT_NE(open_profile(), nullptr);
  tap_on(*button_with("spr_close_btn"));
  EXPECT_EQ(find<main_menu_account>(), nullptr);
  EXPECT_FALSE(ui::modal_window_open());
  ASSERT_NE(open_profile(), nullptr);
  back();
  step(3);
  EXPECT_EQ(find<main_menu_account>(), nullptr);
  EXPECT_TRUE(find_named("exit_prompt").empty());  // the same press never reaches the menu
}

}  // namespace
}  // namespace br::menus::testing
