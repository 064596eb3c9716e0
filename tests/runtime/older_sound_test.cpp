/*
 * Plays voice clips and sound effects on the session's audio engine and checks which file is
 * chosen, when the callback arrives and when the player entity is gone. The fixture copies one
 * shipped clip into language folders of a temporary data root, and a probe entity records the
 * callbacks it receives. A player gets its fields first and is then started with user event 0,
 * which is what play() does. The last test needs no fixture: it covers the switches that block a
 * sound and the queue that can be stopped as a whole.
 */
#include "runtime/older_sound.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app/platform.h"
#include "platform/audio/engine.h"
#include "platform/storage/paths.h"
#include "runtime/runtime_state.h"
#include "support/headless.h"
#include "support/temp_dir.h"

namespace {

using br::runtime::older_globals;
using br::runtime::voice_clip_player;

// Keeps the event number together with the frame, so a test can check which event was sent and
// also how long after the sound's end it came.
class callback_probe : public br::engine::Entity {
  BR_ENTITY_TYPE(callback_probe, br::engine::Entity)
  std::vector<std::pair<int, std::uint64_t>> calls;  // event, frame
  void on_user_event(int n) override { calls.emplace_back(n, runtime().frame()); }
};

// Voice clips laid out in a data folder of their own: "de/hi" and "en/hi", "en/bye", "de/long.ogg".
class VoiceClips : public br::test::HeadlessTest {
 protected:
  void SetUp() override {
    // This lookup has to come before set_root() below, which moves the data root to the temporary
    // folder where no shipped clip exists.
    const auto built = br::storage::root_folder(br::storage::Root::data);
    const auto clip = built / "sounds" / "snd_open_car_fanfare.ogg";
    ASSERT_TRUE(std::filesystem::exists(clip));
    for (const char* f : {"sound/de/hi.ogg", "sound/en/hi.ogg", "sound/en/bye.ogg", "sound/de/long.ogg"}) {
      std::filesystem::create_directories((data.path() / f).parent_path());
      std::filesystem::copy_file(clip, data.path() / f);
    }
    br::storage::set_root(br::storage::Root::data, data.path());
    older_globals().current_mod = "de";
    probe = runtime().create<callback_probe>(0, 0, 0);
  }
  voice_clip_player* play(const std::string& name, int pd = 0) {
    auto* p = runtime().create<voice_clip_player>(0, 0, 0).get();
    p->name = name;
    p->cb_obj = probe;
    p->cb_ev = 4;
    p->pd = pd;
    p->event_user(0);
    return p;
  }
  br::test::TempDir data;
  br::engine::Handle<callback_probe> probe;
};

TEST_F(VoiceClips, ClipsAreFoundInTheVoiceLanguageThenInEnglish) {
  struct Case {
    const char* name;
    const char* path;  // "" : no clip, the callback runs at once
  };
  // With the language de, "hi" exists in both folders and the German file wins, while "bye" falls
  // back to English. A name that already ends in .ogg gets no second ending.
  const Case cases[] = {{"hi", "sound/de/hi.ogg"},
                        {"bye", "sound/en/bye.ogg"},
                        {"long.ogg", "sound/de/long.ogg"},
                        {"bye.ogg", "sound/en/bye.ogg"},
                        {"missing", ""}};
  for (const Case& c : cases) {
    probe.get()->calls.clear();
    auto handle = play(c.name)->handle();
    // Looked up again through the handle, because without a clip the player is already gone after
    // event 0 and the handle then gives null.
    auto* p = br::engine::handle_cast<voice_clip_player>(handle).get();
    if (*c.path == '\0') {
      EXPECT_EQ(p, nullptr) << c.name;
      EXPECT_EQ(probe.get()->calls.size(), 1u) << c.name;
      continue;
    }
    ASSERT_NE(p, nullptr) << c.name;
    EXPECT_EQ(p->f_name, c.path);
    EXPECT_TRUE(p->is_set);
    EXPECT_TRUE(br::app::platform().audio->is_playing(p->sound)) << c.name;
    p->destroy();
  }
  // The path is only composed here: no sound/fr folder exists, and the .wav ending is kept.
  EXPECT_EQ(br::runtime::voice_clip_path("fr", "a.wav"), "sound/fr/a.wav");
}

TEST_F(VoiceClips, AnEndedClipCallsBackOnceAfterItsDelay) {
  auto* engine = br::app::platform().audio;
  auto* p = play("hi", 5);
  const double seconds = engine->length_seconds(p->stream);
  ASSERT_GT(seconds, 0.2);
  auto handle = p->handle();
  ASSERT_TRUE(step_until(
      [&] { return !engine->is_playing(br::engine::handle_cast<voice_clip_player>(handle).get()->sound); }, 600));
  // If the sound stops at frame 100, the callback must not have come yet, may come from frame 104
  // on, and must have arrived once the 8 steps are over.
  const std::uint64_t ended = frame();
  EXPECT_TRUE(probe.get()->calls.empty());
  step(8);
  ASSERT_EQ(probe.get()->calls.size(), 1u);
  EXPECT_EQ(probe.get()->calls[0].first, 4);
  EXPECT_GE(probe.get()->calls[0].second, ended + 4);
  EXPECT_EQ(count<voice_clip_player>(), 0);
}

TEST_F(VoiceClips, AStalledClipIsGivenUpAfterTenFrames) {
  br::test::LogCapture log;
  play("hi");
  step(3);
  br::app::platform().audio->pause_all();  // the position stands still
  // Nine stalled frames are still tolerated; by the twelfth the player must have called back and
  // removed itself.
  step(9);
  EXPECT_TRUE(probe.get()->calls.empty());
  step(3);
  EXPECT_EQ(probe.get()->calls.size(), 1u);
  EXPECT_EQ(count<voice_clip_player>(), 0);
  EXPECT_TRUE(log.contains("KIlll true"));
  br::app::platform().audio->resume_all();
}

TEST_F(VoiceClips, SceneEndRemovesThePlayerWithoutACallback) {
  runtime().add_scene("rm_a", 1024, 575, {});
  runtime().add_scene("rm_b", 1024, 575, {});
  // The probe has to outlive the scene change, or there would be nobody left to show that no
  // callback came.
  probe.get()->persistent = true;
  runtime().start_scene("rm_a");
  play("hi");
  step(2);
  runtime().goto_scene("rm_b");
  step(2);
  EXPECT_EQ(count<voice_clip_player>(), 0);
  EXPECT_TRUE(probe.get()->calls.empty());
}

TEST(OlderSound, SwitchesGateThePlaysAndTheQueueStops) {
  br::test::Headless h;
  auto& st = older_globals();
  auto* engine = br::app::platform().audio;
  st.sound = 0;
  EXPECT_FALSE(br::runtime::snd("snd_click"));
  st.sound = 1;
  st.music = false;
  EXPECT_FALSE(br::runtime::snd("menu_snd"));
  const auto queued = br::runtime::snd("snd_get_fuel", false, 10, true);
  ASSERT_TRUE(queued);
  // Played without the queue argument, so it is not in sound_session and ss_stop() below leaves it
  // running.
  const auto loose = br::runtime::snd("snd_open_car_fanfare");
  EXPECT_EQ(st.sound_session.size(), 1u);
  br::runtime::ss_stop();
  EXPECT_TRUE(st.sound_session.empty());
  EXPECT_FALSE(engine->is_playing(queued));
  EXPECT_TRUE(engine->is_playing(loose));
  // Unset, the switches follow the player's settings.
  st.sound.reset();
  br::runtime::runtime_state().gameProgress["effect_on"] = false;
  EXPECT_EQ(br::runtime::older_sound_gain(), 0);
  EXPECT_FALSE(br::runtime::snd("snd_click"));
}

}  // namespace
