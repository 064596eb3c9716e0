#include "ui/dialogs/generic_dialog.h"

#include <gtest/gtest.h>

#include "platform/storage/protected_file.h"
#include "runtime/images.h"
#include "runtime/older_globals.h"
#include "runtime/runtime_state.h"
#include "ui/dialogs/dialog_actions.h"
#include "ui/ui_elements.h"
#include "ui/ui_fixture.h"

namespace {

// A bare entity that plays the dialog's owner and screen, so a test can see which of them is
// destroyed or written to.
class dialog_owner_thing : public br::engine::Entity {
  BR_ENTITY_TYPE(dialog_owner_thing, br::engine::Entity)
};

using namespace br::ui;
using br::runtime::older_globals;

class GenericDialog : public br::ui::testing::UiTest {
 protected:
  // A failed build is only recorded, so the caller still gets the dialog. The runtime owns it, and
  // the reference is of no use once the dialog is closed and removed.
  generic_dialog& open(const char* name) {
    generic_dialog& d = *runtime().create<generic_dialog>(512, 287.5, -100).get();
    EXPECT_TRUE(get_dialog(d, name)) << name;
    return d;
  }
  // target() yields a pointer only when the stored callable is exactly a plain void function
  // pointer. A lambda that calls the same action would give null and count as a mismatch.
  static bool runs(const generic_dialog_button& b, void (*action)()) {
    const auto* target = b.use.target<void (*)()>();
    return target != nullptr && *target == action;
  }
};

// One expected part of a dialog. With the dialog at depth -100, a button's -1 means -101.
struct Part {
  const char* type;
  int ind;
  double x, y;
  double depth;      // relative to the dialog's
  const char* text;  // the label's or the text's words; "" for a picture
};

TEST_F(GenericDialog, EachDialogHasItsPartsAtTheirPlaces) {
  struct Case {
    const char* dialog;
    std::vector<Part> parts;
  };
  // The parts are compared by index, so each row must keep the order in which the dialog stores
  // them: buttons, then text, then picture.
  const Case cases[] = {
      {"no_inet",
       {{"generic_dialog_button", 3, 512, 441.5, -1, "OK"},
        {"generic_dialog_text", 2, 512, 298.5, -2, "No internet"},
        {"generic_dialog_picture", 1, 512, 175.5, -3, ""}}},
      {"exit",
       {{"generic_dialog_button", 2, 512, 430.5, -1, "OK"}, {"generic_dialog_text", 1, 512, 224.5, -2, "leave"}}},
      {"rate_us",
       {{"generic_dialog_button", 0, 294, 449.5, -1, "RATE"},
        {"generic_dialog_button", 1, 639, 449.5, -1, "FEEDBACK"},
        {"generic_dialog_text", 0, 512, 152.5, -2, "five stars"},
        {"generic_dialog_picture", 0, 512, 279.5, -3, ""}}},
      {"start_lang",
       {{"generic_dialog_button", 4, 241, 458.5, -1, "RETRY"},
        {"generic_dialog_button", 5, 512, 458.5, -1, "ENGLISH"},
        {"generic_dialog_button", 6, 783, 458.5, -1, "OTHER"},
        {"generic_dialog_text", 3, 512, 288.5, -2, "voices"},
        {"generic_dialog_picture", 2, 512, 169.5, -3, ""}}},
  };
  // Maps a button's ind to the number of its label in dialog_text(). Buttons 2 and 3 share label
  // 7, the "OK" of the exit and no_inet dialogs.
  const std::map<int, int> text_of_label = {{0, 6}, {1, 10}, {2, 7}, {3, 7}, {4, 17}, {5, 18}, {6, 19}};
  for (const Case& c : cases) {
    generic_dialog& d = open(c.dialog);
    std::vector<br::engine::Entity*> parts;
    for (auto& p : d.parts) {
      // Touch blockers also sit in d.parts but have no row in the table, so they are left out
      // before counting.
      if (!p.get()->is<block_touch>()) parts.push_back(p.get());
    }
    // Must stop on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(parts.size(), c.parts.size()) << c.dialog;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const Part& want = c.parts[i];
      br::engine::Entity& got = *parts[i];
      EXPECT_EQ(got.type_name(), want.type) << c.dialog << " " << i;
      EXPECT_EQ(got.x, want.x) << c.dialog << " " << i;
      EXPECT_EQ(got.y, want.y) << c.dialog << " " << i;
      EXPECT_EQ(got.depth, d.depth + want.depth) << c.dialog << " " << i;
      if (auto* b = got.as<generic_dialog_button>()) {
        EXPECT_EQ(b->ind, want.ind);
        // Only a fragment has to match, so the full wording can change around it.
        EXPECT_NE(dialog_text(text_of_label.at(b->ind)).find(want.text), std::string::npos) << c.dialog;
        EXPECT_TRUE(b->use) << c.dialog;
      }
      if (auto* t = got.as<generic_dialog_text>()) {
        EXPECT_EQ(t->ind, want.ind);
        EXPECT_EQ(t->col, (br::gfx::Colour{120, 72, 41, 255}));
      }
      if (auto* p = got.as<generic_dialog_picture>()) {
        EXPECT_EQ(p->ind, want.ind);
        EXPECT_NE(p->sprite_index, br::runtime::spr_gear()) << c.dialog << ": its picture file is built";
      }
      if (auto* b = got.as<generic_dialog_button>()) {
        EXPECT_NE(b->sprite_index, br::runtime::spr_gear()) << c.dialog;
      }
    }
    // Closing here also clears the stage: the counts below cover the whole runtime, so a leftover
    // part would spoil the next case.
    d.event_user(0);
    step(1);
    EXPECT_EQ(count<generic_dialog_button>() + count<generic_dialog_text>() + count<generic_dialog_picture>(), 0)
        << "closing " << c.dialog << " takes its parts with it";
  }
}

TEST_F(GenericDialog, ButtonsRunTheirActions) {
  generic_dialog& exit = open("exit");
  auto* yes = runtime().first_of<generic_dialog_button>();
  EXPECT_TRUE(runs(*yes, yes_exit));
  // Each dialog is closed before the next opens, since first_of and find_all search the whole
  // runtime and could return an older dialog's button.
  exit.event_user(0);
  step(1);
  open("no_inet");
  EXPECT_TRUE(runs(*runtime().first_of<generic_dialog_button>(), dialog_ok));
  runtime().first_of<generic_dialog>()->event_user(0);
  step(1);
  open("start_lang");
  const auto buttons = find_all<generic_dialog_button>();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_TRUE(runs(*buttons[0], retry_download));
  EXPECT_TRUE(runs(*buttons[1], def_lang));
  EXPECT_TRUE(runs(*buttons[2], another_lang));
  runtime().first_of<generic_dialog>()->event_user(0);
  step(1);
  open("rate_us");
  EXPECT_TRUE(runs(*runtime().first_of<generic_dialog_button>(), rate_app));
}

TEST_F(GenericDialog, TappingTheExitButtonEndsTheGame) {
  bool quit = false;
  br::app::platform().quit = [&] { quit = true; };
  open("exit");
  step(2);
  // This is the position of the exit dialog's only button in the table above, so the tap goes
  // through real touch handling instead of calling yes_exit directly.
  tap(0, 512, 430.5);
  step(3);
  EXPECT_TRUE(quit);
  // The hook captures the local quit by reference and must not outlive this test.
  br::app::platform().quit = nullptr;
}

TEST_F(GenericDialog, UnknownNamesBuildNothingAndTheBackKeyCloses) {
  generic_dialog& d = *runtime().create<generic_dialog>(512, 287.5, -100).get();
  EXPECT_FALSE(get_dialog(d, "settings"));
  EXPECT_EQ(count<generic_dialog_button>(), 0);
  // The refused name leaves the entity usable: the same one now becomes the exit dialog.
  get_dialog(d, "exit");
  step(1);
  back();
  step(2);
  EXPECT_EQ(count<generic_dialog>(), 0);
  EXPECT_EQ(count<generic_dialog_button>(), 0);
}

TEST_F(GenericDialog, StartLanguageDialogTakesOverItsOwner) {
  generic_dialog& d = *runtime().create<generic_dialog>(512, 287.5, -100).get();
  auto owned = runtime().create<dialog_owner_thing>(0, 0, 0);
  auto screen = runtime().create<dialog_owner_thing>(0, 0, 0);
  // Starts from a value other than -1, so the later check proves that the dialog reset it.
  screen.get()->set_var("obj", 42);
  // Owner, screen and scale must be set before get_dialog(), which acts on them during the call;
  // the checks follow without a step in between. The scales differ from 1 so that their reset
  // shows.
  d.ist = owned;
  d.scr = screen;
  d.image_xscale = 0.4;
  d.image_yscale = 0.6;
  get_dialog(d, "start_lang");
  EXPECT_FALSE(d.track_back_key);
  EXPECT_EQ(d.image_xscale, 1);
  EXPECT_EQ(d.image_yscale, 1);
  EXPECT_FALSE(owned.get());
  EXPECT_EQ(screen.get()->var("obj"), -1);
  step(1);
  back();
  step(2);
  EXPECT_EQ(count<generic_dialog>(), 1) << "its back key is off";
}

TEST_F(GenericDialog, RetryWithoutNetworkShowsOneNoticeUntilItsPauseEnds) {
  std::vector<std::string> toasts;
  dialog_actions_state().hooks.show_toast = [&](const std::string& t) { toasts.push_back(t); };
  session().stand_ins().network.set_connected(false);
  runtime().create<lang_control>(0, 0, 0);
  generic_dialog& d = open("start_lang");
  // The first call shows the notice and turns d.toast off, which silences the second. After 180
  // steps the flag is on again.
  retry_download();
  retry_download();  // toast is false now: nothing more
  EXPECT_EQ(toasts, std::vector<std::string>{"Check your network connection"});
  EXPECT_FALSE(d.toast);
  step(180);
  EXPECT_TRUE(d.toast);
  dialog_actions_state().hooks.show_toast = nullptr;
}

TEST_F(GenericDialog, RetryStartsTheDownloadOnlyWhenTheServiceSaysStart) {
  std::vector<std::string> folders;
  // The hook captures answer by reference, so assigning to it changes what the next
  // retry_download() receives.
  std::string answer = R"({"r":"busy"})";
  dialog_actions_state().hooks.start_asset_pack_download = [&](const std::string& f) {
    folders.push_back(f);
    return answer;
  };
  auto* control = runtime().create<lang_control>(0, 0, 0).get();
  control->lang_list = {"de", "fr"};
  control->pending_loc = "fr";
  runtime().create<voice_language_button>(0, 0, 0);
  open("start_lang");
  retry_download();
  EXPECT_EQ(folders, std::vector<std::string>{"sound/fr"});
  // Any reply but "start" leaves the dialog and the language button in place and load unset; text
  // that is not JSON is handled the same way.
  EXPECT_FALSE(control->load);
  EXPECT_EQ(count<generic_dialog>(), 1);
  EXPECT_EQ(count<voice_language_button>(), 1);
  answer = "not json at all";
  retry_download();
  EXPECT_EQ(count<generic_dialog>(), 1);
  answer = R"({"r":"start"})";
  retry_download();
  EXPECT_TRUE(control->load);
  EXPECT_TRUE(older_globals().auto_lang);
  EXPECT_EQ(count<generic_dialog>(), 0);
  EXPECT_EQ(count<voice_language_button>(), 0);
  control->pending_loc = "it";  // a locale without a pack downloads nothing
  retry_download();
  // The three requests are the busy, the malformed and the start one, so the call for "it" never
  // reached the hook.
  EXPECT_EQ(folders.size(), 3u);
  dialog_actions_state().hooks.start_asset_pack_download = nullptr;
}

TEST_F(GenericDialog, KeepingEnglishAndRatingSaveTheOlderSettings) {
  runtime().add_scene("rm_main_menu", 1024, 575, {});
  runtime().add_scene("rm_free_res", 1024, 575, {});
  older_globals().current_mod = "de";
  def_lang();
  EXPECT_EQ(older_globals().current_mod, "en");
  // No step has run, so this checks the requested scene, not a finished change.
  EXPECT_EQ(br::runtime::runtime_state().room_next_, "rm_main_menu");
  open("rate_us");
  rate_app();
  EXPECT_EQ(count<generic_dialog>(), 0);
  EXPECT_EQ(session().stand_ins().web_page.opened(),
            std::vector<std::string>{"market://details?id=" + dialog_actions_state().android_package});
  // Reads the setting back from storage, which shows that rate_app() saved it and did not just set
  // it in memory.
  EXPECT_EQ(br::storage::load_protected("setting.json").map->at("rate"), 1);
}

}  // namespace
