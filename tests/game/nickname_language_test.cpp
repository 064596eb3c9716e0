// The nickname across a language choice, in the whole game: choosing Arabic keeps the stored
// name whole (the player's name is data) and the profile shows it cut to Arabic's 7 letters.
#include <gtest/gtest.h>

#include <string>

#include "menus/windows/profile/profile_window.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "services/text_prompt.h"
#include "support/whole_game.h"

namespace br::test {
namespace {

class NicknameLanguage : public WholeGame {
 protected:
  /// From the main menu through the settings to the language grid, and a tap on that language.
  void choose(const std::string& code) {
    tap_button("spr_setting_btn");
    step(10);
    tap_button("spr_settings_language_btn");
    ASSERT_TRUE(reaches("rm_select_language"));
    const gfx::ImageId id = session().renderer().image("spr_button_select_language");
    ui::castomize_button* choice = nullptr;
    runtime().for_each_of<ui::text_drawer>([&](ui::text_drawer& label) {
      for (ui::castomize_button* b : find_all<ui::castomize_button>())
        if (b->sprite_index == id && b->x == label.x && b->y == label.y && label.locale_check == code) choice = b;
    });
    ASSERT_NE(choice, nullptr) << "no " << code << " in the grid";
    tap(0, choice->x, choice->y);
    step(10);
  }
};

TEST_F(NicknameLanguage, ArabicKeepsTheWholeNameAndShowsItCut) {
  runtime::runtime_state().gameProgress["user_nickname"] = "user_510876Mia";
  choose("ar");
  ASSERT_EQ(runtime::runtime_state().locale, "ar");
  EXPECT_EQ(runtime::progress_text("user_nickname"), "user_510876Mia");
  EXPECT_EQ(saved()["user_nickname"], "user_510876Mia");

  step(30);
  back();  // the language screen's way back
  ASSERT_TRUE(reaches("rm_main_menu", 300));
  tap_button("spr_account_btn");
  step(10);
  ASSERT_NE(find<menus::main_menu_account>(), nullptr);
  bool cut_shown = false;
  for (ui::text_drawer* t : find_all<ui::text_drawer>()) cut_shown |= t->static_text == "user_51";
  EXPECT_TRUE(cut_shown) << "the profile shows the name uncut in Arabic";
  tap_button("spr_profile_name_field");
  step(2);
  ASSERT_NE(find<services::text_prompt_window>(), nullptr);
  EXPECT_EQ(find<services::text_prompt_window>()->text, "user_510876Mia") << "the prompt starts from the whole name";
}

}  // namespace
}  // namespace br::test
