// The desktop build's prompts as a developer meets them: the number prompts of the M and C
// keys and of the hidden debug mode are the game's own, typed into with the keyboard, and no
// developer key acts while a prompt holds the keyboard.
#include <gtest/gtest.h>

#include <string>

#include "menus/windows/profile/profile_window.h"
#include "runtime/dev/debug_gesture.h"
#include "runtime/dev/debug_mode_settings.h"
#include "runtime/money.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "services/text_prompt.h"
#include "support/whole_game.h"

namespace br::test {
namespace {

using input::Key;

class DesktopPrompts : public WholeGame {
 protected:
  DesktopPrompts() : WholeGame(sdk::Os::desktop) {}
  services::text_prompt_window* prompt() { return find<services::text_prompt_window>(); }
  nlohmann::json& progress() { return runtime::runtime_state().gameProgress; }
  /// Presses a key by itself, as a developer does.
  void press_key(Key k) {
    key_tap(k);
    step(3);
  }
  /// Empties the prompt's field with Backspace (as many as it has letters, and one more).
  void clear_field() {
    const std::size_t letters = prompt() ? prompt()->text.size() : 0;
    for (std::size_t i = 0; i <= letters; ++i) press_key(Key::backspace);
  }
};

TEST_F(DesktopPrompts, TypingANameRunsNoDeveloperKey) {
  progress()["cup_score"] = 500;
  tap_button("spr_account_btn");
  step(10);
  tap_button("spr_profile_name_field");
  step(2);
  ASSERT_NE(prompt(), nullptr);
  const engine::Entity* profile = find<menus::main_menu_account>();
  clear_field();
  type("Carl");  // C asks for the cup score, R restarts the scene, L switches the language
  step(5);
  EXPECT_EQ(count<services::text_prompt_window>(), 1) << "C opened a prompt over the name";
  EXPECT_EQ(progress()["cup_score"], 500);
  EXPECT_EQ(runtime::runtime_state().locale, "en");
  EXPECT_EQ(find<menus::main_menu_account>(), profile) << "the scene restarted";
  ASSERT_NE(prompt(), nullptr);
  EXPECT_EQ(prompt()->text, "Carl");
  press_key(Key::enter);
  EXPECT_EQ(runtime::progress_text("user_nickname"), "Carl ");
}

TEST_F(DesktopPrompts, TheCoinsKeyAsksForANumberAndTakesOnlyDigits) {
  progress()["coins"] = 120;
  press_key(Key::m);
  ASSERT_NE(prompt(), nullptr) << "M shows no number prompt";
  EXPECT_EQ(prompt()->caption, "COINS");
  EXPECT_EQ(prompt()->text, "120") << "pre-filled with the balance";
  clear_field();
  type("2x5-0");
  EXPECT_EQ(prompt()->text, "250");
  press_key(Key::enter);
  EXPECT_EQ(prompt(), nullptr);
  EXPECT_EQ(progress()["coins"], 250);
}

TEST_F(DesktopPrompts, AnEmptyNumberIsNoAnswerAndLongNumbersStopAtFifteenDigits) {
  press_key(Key::m);
  ASSERT_NE(prompt(), nullptr);
  clear_field();
  press_key(Key::enter);
  EXPECT_NE(prompt(), nullptr) << "OK on an empty field answered";
  type("12345678901234567890");
  EXPECT_EQ(prompt()->text, "123456789012345");
  press_key(Key::enter);
  EXPECT_EQ(progress()["coins"], runtime::kMaxBalance) << "a balance never passes its cap";
}

TEST_F(DesktopPrompts, CancellingTheCupPromptKeepsTheCupScore) {
  progress()["cup_score"] = 777;
  press_key(Key::c);
  ASSERT_NE(prompt(), nullptr) << "C shows no number prompt";
  EXPECT_EQ(prompt()->caption, "CUP");
  EXPECT_EQ(prompt()->text, "100");
  press_key(Key::escape);
  EXPECT_EQ(prompt(), nullptr);
  EXPECT_EQ(progress()["cup_score"], 777);
  EXPECT_EQ(runtime().scene_name(), "rm_main_menu") << "Escape reached the screen behind";

  press_key(Key::c);
  ASSERT_NE(prompt(), nullptr);
  press_key(Key::enter);
  EXPECT_EQ(progress()["cup_score"], 100);
}

TEST_F(DesktopPrompts, TheHiddenDebugModeAsksForTheDiamondsAfterTheRightPassword) {
  constexpr const char* kPassword = "abcd12ABCD";
  ASSERT_TRUE(runtime::set_debug_password(kPassword));
  auto* gesture = find<runtime::debug_gesture_activator>();
  ASSERT_NE(gesture, nullptr);
  gesture->password_hash = runtime::load_debug_mode_settings().password_hash;
  // The combination's taps, each on a bare spot of its quarter of the main menu.
  for (char q : gesture->combination) {
    const int i = q - '1';
    tap(0, i % 2 ? 640 : 380, i / 2 ? 330 : 200);
    step(3);
  }
  ASSERT_NE(prompt(), nullptr) << "the combination opens no password prompt";
  EXPECT_EQ(prompt()->caption, "Enter password");
  type(kPassword);
  press_key(Key::enter);
  ASSERT_NE(prompt(), nullptr) << "the right password opens no number prompt";
  EXPECT_EQ(prompt()->caption, "Count diamonds: ");
  clear_field();
  type("77");
  press_key(Key::enter);
  EXPECT_EQ(prompt(), nullptr);
  EXPECT_EQ(progress()["diamonds"], 77);
}

}  // namespace
}  // namespace br::test
