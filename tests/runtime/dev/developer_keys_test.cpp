/*
 * Presses the developer keys in a headless run and checks what main_controller does with them on
 * the desktop and on phones. The fixture counts scene starts, records the window sizes asked for
 * and uses scripted prompts, so each effect can be read from its fields, the runtime or the shared
 * runtime state. A key takes effect only as frames are stepped, so every press or release is
 * followed by a step. Flags that are polled need about a second of frames before they change.
 */
#include "runtime/dev/developer_keys.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/app/platform.h"
#include "runtime/main_controller.h"
#include "runtime/runtime_state.h"
#include "support/headless.h"

namespace {

using br::input::Key;
using br::runtime::runtime_state;
using nlohmann::json;

// Covers the square of side 20 around its position.
class pointed_thing : public br::engine::Entity {
  BR_ENTITY_TYPE(pointed_thing, br::engine::Entity)
  bool covers(double px, double py) const override { return std::abs(px - x) <= 10 && std::abs(py - y) <= 10; }
};

// A desktop (or phone) run with main_controller in a plain scene beside the race scene. The
// prompts are the scripted stand-in, so a key's answer is set up front (tests/game types into
// the shipped number prompt).
class DeveloperKeys : public br::test::Headless {
 public:
  explicit DeveloperKeys(br::sdk::Os os = br::sdk::Os::desktop) : Headless(options(os)) {
    runtime().add_scene("rm_test", 1024, 575, [this](br::engine::Runtime&) { ++starts; });
    runtime().add_scene("terrain_room", 1024, 575, [this](br::engine::Runtime&) { ++starts; });
    runtime().start_scene("rm_test");
    runtime().create<br::runtime::main_controller>(0, 0, 0);
    br::app::platform().set_window_size = [this](int w, int h) { window = {w, h}; };
    // Drops the starts counted during the set-up, so that a test sees only those its keys caused.
    starts = 0;
  }
  // Static because the constructor calls it to build the base class, before this object's own
  // members exist.
  static br::test::HeadlessOptions options(br::sdk::Os os) {
    br::test::HeadlessOptions o;
    o.os = os;
    return o;
  }
  void press_key(Key k, bool ctrl = false) {
    // Ctrl goes down before the key and stays down through the stepped frames, so the key is seen
    // together with it. The release gets a frame of its own, so the next press starts without
    // Ctrl.
    if (ctrl) key_down(Key::ctrl);
    key_tap(k);
    step(2);
    if (ctrl) {
      key_up(Key::ctrl);
      step(1);
    }
  }
  int starts = 0;
  std::pair<int, int> window{0, 0};
};

TEST(DeveloperKeysTest, LanguageKeyStepsThroughTheListAndWraps) {
  const std::vector<std::string> list = {"en", "de", "uk"};
  EXPECT_EQ(br::runtime::next_locale(list, "en"), "de");
  EXPECT_EQ(br::runtime::next_locale(list, "uk"), "en");
  // A locale that is not in the list leads to the first entry, just as the last entry does.
  EXPECT_EQ(br::runtime::next_locale(list, "zh"), "en");
}

TEST(DeveloperKeysTest, EachKeyOfTheDesktopFlavourDoesItsJob) {
  DeveloperKeys h;
  auto& st = runtime_state();
  auto& prompts = h.session().stand_ins().prompts;

  h.press_key(Key::r);
  EXPECT_EQ(h.starts, 1);  // restarted at once, in the same scene
  EXPECT_EQ(h.runtime().scene_name(), "rm_test");

  st.locale = "uk";
  h.press_key(Key::l);
  // The press wraps from "uk" to the first locale, stores the choice in gameProgress as well and
  // starts the scene again, which makes two starts with the one from the r key.
  EXPECT_EQ(st.locale, "en");
  EXPECT_EQ(st.gameProgress["locale"], "en");
  EXPECT_EQ(h.starts, 2);
  h.press_key(Key::l);
  EXPECT_EQ(st.locale, st.locals_list_support.at(1));

  h.press_key(Key::d);
  EXPECT_TRUE(st.debug);
  EXPECT_TRUE(br::runtime::developer_keys_state().debug_overlay);
  h.press_key(Key::d);
  EXPECT_FALSE(st.debug);

  h.press_key(Key::digit1, true);
  EXPECT_EQ(h.runtime().frame_rate(), 30);
  // The coefficient is 30 divided by the frame rate: 30 frames give 1 and 60 give 0.5.
  EXPECT_EQ(st.coef_framerate, 1);
  h.press_key(Key::digit2, true);
  EXPECT_EQ(h.runtime().frame_rate(), 60);
  EXPECT_EQ(st.coef_framerate, 0.5);
  h.press_key(Key::digit4, true);
  EXPECT_EQ(st.coef_framerate, 0.25);
  h.press_key(Key::digit3, true);
  EXPECT_EQ(h.runtime().frame_rate(), 90);
  h.press_key(Key::digit1);  // without Ctrl the digits do nothing
  // A digit1 that ignored Ctrl would have brought the rate down to 30.
  EXPECT_EQ(h.runtime().frame_rate(), 90);

  const std::pair<Key, std::pair<int, int>> sizes[] = {
      {Key::page_up, {1440, 575}}, {Key::page_down, {1024, 800}}, {Key::home, {1024, 575}}};
  for (const auto& [key, size] : sizes) {
    h.press_key(key);
    EXPECT_EQ(h.window, size);
  }

  br::test::LogCapture log;
  h.press_key(Key::f3);
  EXPECT_TRUE(log.contains("resources: entities"));

  st.gameProgress["coins"] = 40;
  // The answer has to be queued before the key is pressed, because the prompt opens and is
  // answered within the frames press_key steps.
  prompts.answer_next({true, "1234"});
  h.press_key(Key::m);
  ASSERT_FALSE(prompts.asked().empty());
  EXPECT_EQ(prompts.asked().back().caption, "COINS");
  EXPECT_EQ(prompts.asked().back().default_text, "40");
  EXPECT_EQ(st.gameProgress["coins"], 1234);
  prompts.answer_next({false, ""});
  h.press_key(Key::m);
  EXPECT_EQ(st.gameProgress["coins"], 1234);  // a cancel keeps the balance

  prompts.answer_next({true, "480"});
  h.press_key(Key::c);
  EXPECT_EQ(prompts.asked().back().caption, "CUP");
  // This test has stored no cup score before this press, and the prompt then offers 100.
  EXPECT_EQ(prompts.asked().back().default_text, "100");
  EXPECT_EQ(st.gameProgress["cup_score"], 480);
  prompts.answer_next({false, ""});
  h.press_key(Key::c);
  EXPECT_EQ(st.gameProgress["cup_score"], 480);  // a cancel keeps the cup score
}

TEST(DeveloperKeysTest, RestartKeyRestsInTheRaceScene) {
  DeveloperKeys h;
  h.runtime().goto_scene("terrain_room");
  // The scene change needs a frame to happen. The start it causes is dropped by clearing the
  // counter afterwards, so what remains is down to the r key.
  h.step(1);
  h.starts = 0;
  h.press_key(Key::r);
  EXPECT_EQ(h.starts, 0);
}

TEST(DeveloperKeysTest, PlaqueKeyNeedsThePlaqueType) {
  DeveloperKeys h;
  br::test::LogCapture log;
  h.press_key(Key::a);
  // The type is not there in this run, so the key must log that and go on.
  EXPECT_TRUE(log.contains("no cloud_save_notification type")) << "the plaque is made only where its type exists";
}

TEST(DeveloperKeysTest, HoldingNineOrZeroInvertsThePolledFlagsUntilReleased) {
  DeveloperKeys h;
  h.session().stand_ins().network.set_connected(true);
  h.step(60);
  // The flag is read and not assumed, so the checks below hold whether a reward is loaded or not.
  const bool reward = runtime_state().reward_is_loaded;
  EXPECT_TRUE(runtime_state().network_exists);
  h.key_down(Key::digit9);
  h.key_down(Key::digit0);
  h.step(60);
  EXPECT_EQ(runtime_state().reward_is_loaded, !reward);
  EXPECT_FALSE(runtime_state().network_exists);
  // A second poll tells inverting the fresh value from flipping the stored flag: the latter would
  // be back at the plain value by now.
  h.step(60);  // still held: still inverted at the next poll
  EXPECT_EQ(runtime_state().reward_is_loaded, !reward);
  h.key_up(Key::digit9);
  h.key_up(Key::digit0);
  h.step(60);
  EXPECT_EQ(runtime_state().reward_is_loaded, reward);
  EXPECT_TRUE(runtime_state().network_exists);
}

TEST(DeveloperKeysTest, PointerListLogsTheEntitiesUnderIt) {
  // The pointer will be at 100, 200. The first thing covers 90 to 110 across and is hit, while the
  // second starts at 290 and is not.
  DeveloperKeys h;
  auto target = h.runtime().create<pointed_thing>(100, 200, -5);
  auto away = h.runtime().create<pointed_thing>(300, 200, -5);
  br::test::LogCapture log;
  h.key_down(Key::ctrl);
  h.key_down(Key::shift);
  h.input().mouse_down(br::input::MouseButton::right, 100, 200);
  h.step(1);
  h.input().mouse_up(br::input::MouseButton::right, 100, 200);
  h.step(1);
  EXPECT_TRUE(log.contains("\"x: 100\",\"y: 200\",\"depth: -5\",\"id: " + std::to_string(target.get()->id())))
      << "the entity is listed with its place, depth and id";
  // The closing quote makes this match the whole id. Without it, id 1 would also be found inside
  // id 12.
  EXPECT_FALSE(log.contains("\"id: " + std::to_string(away.get()->id()) + "\""));
}

TEST(DeveloperKeysTest, PhoneFlavoursIgnoreEveryKey) {
  for (br::sdk::Os os : {br::sdk::Os::android, br::sdk::Os::ios}) {
    DeveloperKeys h(os);
    auto& st = runtime_state();
    const std::string locale = st.locale;
    for (Key k : {Key::r, Key::l, Key::d, Key::m, Key::c, Key::page_up, Key::a, Key::f3}) h.press_key(k);
    h.press_key(Key::digit1, true);
    EXPECT_EQ(h.starts, 0);
    EXPECT_EQ(st.locale, locale);
    EXPECT_FALSE(st.debug);
    EXPECT_EQ(h.runtime().frame_rate(), 60);
    // The pair still has its initial zeros, so the window size hook was not called.
    EXPECT_EQ(h.window, (std::pair<int, int>{0, 0}));
    EXPECT_TRUE(h.session().stand_ins().prompts.asked().empty());
    auto& stand_ins = h.session().stand_ins();
    stand_ins.adverts.start("key", 1);
    stand_ins.adverts.set_reward_ready(true);
    h.key_down(Key::digit9);
    // Long enough for a poll. With the 9 key held, a desktop run would invert the ready reward to
    // false, but here the flag stays true.
    h.step(61);
    EXPECT_TRUE(st.reward_is_loaded);
  }
}

}  // namespace
