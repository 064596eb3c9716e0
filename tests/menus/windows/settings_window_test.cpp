// The settings window over the main menu and the volume window it opens: the close action and
// the back key (the volume window first), the language button, the two links (online only,
// their fixed https addresses), the cloud button's states and taps, and the volume window's
// sliders, icons, OK and CANCEL.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "locale/get_text.h"
#include "menus/menus_fixture.h"
#include "menus/windows/settings/settings_window.h"
#include "menus/windows/settings/volume_window.h"
#include "menus/windows/settings/web_links.h"
#include "platform/app/platform.h"
#include "platform/audio/engine.h"
#include "platform/sdk/services.h"
#include "race/scene/race_state.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "runtime/sound_manager.h"

namespace br::menus::testing {
namespace {

class SettingsWindowTest : public MenusTest {
 protected:
  // The two gains differ so that a mix-up of the channels shows. Tests that need to be offline
  // switch the network off themselves.
  SettingsWindowTest() {
    runtime::runtime_state().network_exists = true;
    auto& p = runtime::runtime_state().gameProgress;
    p["effect_gain"] = 0.7;
    p["music_gain"] = 0.5;
    p["effect_on"] = true;
    p["music_on"] = true;
  }
  // Keeps one test's fake account from reaching the next. This runs after the test body's locals
  // are gone, so tests whose hooks capture locals by reference also clear them at their end.
  ~SettingsWindowTest() override { menus_state().hooks = {}; }

  main_menu_settings* open_settings() {
    open("rm_main_menu");
    ui::castomize_button* b = button_with("spr_setting_btn");
    if (!b) return nullptr;
    tap_on(*b);
    return find<main_menu_settings>();
  }
  volume_settings* open_volume() {
    if (!open_settings()) return nullptr;
    tap_on(*button_with("spr_settings_volume_btn"));
    return find<volume_settings>();
  }
  // Both links share one box picture, so they are told apart by their caption in the current
  // language.
  ui::castomize_button* link(const char* key) {
    for (auto* b : buttons_with("spr_settings_link_box"))
      if (b->text_id.get() && b->text_id.get()->static_text == locale::get_text(key)) return b;
    return nullptr;
  }
  // Drags a slider from its knob to a screen-layer x.
  void drag(volume_change_slider& s, double to_x) {
    // The knob's centre follows the progress: at 0.5 it stands halfway along the track. The target
    // x is not limited here, so a test can pull past either end.
    const double from = s.track_left() + s.track_width() * s.volume_progress;
    press(0, from, s.y);
    step();
    move(0, to_x, s.y);
    step();
    release(0, to_x, s.y);
    step();
  }
  // OK and CANCEL share one picture: frame 1 is OK, frame 0 is CANCEL.
  ui::castomize_button* dialog_button(int frame) {
    for (auto* b : buttons_with("spr_close_volume_settings"))
      if (b->image_index == frame) return b;
    return nullptr;
  }
  // Switches read as numbers too, so a stored true compares equal to 1 and false to 0.
  double progress(const char* key) { return runtime::progress_number(key); }
};

TEST_F(SettingsWindowTest, TheBackKeyClosesTheVolumeWindowFirstThenTheSettings) {
  ASSERT_NE(open_volume(), nullptr);
  back();
  step(3);
  EXPECT_EQ(find<volume_settings>(), nullptr);
  // One press closes only the window in front; the settings need a second one.
  EXPECT_NE(find<main_menu_settings>(), nullptr);
  back();
  step(3);
  EXPECT_EQ(find<main_menu_settings>(), nullptr);
  EXPECT_FALSE(ui::modal_window_open());
  // The press that closed the settings must not also count as leaving the menu.
  EXPECT_TRUE(find_named("exit_prompt").empty());
}

TEST_F(SettingsWindowTest, TheLanguageButtonGoesToTheLanguageScreen) {
  ASSERT_NE(open_settings(), nullptr);
  tap_on(*button_with("spr_settings_language_btn"));
  step(5);
  EXPECT_EQ(runtime().scene_name(), "rm_select_language");
}

TEST_F(SettingsWindowTest, TheLinksOpenTheirHttpsPagesOnlyOnline) {
  ASSERT_NE(open_settings(), nullptr);
  ASSERT_NE(link("terms_of_use"), nullptr);
  ASSERT_NE(link("privacy_policy"), nullptr);
  // Smaller y is higher on the screen, so the terms stand above the privacy policy.
  EXPECT_LT(link("terms_of_use")->y, link("privacy_policy")->y);
  runtime::runtime_state().network_exists = false;
  tap_on(*link("terms_of_use"));
  EXPECT_TRUE(session().stand_ins().web_page.opened().empty());
  runtime::runtime_state().network_exists = true;
  tap_on(*link("terms_of_use"));
  tap_on(*link("privacy_policy"));
  // Comparing the whole list also shows that the offline tap was dropped, not kept to open its
  // page later.
  EXPECT_EQ(session().stand_ins().web_page.opened(),
            (std::vector<std::string>{std::string(kTermsOfUseUrl), std::string(kPrivacyPolicyUrl)}));
  // The iOS address is checked directly, as the desktop taps never use it; plain http and file
  // addresses are refused.
  EXPECT_TRUE(openable_url(kTermsOfUseUrlIos));
  EXPECT_FALSE(openable_url("http://example.com"));
  EXPECT_FALSE(openable_url("file:///etc/passwd"));
}

// ---- the cloud button ----

TEST_F(SettingsWindowTest, TheCloudButtonShowsTheAccountsState) {
  // The account holds whether the player is signed in, whether the cloud copy has loaded, and the
  // date text. These give status 0 when signed out, 1 while loading and 2 once loaded.
  struct Case {
    CloudAccount account;
    bool online;
    double status;
    bool loading;
    int frame;
    std::string line;
  };
  // The last two cases differ only in the network: going offline keeps status 2 and the date but
  // turns the picture from frame 1 to frame 0.
  const Case cases[] = {
      {{false, false, ""}, true, 0, false, 0, locale::get_text("cloud_off")},
      {{true, false, ""}, true, 1, true, 0, " "},
      {{true, true, "29.12.2026"}, true, 2, false, 1, locale::get_text("cloud_update") + " 29.12.2026"},
      {{true, true, "29.12.2026"}, false, 2, false, 0, locale::get_text("cloud_update") + " 29.12.2026"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + (c.online ? " online" : " offline"));
    // Set before the window opens, because the checks follow without waiting for a refresh. The
    // account is copied into the hook, so it does not depend on the loop variable.
    menus_state().hooks.cloud_account = [account = c.account] { return account; };
    runtime::runtime_state().network_exists = c.online;
    ASSERT_NE(open_settings(), nullptr);
    cloud_storage_btn* b = find<cloud_storage_btn>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->status_id, c.status);
    EXPECT_EQ(b->now_loading, c.loading);
    EXPECT_EQ(b->image_index, c.frame);
    ASSERT_NE(b->text_id_last_upload.get(), nullptr);
    EXPECT_EQ(b->text_id_last_upload.get()->static_text, c.line);
  }
}

TEST_F(SettingsWindowTest, TheCloudButtonFollowsASignInWithinFiveSeconds) {
  CloudAccount account;
  // Captured by reference, so assigning to account later changes what the button is told at its
  // next look.
  menus_state().hooks.cloud_account = [&account] { return account; };
  ASSERT_NE(open_settings(), nullptr);
  cloud_storage_btn* b = find<cloud_storage_btn>();
  ASSERT_NE(b, nullptr);
  account = {true, true, "today"};
  // Stops ten frames short of the refresh to see the old state still shown; the 20 steps after it
  // carry the count ten frames past.
  step(kCloudRefreshFrames - 10);
  EXPECT_EQ(b->status_id, 0);
  step(20);
  EXPECT_EQ(b->status_id, 2);
  EXPECT_EQ(b->text_id_last_upload.get()->static_text, locale::get_text("cloud_update") + " today");
  // The sign-in controller's refresh after a cloud write.
  account = {false, false, ""};
  // The event rereads the account at once, with no wait for the periodic refresh.
  b->on_user_event(0);
  EXPECT_EQ(b->status_id, 0);
  // The hook refers to a local variable, so it must go before that variable does.
  menus_state().hooks.cloud_account = {};
}

TEST_F(SettingsWindowTest, ATapSignsInOrSavesOnlineAndAtMostOnceInFourSeconds) {
  CloudAccount account;
  int saves = 0;
  bool wrote = false;
  MenusHooks& hooks = menus_state().hooks;
  hooks.cloud_account = [&account] { return account; };
  hooks.cloud_save_data = [&saves] { ++saves; };
  hooks.cloud_save_data_wrote = [&wrote] { return wrote; };
  ASSERT_NE(open_settings(), nullptr);
  cloud_storage_btn* b = find<cloud_storage_btn>();
  ASSERT_NE(b, nullptr);
  const sdk::StandInSignIn& sign_in = session().stand_ins().sign_in;
  saves = 0;  // the main menu's own save at its start

  runtime::runtime_state().network_exists = false;
  tap_on(*b);
  EXPECT_EQ(sign_in.prompts_shown(), 0);
  // A refused offline tap starts no waiting time, so the first online tap right after it counts.
  EXPECT_EQ(b->click_timeout, 0);

  runtime::runtime_state().network_exists = true;
  tap_on(*b);
  EXPECT_EQ(sign_in.prompts_shown(), 1);
  tap_on(*b);  // within 4 seconds
  EXPECT_EQ(sign_in.prompts_shown(), 1);

  step(kCloudClickTimeoutFrames);
  account = {true, false, ""};  // signed in, the cloud copy still loading
  b->on_user_event(0);
  tap_on(*b);
  EXPECT_EQ(sign_in.prompts_shown(), 1);
  EXPECT_EQ(saves, 0);
  // The tap neither signed in nor saved, yet it started a new wait: the earlier one had already
  // run out.
  EXPECT_GT(b->click_timeout, 200);

  step(kCloudClickTimeoutFrames);
  account = {true, true, "today"};
  b->on_user_event(0);
  tap_on(*b);  // the cloud copy belongs to another save: nothing is written
  // The save is asked for, but the hook reports that nothing was written, so pressed_save stays 0.
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(b->pressed_save, 0);
  step(kCloudClickTimeoutFrames);
  wrote = true;
  tap_on(*b);
  EXPECT_EQ(saves, 2);
  // Read by its name as an entity variable; the fallback -1 makes a missing variable fail rather
  // than pass as a value.
  EXPECT_EQ(b->var("pressed_save").value_or(-1), 1);
  hooks = {};
}

// ---- the volume window ----

TEST_F(SettingsWindowTest, TheSlidersStartAtTheSavedVolumesAndFollowTheFinger) {
  // Slider 0 is the effects channel and slider 1 the music channel, here and in the tests below.
  volume_settings* w = open_volume();
  ASSERT_NE(w, nullptr);
  volume_change_slider* effects = w->sliders[0].get();
  volume_change_slider* music = w->sliders[1].get();
  ASSERT_NE(effects, nullptr);
  ASSERT_NE(music, nullptr);
  EXPECT_DOUBLE_EQ(effects->volume_progress, 0.7);
  EXPECT_DOUBLE_EQ(music->volume_progress, 0.5);
  drag(*music, music->track_left() + music->track_width() * 0.25);
  EXPECT_NEAR(music->volume_progress, 0.25, 1e-9);
  // Three track lengths to the right is far past the end, and the progress is held at 1.
  drag(*music, music->track_left() + music->track_width() * 3);
  EXPECT_DOUBLE_EQ(music->volume_progress, 1);
  EXPECT_TRUE(w->music_enable);
  // Nothing is stored before OK.
  EXPECT_EQ(progress("music_gain"), 0.5);
}

TEST_F(SettingsWindowTest, AKnobAtFullVolumeIsGrabbedOnItsWholeFace) {
  runtime::runtime_state().gameProgress["music_gain"] = 1;
  volume_settings* w = open_volume();
  ASSERT_NE(w, nullptr);
  volume_change_slider* music = w->sliders[1].get();
  ASSERT_NE(music, nullptr);
  // The knob's real picture width sets the distances, so the test follows the artwork if its size
  // changes.
  const gfx::ImageInfo& knob = session().renderer().images().info(session().renderer().image("spr_volume_slider_knob"));
  const double right_end = music->track_left() + music->track_width();
  // The knob's centre stands on the track's right end; its right half lies past it.
  for (double dx : {0.0, knob.width * 0.4}) {
    SCOPED_TRACE(dx);
    // Puts the knob back at the right end, since the round before left it in the middle.
    music->volume_progress = 1;
    press(0, right_end + dx, music->y);
    step();
    move(0, music->track_left() + music->track_width() * 0.5, music->y);
    step();
    release(0, music->track_left() + music->track_width() * 0.5, music->y);
    step();
    EXPECT_NEAR(music->volume_progress, 0.5, 1e-9);
  }
  // Beyond the knob a press grabs nothing.
  press(0, right_end + knob.width, music->y);
  step();
  move(0, music->track_left(), music->y);
  step();
  release(0, music->track_left(), music->y);
  step();
  // The press was a full knob width past the end, where even a knob at full volume reaches only
  // half a width. Had it grabbed, the move to the left end would have given 0.
  EXPECT_NEAR(music->volume_progress, 0.5, 1e-9);
}

TEST_F(SettingsWindowTest, OffAtTheFarLeftThenOnAgainComesBackAtAFifth) {
  volume_settings* w = open_volume();
  ASSERT_NE(w, nullptr);
  volume_change_slider* effects = w->sliders[0].get();
  // Pulled 40 past the left end, the slider stops at 0 and also switches its channel off.
  drag(*effects, effects->track_left() - 40);
  EXPECT_EQ(effects->volume_progress, 0);
  EXPECT_FALSE(w->effects_enable);
  tap_on(*dialog_button(1));
  step(2);
  EXPECT_EQ(find<volume_settings>(), nullptr);
  EXPECT_EQ(progress("effect_gain"), 0);
  EXPECT_EQ(progress("effect_on"), 0);
  // Only the effects slider was moved, so OK must leave the music gain as it was.
  EXPECT_EQ(progress("music_gain"), 0.5);

  tap_on(*button_with("spr_settings_volume_btn"));
  // The first window is gone, so the old pointer is replaced before it is used again.
  w = find<volume_settings>();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->effects_enable);
  tap_on(*button_with("spr_volume_effects_icon"));
  EXPECT_TRUE(w->effects_enable);
  // The saved gain is 0, so switching on needs a level of its own; otherwise the channel would be
  // on but silent.
  EXPECT_DOUBLE_EQ(w->sliders[0].get()->volume_progress, kSwitchedOnVolume);
  tap_on(*dialog_button(1));
  step(2);
  EXPECT_DOUBLE_EQ(progress("effect_gain"), kSwitchedOnVolume);
  EXPECT_EQ(progress("effect_on"), 1);
}

TEST_F(SettingsWindowTest, OkStoresAChannelThatIsOnButAtZeroAtAFifthEvenUndrawn) {
  runtime::runtime_state().gameProgress["music_gain"] = 0;  // a save switched on but silent
  volume_settings* w = open_volume();
  ASSERT_NE(w, nullptr);
  // Calls OK on the window directly. The music gain of 0 clashes with music_on being true, and OK
  // itself has to settle it by raising the gain.
  w->ok();
  step(1, false);
  EXPECT_DOUBLE_EQ(progress("music_gain"), kSwitchedOnVolume);
  EXPECT_EQ(progress("music_on"), 1);
}

TEST_F(SettingsWindowTest, CancelLeavesTheProgressAlone) {
  volume_settings* w = open_volume();
  ASSERT_NE(w, nullptr);
  // Changes both channels in different ways, effects by the slider and music by its icon, so that
  // CANCEL has a gain and a switch to discard.
  drag(*w->sliders[0].get(), w->sliders[0].get()->track_left());
  tap_on(*button_with("spr_volume_music_icon"));
  EXPECT_FALSE(w->music_enable);
  tap_on(*dialog_button(0));
  step(2);
  EXPECT_EQ(find<volume_settings>(), nullptr);
  EXPECT_EQ(progress("effect_gain"), 0.7);
  EXPECT_EQ(progress("effect_on"), 1);
  EXPECT_EQ(progress("music_gain"), 0.5);
  EXPECT_EQ(progress("music_on"), 1);
}

TEST_F(SettingsWindowTest, ThePauseWindowOpensTheSameVolumeWindowInTheScreenLayer) {
  open("rm_main_menu");
  // The race opens the volume window through this hook, which is already filled in once the menus
  // are running.
  const auto& open_volume_settings = race::race_state().hooks.open_volume_settings;
  ASSERT_TRUE(open_volume_settings);
  open_volume_settings(512, 287.5, -300);
  volume_settings* w = find<volume_settings>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->depth, -300);
  ui::block_touch* blocker = find<ui::block_touch>();
  ASSERT_NE(blocker, nullptr);
  EXPECT_TRUE(blocker->mt_gui);
  // Smaller depths lie in front, so the blocker sits 5 behind the window and catches touches meant
  // for what is underneath.
  EXPECT_EQ(blocker->depth, -295);
  open_volume_settings(512, 287.5, -300);  // a second tap while it is open makes no second window
  EXPECT_EQ(count<volume_settings>(), 1);
  drag(*w->sliders[1].get(), w->sliders[1].get()->track_left() + w->sliders[1].get()->track_width() * 0.25);
  tap_on(*dialog_button(1));
  step(2);
  EXPECT_EQ(count<volume_settings>(), 0);
  EXPECT_NEAR(progress("music_gain"), 0.25, 1e-9);
}

TEST_F(SettingsWindowTest, OkSetsThePlayingSoundsOfBothChannels) {
  auto& sm = runtime::sm();
  sm.play("snd_click", true, 0);
  // The two sounds play on channels 0 and 2, one ruled by each slider.
  sm.play("snd_main_menu_music", true, 2, true);
  volume_settings* w = open_volume();
  ASSERT_NE(w, nullptr);
  drag(*w->sliders[0].get(), w->sliders[0].get()->track_left() - 10);
  tap_on(*dialog_button(1));
  step(2);
  audio::Engine* engine = app::platform().audio;
  ASSERT_NE(engine, nullptr);
  // Channels 0 and 3 follow the effects slider, which was pulled to 0; channel 2 follows the music
  // slider.
  for (int type : {0, 3})
    for (const auto& s : sm.list_all_sounds[type]) EXPECT_EQ(engine->gain(s.sound), 0) << type;
  // An empty list would let the loop below pass without checking a single sound.
  ASSERT_FALSE(sm.list_all_sounds[2].empty());
  for (const auto& s : sm.list_all_sounds[2]) EXPECT_DOUBLE_EQ(engine->gain(s.sound), 0.5);
}

}  // namespace
}  // namespace br::menus::testing
