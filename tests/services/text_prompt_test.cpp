// The game's own text and number prompts: typed and composed text, Backspace, OK and cancel by key
// and by tap, the answer as a dialog report between frames, and the text rules (control characters
// dropped, a length limit, whole characters erased).
#include <gtest/gtest.h>

#include "runtime/controllers.h"
#include "services/text_prompt.h"
#include "services_fixture.h"
#include "ui/text_atlas.h"
#include "ui/touch_pool.h"

namespace br::services {
namespace {

// Keeps the dialog reports in the order they arrive, so a test can check how many answers came as
// well as the id, status and result in each.
class dialog_listener : public engine::Entity {
  BR_ENTITY_TYPE(dialog_listener, engine::Entity)
  std::vector<nlohmann::json> answers;
  void on_async_dialog(const nlohmann::json& r) override { answers.push_back(r); }
};

class TextPromptTest : public testing::ServicesTest {
 protected:
  TextPromptTest() {
    runtime().add_scene("rm_main_menu", 1024, 575, {});
    runtime().start_scene("rm_main_menu");
    runtime().create<ui::touch_pool>(0, 0, 0).get()->persistent = true;  // the game's own
    listener = runtime().create<dialog_listener>(0, 0, 0).get();
    app::platform().set_text_input = [this](bool on, int, int, int, int) { text_input_on = on; };
  }
  // The hook set in the constructor captures this fixture, so it is emptied before the fixture
  // goes; a later call would write into a dead object.
  ~TextPromptTest() override { app::platform().set_text_input = {}; }
  int ask(const std::string& default_text = "") { return prompts.ask_text("Your name", default_text); }

  // Wraps the fixture's own sdk().prompts, whose asked() list shows which requests were passed on
  // to the platform and which the game's window took.
  game_prompts prompts{sdk().prompts};
  dialog_listener* listener = nullptr;
  // The last on/off value given to the text input hook: true while a prompt is open, false again
  // once it is answered.
  bool text_input_on = false;
};

TEST_F(TextPromptTest, TypedAndComposedTextIsAnsweredWithOk) {
  const int id = ask();
  step();
  ASSERT_NE(find<text_prompt_window>(), nullptr);
  EXPECT_TRUE(text_input_on);
  EXPECT_FALSE(runtime().first_of<runtime::mtPool>()->enable) << "the buttons behind hear nothing";
  input().type_text("Anna");
  step();
  // Text still being composed shows up in composition only; it joins text when type_text commits
  // it, and the empty compose then ends the composition.
  input().compose("\xe3\x81\x82");  // an input method composing a kana
  step();
  EXPECT_EQ(find<text_prompt_window>()->composition, "\xe3\x81\x82");
  input().type_text("\xe3\x81\x82");
  input().compose("");
  step();
  // The committed kana is three bytes behind "Anna", and one Backspace must take all three.
  // Editing sends no report, so the answers are still empty here.
  key_tap(input::Key::backspace);
  step(2);
  EXPECT_EQ(find<text_prompt_window>()->text, "Anna");
  EXPECT_TRUE(listener->answers.empty());
  key_tap(input::Key::enter);
  step(2);
  EXPECT_EQ(find<text_prompt_window>(), nullptr);
  ASSERT_EQ(listener->answers.size(), 1u);
  EXPECT_EQ(listener->answers[0], (nlohmann::json{{"id", id}, {"status", 1}, {"result", "Anna"}}));
  EXPECT_FALSE(text_input_on);
  EXPECT_TRUE(runtime().first_of<runtime::mtPool>()->enable);
}

TEST_F(TextPromptTest, CancelAnswersTheDefaultByKeyOrByTap) {
  ask("Bob");
  step();
  // The field now holds "Bobby", yet cancelling must answer with the default "Bob" and drop what
  // was typed.
  input().type_text("by");
  key_tap(input::Key::escape);
  step(3);
  ASSERT_EQ(listener->answers.size(), 1u);
  EXPECT_EQ(listener->answers[0]["status"], 0);
  EXPECT_EQ(listener->answers[0]["result"], "Bob");

  ask("Bob");
  step();
  // The scene is 1024 by 575, so its centre is (512, 287.5). Cancel lies kButtonDx to the left of
  // it and OK equally far to the right. The answers pile up over the three prompts, hence the
  // counts 1, 2, 3.
  tap(0, 512 - text_prompt_window::kButtonDx, 575 / 2.0 + text_prompt_window::kButtonDy);
  step(3);
  ASSERT_EQ(listener->answers.size(), 2u);
  EXPECT_EQ(listener->answers[1]["status"], 0);

  ask("Bob");
  step();
  tap(0, 512 + text_prompt_window::kButtonDx, 575 / 2.0 + text_prompt_window::kButtonDy);
  step(3);
  ASSERT_EQ(listener->answers.size(), 3u);
  EXPECT_EQ(listener->answers[2]["status"], 1);
  EXPECT_EQ(listener->answers[2]["result"], "Bob") << "the default stands in the field at the start";
}

TEST_F(TextPromptTest, TheNumberPromptTakesDigitsAndAnswersANumber) {
  const int id = prompts.ask_integer("COINS", 120);
  step();
  text_prompt_window* w = find<text_prompt_window>();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->digits_only);
  EXPECT_EQ(w->text, "120");
  // Typing continues after the default: of "4a-" only the 4 gets in, which turns "120" into
  // "1204".
  input().type_text("4a-");
  step();
  EXPECT_EQ(w->text, "1204");
  key_tap(input::Key::enter);
  step(2);
  ASSERT_EQ(listener->answers.size(), 1u);
  // The result has to be a JSON number; the string "1204" would not compare equal.
  EXPECT_EQ(listener->answers[0], (nlohmann::json{{"id", id}, {"status", 1}, {"result", 1204.0}}));
  EXPECT_TRUE(sdk().prompts.asked().empty()) << "the platform's stand-in was asked";

  prompts.ask_integer("CUP", 100);
  step();
  key_tap(input::Key::escape);
  step(2);
  ASSERT_EQ(listener->answers.size(), 2u);
  EXPECT_EQ(listener->answers[1]["status"], 0);
  EXPECT_EQ(listener->answers[1]["result"], 100.0);
}

TEST_F(TextPromptTest, TheMessageBoxStaysWithThePlatform) {
  prompts.show_message("hello");
  EXPECT_EQ(sdk().prompts.asked().size(), 1u);
  EXPECT_EQ(find<text_prompt_window>(), nullptr);
}

TEST(TextPromptRules, ControlCharactersDroppedLengthCappedWholeCharactersErased) {
  std::string s;
  append_typed(s, "a\nb\tc\x7f");
  EXPECT_EQ(s, "abc");
  append_typed(s, std::string(100, 'x'));
  EXPECT_EQ(s.size(), kTextPromptMaxChars);
  std::string digits;
  // The letter, space, minus and dot fall away, which leaves 12345; the nines then fill the field
  // up to the separate digit limit, so five fewer than that limit fit.
  append_typed(digits, "1a2 3-4.5" + std::string(20, '9'), true);
  EXPECT_EQ(digits, "12345" + std::string(kNumberPromptMaxDigits - 5, '9'));
  std::string kana = "a\xe3\x81\x82";
  erase_last_char(kana);
  EXPECT_EQ(kana, "a");
  std::string cut = "a\xe3\x81";  // a broken sequence at the end is dropped whole
  std::string appended;
  append_typed(appended, cut);
  EXPECT_EQ(appended, "a");
  // The first call empties the string and the second runs on an empty one, which must stay empty.
  erase_last_char(appended);
  erase_last_char(appended);
  EXPECT_EQ(appended, "");
}

}  // namespace
}  // namespace br::services
