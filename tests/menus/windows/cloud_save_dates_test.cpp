// The cloud copy's save date as the player reads it, in the game as it ships on a desktop,
// signed in: on the settings window's cloud button ("Updated ...") and in the
// old-save dialog ("Last save ..."), on the device's own clock.
#include <gtest/gtest.h>

#include <string>

#include "locale/get_text.h"
#include "menus/menus_state.h"
#include "menus/windows/settings/cloud_button.h"
#include "platform/app/platform.h"
#include "runtime/runtime_state.h"
#include "services/cloud_windows.h"
#include "services/services_state.h"
#include "support/time_zone.h"
#include "support/whole_game.h"
#include "ui/text_drawer.h"

namespace br::menus {
namespace {

// 20:30 UTC on 12 June 2001: 05:30 on the 13th in Tokyo.
constexpr double kSavedAt = 11485 + (20 * 60 + 30) / 1440.0;
constexpr const char* kShownInTokyo = "05:30, 13.06.2001";

class CloudSaveDates : public test::WholeGame {
 protected:
  // A player whose account is signed in.
  CloudSaveDates() : WholeGame(sdk::Os::desktop) { session().stand_ins().sign_in.script().status = 1; }
  void SetUp() override {
    WholeGame::SetUp();
    // The cloud copy of this device's line of progress, saved at kSavedAt.
    nlohmann::json copy = runtime::runtime_state().gameProgress;
    copy["cloud_last_save_date"] = kSavedAt;
    services::services_state().cloud_loaded_data = copy;
  }
  bool shown(const std::string& text) {
    bool found = false;
    runtime().for_each_of<ui::text_drawer>([&](ui::text_drawer& t) { found |= t.static_text == text; });
    return found;
  }
  test::ScopedTimeZone tokyo_{"JST-9"};
};

TEST_F(CloudSaveDates, TheSettingsButtonShowsTheLocalTime) {
  const auto& st = runtime::runtime_state();
  menus_state().hooks.open_settings(st.view_width / 2, st.view_height / 2, -150);
  step(3);
  cloud_storage_btn* b = runtime().first_of<cloud_storage_btn>();
  ASSERT_NE(b, nullptr);
  ASSERT_NE(b->text_id_last_upload.get(), nullptr);
  EXPECT_EQ(b->text_id_last_upload.get()->static_text, locale::get_text("cloud_update") + " " + kShownInTokyo);
}

TEST_F(CloudSaveDates, TheOldSaveDialogShowsTheLocalTime) {
  services::services_state().cloud_loaded_data["cloud_save_id"] = 4242;  // another device's line
  services::services_state().main_menu_show_old_save = true;
  runtime().restart_scene();
  step(20);
  ASSERT_EQ(count<services::old_save_exists_window>(), 1);
  EXPECT_TRUE(shown(locale::get_text("cloud_old_update") + " " + kShownInTokyo));
}

}  // namespace
}  // namespace br::menus
