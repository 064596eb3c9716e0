/*
 * Drives the debug tap combination from taps on the screen quarters, through the password prompt,
 * to the balance prompt and the saved game. Tests that need a password store it before they create
 * the activator, and they queue prompt answers before the taps that raise the prompts. The fixture
 * listens on the send_event hook of the shared runtime state and keeps the reported stages in
 * order, so a test can tell how far an attempt got. Time is counted in stepped frames, which makes
 * the pauses between taps part of what is tested.
 */
#include "runtime/dev/debug_gesture.h"

#include <gtest/gtest.h>

#include "platform/storage/files.h"
#include "platform/storage/protected_file.h"
#include "runtime/controllers.h"
#include "runtime/dev/debug_mode_settings.h"
#include "runtime/runtime_state.h"
#include "support/headless.h"

namespace {

using br::runtime::debug_gesture_activator;
using br::runtime::runtime_state;

constexpr const char* kPassword = "abcd12EFGH";

class DebugGesture : public br::test::HeadlessTest {
 protected:
  void SetUp() override {
    // Keeps just the second value of two-value "other" events that start with "debug_mode", so
    // unrelated events cannot upset the comparisons. The lambda holds a pointer to this fixture.
    runtime_state().hooks.send_event = [this](const std::string& name, const std::vector<std::string>& values) {
      if (name == "other" && values.size() == 2 && values[0] == "debug_mode") events.push_back(values[1]);
    };
  }
  // The hook sits in the shared runtime state and points at this fixture, so it has to be cleared
  // before the fixture is destroyed.
  void TearDown() override { runtime_state().hooks.send_event = nullptr; }

  debug_gesture_activator* make() { return runtime().create<debug_gesture_activator>(0, 0, 0).get(); }
  // Taps the quarters of a combination, `gap` frames apart.
  void enter(const std::string& quarters, int gap = 3) {
    for (char q : quarters) {
      // Digits 1 to 4 become 0 to 3: the remainder by 2 picks the column and the quotient picks
      // the row. For '3' the index is 2, which taps at 200, 450, in the lower left.
      const int i = q - '1';
      tap(0, i % 2 ? 800 : 200, i / 2 ? 450 : 120);
      // The gap follows every tap, the last one too, so those frames have already passed when
      // enter returns.
      step(gap);
    }
  }
  std::vector<std::string> events;
  br::sdk::StandInPrompts& prompts() { return session().stand_ins().prompts; }
};

TEST_F(DebugGesture, QuartersSplitAtTheMiddleLines) {
  // The middle of a 1024 by 576 screen is at 512 and 288. A point exactly on a middle line belongs
  // to the right or lower half, so x 512 is in quarter 2 while 511.9 is still on the left.
  EXPECT_EQ(br::runtime::screen_quarter(0, 0, 1024, 576), 1);
  EXPECT_EQ(br::runtime::screen_quarter(512, 0, 1024, 576), 2);
  EXPECT_EQ(br::runtime::screen_quarter(511.9, 288, 1024, 576), 3);
  EXPECT_EQ(br::runtime::screen_quarter(1023, 575, 1024, 576), 4);
}

TEST_F(DebugGesture, WithoutAPasswordSetTheRightTapsOpenNothing) {
  auto* g = make();
  br::test::LogCapture log;
  enter(g->combination);
  EXPECT_TRUE(prompts().asked().empty());
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(log.contains("no password is set"));
}

TEST_F(DebugGesture, TapTimingAndWrongTapsStartTheCountOver) {
  ASSERT_TRUE(br::runtime::set_debug_password(kPassword));
  auto* g = make();
  const std::string c = g->combination;
  EXPECT_EQ(g->combination_size, 16);

  enter(c.substr(0, 5), 29);  // 29 frames between taps still count
  EXPECT_EQ(g->entered_combinations, 5);
  // These frames add to the 29 that enter stepped after the fifth tap, which takes the pause past
  // the limit.
  step(25);  // 30 frames after the last tap the count is gone
  EXPECT_EQ(g->entered_combinations, 0);

  enter(c.substr(0, 6));
  // Picks a digit that differs from the expected seventh one, whatever the combination is: 2 if a
  // 1 is due, otherwise 1.
  const char wrong = c[6] == '1' ? '2' : '1';
  enter(std::string(1, wrong));  // a wrong tap resets, even one that would start the combination
  EXPECT_EQ(g->entered_combinations, 0);
  enter(c.substr(1, 1));  // the second digit does not count as the first
  // After the reset the count begins at the first digit again, so this tap counts only if the
  // first two digits happen to be equal.
  EXPECT_EQ(g->entered_combinations, c[1] == c[0] ? 1 : 0);

  enter(c);
  ASSERT_EQ(prompts().asked().size(), 1u);
  EXPECT_EQ(prompts().asked()[0].caption, "Enter password");
  EXPECT_EQ(prompts().asked()[0].default_text, "");
  EXPECT_EQ(events, std::vector<std::string>{"combination_entered"});
}

TEST_F(DebugGesture, NoTapCountsWhileTouchInputIsOff) {
  ASSERT_TRUE(br::runtime::set_debug_password(kPassword));
  auto* g = make();
  auto pool = runtime().create<br::runtime::mtPool>(0, 0, 0);
  // Switching the pool off must stop the activator from seeing taps, so even three right ones
  // leave the count at 0.
  pool.get()->enable = false;
  enter(g->combination.substr(0, 3));
  EXPECT_EQ(g->entered_combinations, 0);
}

TEST_F(DebugGesture, RightPasswordOpensTheBalancePromptAndSavesTheAnswer) {
  ASSERT_TRUE(br::runtime::set_debug_password(kPassword));
  runtime_state().gameProgress["diamonds"] = 12;
  runtime_state().progress_loaded = true;
  auto* g = make();
  br::test::LogCapture log;
  // Answers are handed out in the order they were queued: the password first, then the new
  // balance, typed as text and stored as the number 750.
  prompts().answer_next({true, kPassword});
  prompts().answer_next({true, "750"});
  enter(g->combination);
  step(5);
  ASSERT_EQ(prompts().asked().size(), 2u);
  EXPECT_EQ(prompts().asked()[1].caption, "Count diamonds: ");
  EXPECT_EQ(prompts().asked()[1].default_text, "12");
  EXPECT_EQ(runtime_state().gameProgress["diamonds"], 750);
  // Reading game.data back shows that the balance was written to storage and not just changed in
  // memory.
  EXPECT_EQ(br::storage::load_protected("game.data").map->at("diamonds"), 750);
  EXPECT_EQ(events, (std::vector<std::string>{"combination_entered", "password_entered"}));
  for (const std::string& line : log.lines()) EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
}

TEST_F(DebugGesture, WrongOrCancelledPasswordOpensNothing) {
  ASSERT_TRUE(br::runtime::set_debug_password(kPassword));
  auto* g = make();
  br::test::LogCapture log;
  prompts().answer_next({true, "abcd12efgh"});  // case counts
  enter(g->combination);
  step(5);
  EXPECT_EQ(prompts().asked().size(), 1u);
  // A wrong password reports a second event. A cancelled one, further down, reports nothing after
  // combination_entered.
  EXPECT_EQ(events, (std::vector<std::string>{"combination_entered", "password_entered_failed"}));
  for (const std::string& line : log.lines()) EXPECT_EQ(line.find("abcd12efgh"), std::string::npos) << line;

  events.clear();
  step(30);  // the count of the last attempt runs out first
  prompts().answer_next({false, ""});
  enter(g->combination);
  step(5);
  // The list of prompts runs over both attempts: one password prompt each, and no balance prompt
  // in either.
  EXPECT_EQ(prompts().asked().size(), 2u);
  EXPECT_EQ(events, std::vector<std::string>{"combination_entered"});
}

TEST_F(DebugGesture, BalanceAnswersOutsideWholeNumbersInTheCapAreRefused) {
  ASSERT_TRUE(br::runtime::set_debug_password(kPassword));
  runtime_state().gameProgress["diamonds"] = 5;
  auto* g = make();
  g->input_diamonds_id = 77;
  // A negative number, a fraction, a number above the cap, a text and a null: each must leave the
  // balance at 5.
  const nlohmann::json bad[] = {-1, 2.5, 1e12, "NaN", nullptr};
  for (const auto& v : bad) {
    // The id marks dialog 77 as the balance prompt without going through the taps. It is set again
    // for each case because an answered prompt is not listened to any more.
    g->input_diamonds_id = 77;
    push_dialog({{"id", 77}, {"status", 1}, {"result", v}});
    step(1);
    EXPECT_EQ(runtime_state().gameProgress["diamonds"], 5) << v;
  }
  g->input_diamonds_id = 77;
  push_dialog({{"id", 77}, {"status", 1}, {"value", 300}});  // a number prompt may answer in "value"
  step(1);
  EXPECT_EQ(runtime_state().gameProgress["diamonds"], 300);
  push_dialog({{"id", 77}, {"status", 1}, {"result", 999}});  // the prompt is answered once
  step(1);
  EXPECT_EQ(runtime_state().gameProgress["diamonds"], 300);
}

TEST_F(DebugGesture, SettingsFileHoldsOnlyTheHashAndMayNameTheCombination) {
  ASSERT_TRUE(br::runtime::set_debug_password(kPassword));
  const std::string text = *br::storage::read_text(br::storage::Root::save, br::runtime::kDebugModeFile);
  EXPECT_EQ(text.find(kPassword), std::string::npos);
  EXPECT_NE(text.find("$argon2id$"), std::string::npos);
  auto doc = nlohmann::json::parse(text);
  doc["combination"] = "4444333322221111";
  br::storage::write_synced(save_root() / br::runtime::kDebugModeFile, doc.dump());
  EXPECT_EQ(br::runtime::load_debug_mode_settings().combination, "4444333322221111");
  // A combination of five digits is not accepted, and the default is used in its place. Text that
  // is not JSON, written next, loads as settings without a password hash and does not fail.
  doc["combination"] = "12345";
  br::storage::write_synced(save_root() / br::runtime::kDebugModeFile, doc.dump());
  EXPECT_EQ(br::runtime::load_debug_mode_settings().combination, br::runtime::kDefaultCombination);
  br::storage::write_synced(save_root() / br::runtime::kDebugModeFile, "{not json");
  EXPECT_TRUE(br::runtime::load_debug_mode_settings().password_hash.empty());
  ASSERT_TRUE(br::runtime::set_debug_password(""));
  EXPECT_TRUE(br::runtime::load_debug_mode_settings().password_hash.empty());
}

}  // namespace
