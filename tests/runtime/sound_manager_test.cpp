/*
 * Checks how the sound manager starts, records, regulates and stops sounds in a headless session.
 * Sounds are started through sm().play or straight on the audio engine; then a volume call, a
 * scene change or a few frames follow, and the engine's gain and playing state are compared with
 * the manager's lists. Records are kept by sound type: 0 and 3 follow the effect settings, 1 and 2
 * the music settings, while 0 and 1 end with their scene and 2 and 3 outlive it. The background
 * music and the fade list live in sound_state(), and the controller has to exist before frames are
 * stepped for either to move.
 */
#include "runtime/sound_manager.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/engine.h"
#include "platform/core/numbers.h"
#include "runtime/runtime_state.h"
#include "support/headless.h"

namespace br::runtime {
namespace {

class SoundManagerTest : public test::HeadlessTest {
 protected:
  // The scenes are registered empty, so their names are all that sets them apart when the music is
  // chosen. The controller is made once here and has to carry on through the scene changes of a
  // test.
  SoundManagerTest() {
    for (const char* scene : {"rm_start", "rm_main_menu", "rm_free_res", "terrain_room", "rm_garage"}) {
      runtime().add_scene(scene, 1024, 575, {});
    }
    runtime().create<sound_manager_controller>(0, 0, 0);
  }

  audio::Engine& audio() { return session().audio(); }
  // Returns the live list, so each call shows the records as they are at that moment.
  std::vector<sound_record>& list(int type) { return sm().list_all_sounds[type]; }
  // The step is part of the change: goto_scene asks for it, and the scene and its music are looked
  // at after a frame has run.
  void go(const char* scene) {
    runtime().goto_scene(scene);
    step();
  }
};

// The other tests play real assets, so a missing sound file shows up here by name and not as a
// puzzling failure further down.
TEST_F(SoundManagerTest, SoundFilesOfTheGameAreThere) {
  ASSERT_TRUE(audio().has_sound_file("snd_click"));
  ASSERT_TRUE(audio().has_sound_file("snd_main_menu_music"));
}

TEST_F(SoundManagerTest, VolumeChangeReachesEveryNonFixedSoundOfTheTypeOnly) {
  struct Playing {
    int type;
    bool fixed;
    audio::Instance sound;
  };
  std::vector<Playing> playing;
  // Every type gets one ordinary and one fixed sound, so each volume change has both a sound to
  // reach and sounds to leave alone.
  for (int type = 0; type < kSoundTypeCount; ++type) {
    playing.push_back({type, false, sm().play("snd_low_fuel", true, type, true)});
    playing.push_back({type, true, sm().play("snd_low_fuel", true, type, true, false, false, 10, true)});
  }
  // A rival's engine: started by its car at half the effects gain, recorded afterwards.
  const audio::Instance rival = audio().play(audio().sound("snd_engine"), 1, true);
  audio().set_gain(rival, 0.5);
  // The manager did not start this sound, but once recorded under type 0 it obeys that type. The
  // new gain replaces the old one and does not scale it: 0.3 gives 0.3, not 0.15.
  sm().add_to_check_list(rival, "snd_engine", false, 0);
  playing.push_back({0, false, rival});
  for (const Playing& p : playing) ASSERT_TRUE(p.sound);

  struct Case {
    int type;
    double gain;
  };
  for (const Case c : {Case{0, 0.3}, Case{1, 0.6}, Case{2, 0.2}, Case{3, 0.7}, Case{0, 0.0}}) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " gain " + std::to_string(c.gain));
    // Taken anew for each case because the gains carry over: when type 2 is set to 0.2, the
    // ordinary type 0 sound must still have the 0.3 of the first case.
    std::vector<double> before;
    for (const Playing& p : playing) before.push_back(audio().gain(p.sound));
    sm().chnage_volume_with_type(c.type, c.gain);
    for (size_t i = 0; i < playing.size(); ++i) {
      const Playing& p = playing[i];
      const double expected = (p.type == c.type && !p.fixed) ? c.gain : before[i];
      EXPECT_DOUBLE_EQ(audio().gain(p.sound), expected) << "sound " << i;
    }
  }
}

// With the music off, types 1 and 2 still report their gain of 0.75 and still return a playing
// instance, but that instance starts at gain 0.
TEST_F(SoundManagerTest, EffectTypesReadEffectKeysAndMusicTypesReadMusicKeys) {
  auto& progress = runtime_state().gameProgress;
  progress["effect_on"] = true;
  progress["effect_gain"] = 0.25;
  progress["music_on"] = false;
  progress["music_gain"] = 0.75;
  struct Case {
    int type;
    bool on;
    double gain;
  };
  for (const Case c : {Case{0, true, 0.25}, Case{3, true, 0.25}, Case{1, false, 0.75}, Case{2, false, 0.75}}) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(sm().sound_type_to_check_enable(c.type), c.on);
    EXPECT_DOUBLE_EQ(sm().get_gain_with_type(c.type), c.gain);
    const audio::Instance s = sm().play("snd_click", true, c.type);
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(audio().gain(s), c.on ? c.gain : 0.0);
  }
}

// Values of the wrong kind must not throw or silence the game: text for the switch reads as on,
// text for a gain reads as 1, and the out-of-range 7 reads as 1 too.
TEST_F(SoundManagerTest, BadVolumesInTheProgressMapFallBack) {
  auto& progress = runtime_state().gameProgress;
  progress["effect_on"] = "yes";
  progress["effect_gain"] = "loud";
  progress["music_gain"] = 7;
  EXPECT_TRUE(sm().sound_type_to_check_enable(0));
  EXPECT_DOUBLE_EQ(sm().get_gain_with_type(0), 1);
  EXPECT_DOUBLE_EQ(sm().get_gain_with_type(2), 1);
}

// Switched-off music runs at gain 0 instead of not being started, so turning it on is a change of
// gain and the tune is not begun again.
TEST_F(SoundManagerTest, MusicSwitchedOffStartsSilentAndComesUpWithoutRestart) {
  runtime_state().gameProgress["music_on"] = false;
  go("rm_main_menu");
  const audio::Instance music = sound_state().background_sound;
  ASSERT_TRUE(audio().is_playing(music));
  EXPECT_DOUBLE_EQ(audio().gain(music), 0);
  // The volume window confirmed with music on.
  sm().chnage_volume_with_type(1, 0.9);
  sm().chnage_volume_with_type(2, 0.9);
  step();
  // The same instance shows that the step after the volume change did not start the music a second
  // time.
  EXPECT_EQ(sound_state().background_sound, music);
  EXPECT_DOUBLE_EQ(audio().gain(music), 0.9);
}

// The type 2 list grows by one record for each start and keeps those of music already stopped, so
// its size counts the starts: 1 in the menu, 2 in the race, 3 back in the menu.
TEST_F(SoundManagerTest, MusicAcrossMenuRaceRestartAndBack) {
  go("rm_main_menu");
  const audio::Instance menu_music = sound_state().background_sound;
  ASSERT_EQ(list(2).size(), 1u);
  EXPECT_EQ(list(2)[0].name, "snd_main_menu_music");

  go("rm_free_res");  // the menu music plays on through the intermediate scene
  EXPECT_EQ(sound_state().background_sound, menu_music);
  go("terrain_room");
  const audio::Instance race_music = sound_state().background_sound;
  EXPECT_FALSE(audio().is_playing(menu_music));
  ASSERT_TRUE(audio().is_playing(race_music));
  ASSERT_EQ(list(2).size(), 2u);
  EXPECT_EQ(list(2)[1].name, "snd_race_music");

  // A restart ends and re-enters the same scene; the race music has to run through it with neither
  // a new instance nor a new record.
  runtime().restart_scene();
  step();
  EXPECT_EQ(sound_state().background_sound, race_music);
  EXPECT_EQ(list(2).size(), 2u);

  go("rm_free_res");  // leaving the race: the menu music comes back in the intermediate scene
  EXPECT_FALSE(audio().is_playing(race_music));
  const audio::Instance back = sound_state().background_sound;
  EXPECT_TRUE(audio().is_playing(back));
  go("rm_main_menu");
  EXPECT_EQ(sound_state().background_sound, back);
  ASSERT_EQ(list(2).size(), 3u);
  EXPECT_EQ(list(2)[2].name, "snd_main_menu_music");

  // Entering rm_start ends the music, although the same tune had just survived the step from
  // rm_free_res to the menu.
  go("rm_start");
  EXPECT_FALSE(audio().is_playing(back));
}

TEST_F(SoundManagerTest, SceneEndStopsTypesZeroAndOneAndSparesTwoAndThree) {
  go("rm_main_menu");
  const audio::Instance effect = sm().play("snd_low_fuel", true, 0, true);
  const audio::Instance music = sm().play("snd_race_music", true, 1, true);
  const audio::Instance across = sm().play("snd_low_fuel", true, 3, true);
  const audio::Instance background = sound_state().background_sound;
  // Pausing before the change makes the scene end deal with paused sounds. Resuming afterwards
  // shows that types 0 and 1 were really stopped and not merely held, and that 2 and 3 can go on.
  audio().pause_all();
  go("rm_garage");
  audio().resume_all();
  step();
  EXPECT_FALSE(audio().is_playing(effect));
  EXPECT_FALSE(audio().is_playing(music));
  EXPECT_TRUE(list(0).empty());
  EXPECT_TRUE(list(1).empty());
  EXPECT_TRUE(audio().is_playing(across));
  EXPECT_TRUE(audio().is_playing(background));
  EXPECT_EQ(list(3).size(), 1u);
}

// The second sound is started on the engine and is unknown to the manager. A leftover record of
// the first one must not lead a volume change or a second stop_all to it, even though both play
// the same asset.
TEST_F(SoundManagerTest, StoppedRecordsNeverReachANewerSound) {
  const audio::Instance old_click = sm().play("snd_low_fuel", true, 0, true);
  sm().stop_all();
  const audio::Instance newer = audio().play(audio().sound("snd_low_fuel"), 10, true);
  sm().chnage_volume_with_type(0, 0.1);
  sm().stop_all();
  EXPECT_NE(old_click, newer);
  EXPECT_TRUE(audio().is_playing(newer));
  EXPECT_DOUBLE_EQ(audio().gain(newer), 1);
}

TEST_F(SoundManagerTest, PlayFailures) {
  const std::filesystem::path bad = save_root() / "broken";
  // play adds the .ogg ending to a stream name itself, so the file is written with it while the
  // case passes the bare path.
  std::ofstream(bad.string() + ".ogg") << "not a sound";
  struct Case {
    const char* what;
    std::string name;
    bool is_asset;
    bool no_stack;
    std::string log;  // empty: no line at all
  };
  // This sound is the one already playing for the no-stack case and also the single type 0 record
  // that every failed call must leave as it is.
  ASSERT_TRUE(sm().play("snd_low_fuel", true, 0, true));
  const std::vector<Case> cases = {
      {"no stack while the asset plays", "snd_low_fuel", true, true, ""},
      {"no asset of that name", "snd_nothing_here", true, false, ""},
      {"missing stream file", "music/absent", false, false, "NO FOUND AUDIO FILE TO PLAY - music/absent.ogg"},
      {"stream that cannot open", bad.string(), false, false, "ERROR LOAD FILE TO PLAY - " + bad.string() + ".ogg"},
      {"sound type out of range", "snd_click", true, false, "sound type 4 is not 0-3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::LogCapture log;
    // The type is read off the expected log text, so the out-of-range case needs no column of its
    // own in the table.
    const int type = c.log.find("type 4") != std::string::npos ? 4 : 0;
    EXPECT_FALSE(sm().play(c.name, c.is_asset, type, false, c.no_stack));
    EXPECT_EQ(list(0).size(), 1u);
    if (c.log.empty()) {
      // The capture is new for each case, so a refusal that should be silent is not blamed for an
      // earlier line.
      EXPECT_TRUE(log.lines().empty());
    } else {
      EXPECT_TRUE(log.contains(c.log)) << c.log;
    }
  }
}

TEST_F(SoundManagerTest, StreamedFilePlaysAndIsFreedWithItsType) {
  const std::filesystem::path copy = save_root() / "tune";
  std::filesystem::copy_file(std::filesystem::path(BR_BINARY_DIR) / "data/sounds/snd_click.ogg",
                             copy.string() + ".ogg");
  const audio::Instance s = sm().play(copy.string(), false, 0, true);
  ASSERT_TRUE(s);
  ASSERT_EQ(list(0).size(), 1u);
  // Copied out before the stop so that the stream can still be asked about. Its record owns the
  // stream: stopping the type has to free it as well as end the sound.
  const audio::Sound stream = list(0)[0].stream;
  EXPECT_TRUE(audio().is_valid(stream));
  sm().stop_sound_type(0);
  EXPECT_FALSE(audio().is_valid(stream));
  EXPECT_FALSE(audio().is_playing(s));
}

// Started at gain 1, the sound is at 0.7 after the third frame and 0.1 after the ninth. The tenth
// would bring it to 0, so it is stopped and leaves the list in that same frame.
TEST_F(SoundManagerTest, FadeListStepsDownByATenthAndStopsAtTheTenthFrame) {
  const audio::Instance s = audio().play(audio().sound("snd_low_fuel"), 10, true);
  sound_state().list_fade_sound.push_back(s);
  for (int frame = 1; frame <= 9; ++frame) {
    step();
    ASSERT_TRUE(audio().is_playing(s)) << frame;
    EXPECT_TRUE(eq(audio().gain(s), 1 - 0.1 * frame)) << frame << ": " << audio().gain(s);
  }
  step();
  EXPECT_FALSE(audio().is_playing(s));
  EXPECT_TRUE(sound_state().list_fade_sound.empty());
}

// Both sounds have ended before the first step and could leave together, yet the list goes from 2
// to 1 to 0 over two frames. Code that waits for it to empty must allow a frame for each entry.
TEST_F(SoundManagerTest, FadeListDropsAtMostOneSoundPerFrame) {
  const audio::Instance a = audio().play(audio().sound("snd_low_fuel"), 10, true);
  const audio::Instance b = audio().play(audio().sound("snd_low_fuel"), 10, true);
  audio().stop(a);
  audio().stop(b);
  sound_state().list_fade_sound = {a, b};
  step();
  EXPECT_EQ(sound_state().list_fade_sound.size(), 1u);
  step();
  EXPECT_TRUE(sound_state().list_fade_sound.empty());
}

}  // namespace
}  // namespace br::runtime
