// The nickname typed into the game's own prompt over the profile window: the keyboard types,
// erases and cancels in the prompt alone, and nothing behind it hears a key.
#include <gtest/gtest.h>

#include <string>

#include "menus/windows/profile/profile_window.h"
#include "runtime/exit_prompt.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "services/text_prompt.h"
#include "support/whole_game.h"

namespace br::test {
namespace {

using input::Key;

// Opens the prompt for each test by the player's own route, the account button and then the name
// field. The tests start from a 14-letter stored name.
class NicknamePrompt : public WholeGame {
 protected:
  void SetUp() override {
    WholeGame::SetUp();
    // Must come before the taps, because the prompt takes its starting text from the stored name.
    runtime::runtime_state().gameProgress["user_nickname"] = "user_510876Mia";
    tap_button("spr_account_btn");
    step(10);
    ASSERT_NE(find<menus::main_menu_account>(), nullptr);
    tap_button("spr_profile_name_field");
    step(2);
    // A fatal failure in SetUp keeps the test body from running, so the tests may use prompt()
    // without checking it first.
    ASSERT_NE(prompt(), nullptr) << "the nickname field opens no prompt";
  }
  // Looks the window up anew at each call, so it turns null once the prompt has closed.
  services::text_prompt_window* prompt() { return find<services::text_prompt_window>(); }
  std::string nickname() { return runtime::progress_text("user_nickname"); }
};

TEST_F(NicknamePrompt, TypedLettersJoinTheNameAndEnterStoresIt) {
  EXPECT_TRUE(text_input_on());
  EXPECT_EQ(prompt()->text, "user_510876Mia");
  type("Z");
  key_tap(Key::enter);
  step(3);
  EXPECT_EQ(prompt(), nullptr);
  EXPECT_FALSE(text_input_on());
  // 14 letters plus Z make exactly 15; the stored form then gains the blank.
  EXPECT_EQ(nickname(), "user_510876MiaZ ") << "cut to 15 letters and a blank";
}

TEST_F(NicknamePrompt, BackspaceShortensTheName) {
  for (int i = 0; i < 3; ++i) {
    key_tap(Key::backspace);
    step(2);
  }
  ASSERT_NE(prompt(), nullptr);
  // Three letters off 14 leave 11, which makes room for "Ann" below.
  EXPECT_EQ(prompt()->text, "user_510876");
  type("Ann");
  key_tap(Key::enter);
  step(3);
  EXPECT_EQ(nickname(), "user_510876Ann ");
}

TEST_F(NicknamePrompt, EscapeCancelsAndKeepsTheName) {
  type("Zed");
  key_tap(Key::escape);
  step(3);
  EXPECT_EQ(prompt(), nullptr);
  // No blank at the end: cancelling skips the store step that adds one.
  EXPECT_EQ(nickname(), "user_510876Mia");
  EXPECT_NE(find<menus::main_menu_account>(), nullptr) << "Escape closed the profile window behind the prompt";
}

TEST_F(NicknamePrompt, BackKeysInThePromptNeitherAskToLeaveNorQuit) {
  for (int i = 0; i < 2; ++i) {
    back();
    step(3);
  }
  EXPECT_FALSE(quit_requested());
  EXPECT_EQ(find<runtime::exit_prompt>(), nullptr);
  EXPECT_NE(find<menus::main_menu_account>(), nullptr);
  ASSERT_NE(prompt(), nullptr);
  // The back key erases here: two presses take "ia" off "Mia".
  EXPECT_EQ(prompt()->text, "user_510876M");
}

}  // namespace
}  // namespace br::test
