#pragma once
// The whole game from the main menu, as start-up leaves it on a phone, driven with fingers only:
// helpers to find and tap what the player sees, hold the gas, and go from a race menu through
// the garage to a race.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "menus/menus_state.h"
#include "platform/app/platform.h"
#include "platform/app/session.h"
#include "platform/gfx/renderer.h"
#include "platform/storage/protected_file.h"
#include "runtime/boot.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "services/advert_placeholder.h"
#include "subsystems.h"
#include "support/headless.h"
#include "ui/ui_elements.h"

namespace br::menus::testing {

constexpr int kFramesPerMinute = 60 * 60;

class WholeGame : public test::HeadlessTest {
 protected:
  void SetUp() override {
    app::platform().os = sdk::Os::android;
    install_subsystems();
    runtime::boot(runtime());
    ASSERT_TRUE(reaches("rm_main_menu", 10 * 60));
  }

  bool reaches(const std::string& scene, int frames = 120) {
    // Drawn frames: the cross-fade advances as it draws, and keeps touch off until it ends.
    const bool there = step_until([&] { return runtime().scene_name() == scene; }, frames);
    step(12);
    close_advert();
    return there;
  }

  /// An advert card over the game (the phone flavour shows interstitials between screens) is
  /// closed with its close button, as a child does, once that button shows; a video's card is
  /// waited out first. Nothing up: nothing happens.
  void close_advert() {
    for (int tries = 0; tries < 3; ++tries) {
      auto* card = find<services::advert_placeholder_card>();
      if (!card) return;
      step_until([&] { return card->can_close(); }, kFramesPerMinute / 4);
      const double w = runtime::runtime_state().view_width;
      tap(0, w - services::advert_placeholder_card::kCloseInset, services::advert_placeholder_card::kCloseInset);
      step(10);
    }
  }

  /// The living button with that image (and frame, when given), or nullptr.
  ui::castomize_button* button(const std::string& image, int frame = -1) {
    ui::castomize_button* found = nullptr;
    const gfx::ImageId id = session().renderer().image(image);
    runtime().for_each_of<ui::castomize_button>([&](ui::castomize_button& b) {
      if (!found && b.sprite_index == id && b.visible && (frame < 0 || b.image_index == frame)) found = &b;
    });
    return found;
  }
  /// Taps a button where the player sees it (scene buttons through the menus' fixed view).
  void tap_button(const std::string& image, int frame = -1) {
    close_advert();
    ui::castomize_button* b = button(image, frame);
    ASSERT_NE(b, nullptr) << "no " << image << " in " << runtime().scene_name();
    tap(0, b->x, b->y);
    step(3, false);
  }

  ui::castomize_button* gas_pedal() {
    for (ui::castomize_button* b : find_all<ui::castomize_button>()) {
      if (b->mt_every_check && b->x > runtime::runtime_state().view_width / 2) return b;
    }
    return nullptr;
  }
  /// Holds the gas until `done` (at most `minutes` of game time), then lets it go.
  bool drive_until(const std::function<bool()>& done, double minutes) {
    ui::castomize_button* gas = gas_pedal();
    if (!gas) return false;
    press(1, gas->x, gas->y);
    const bool ok = step_until(done, static_cast<int>(minutes * kFramesPerMinute), false);
    release(1, gas->x, gas->y);
    step(1, false);
    return ok;
  }
  bool results_open() { return !find_named("final_window").empty(); }

  nlohmann::json saved() { return storage::load_protected("game.data").map.value_or(nlohmann::json()); }

  /// From the race menu to the race: the garage, on a first visit the driver screen first
  /// (the hint lets nothing else be touched), then START.
  void garage_to_race() {
    ASSERT_TRUE(reaches("rm_garage"));
    if (runtime::progress_number("show_char_change_help_circle") != 0) {
      step(2, false);
      tap_button("spr_mage_change_btn");
      ASSERT_TRUE(reaches("rm_skin_change"));
      tap_button("spr_next_green_btn_garage");  // APPLY
      ASSERT_TRUE(reaches("rm_garage"));
    }
    tap_button("spr_next_green_btn_garage");  // START
    ASSERT_TRUE(reaches("terrain_room"));
    step(3, false);  // the cars come two frames after the scene
  }

  /// The race menu's way to the garage a child takes: the championship map's play button or
  /// the shown location's (the village at first), never the menu's garage button.
  void race_menu_to_garage(const char* own_control) {
    ui::mtObj* control = nullptr;
    const gfx::ImageId id = session().renderer().image(own_control);
    runtime().for_each_of<ui::mtObj>([&](ui::mtObj& e) {
      if (!control && e.sprite_index == id && e.visible && e.mt_enable && !e.mt_gui) control = &e;
    });
    ASSERT_NE(control, nullptr) << "no " << own_control << " in " << runtime().scene_name();
    tap(0, control->x, control->y);
    step(3, false);
  }
};

}  // namespace br::menus::testing
