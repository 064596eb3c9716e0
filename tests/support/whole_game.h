#pragma once
// The whole game as the executable starts it (ShippedGame: the real touch pool, the game's own
// prompts, the stand-in services as shipped), from the main menu, on a phone or, with
// WholeGame(sdk::Os::desktop), the desktop build. Only the host is a stand-in: it records the
// quit, window-size and text-input calls the SDL window would act on. Helpers find and tap what
// the player sees, type, hold the gas, and go from a race menu through the garage to a race.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game_wiring.h"
#include "platform/app/platform.h"
#include "platform/app/session.h"
#include "platform/gfx/renderer.h"
#include "platform/storage/protected_file.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "services/advert_placeholder.h"
#include "support/headless.h"
#include "ui/ui_elements.h"

namespace br::test {

constexpr int kFramesPerMinute = 60 * 60;

/// The window size the host stand-in starts with, pixels.
inline constexpr app::Size kWholeGameWindow{1024, 575};

class WholeGame : public HeadlessTest {
 protected:
  explicit WholeGame(sdk::Os os = sdk::Os::android) : HeadlessTest(flavour(os)) {}

  void SetUp() override {
    HostHooks host;
    host.input = &input();
    host.quit = [this] { quit_requested_ = true; };
    host.set_window_size = [this](int width, int height) { app::platform().window = {width, height}; };
    host.set_text_input = [this](bool on, int, int, int, int) { text_input_on_ = on; };
    game_ = std::make_unique<ShippedGame>(session(), std::move(host));
    ASSERT_TRUE(reaches("rm_main_menu", 10 * 60));
  }
  void TearDown() override { game_.reset(); }

  static HeadlessOptions flavour(sdk::Os os) {
    HeadlessOptions options;
    options.os = os;
    return options;
  }

  /// The game asked the host to end it.
  bool quit_requested() const { return quit_requested_; }
  /// The host's text input is on (a text prompt holds the keyboard).
  bool text_input_on() const { return text_input_on_; }
  /// Types the text one character a frame as the desktop keyboard does: a letter's or
  /// digit's key goes down with the character it types.
  void type(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
      const auto lead = static_cast<unsigned char>(text[i]);
      const std::size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
      if (std::isalnum(lead)) key_tap(static_cast<input::Key>(std::toupper(lead)));
      input().type_text(text.substr(i, len));
      step(1);
      i += len;
    }
  }

  bool reaches(const std::string& scene, int frames = 120) {
    // Drawn frames: the cross-fade advances as it draws, and keeps touch off until it ends.
    const bool there = step_until([&] { return runtime().scene_name() == scene; }, frames);
    step(12);
    close_advert();
    return there;
  }

  /// An advert card over the game (the phone flavour shows interstitials between screens) is
  /// closed with its close button, as a child does, once that button shows (a video counts
  /// down first); then the game waits until the card has gone, touches included. The card is
  /// held by its handle: it ends itself. Nothing up: nothing happens.
  void close_advert() {
    for (int tries = 0; tries < 3; ++tries) {
      services::advert_placeholder_card* found = find<services::advert_placeholder_card>();
      if (!found) return;
      const auto card = found->handle_as<services::advert_placeholder_card>();
      const auto closable = [&] {
        const services::advert_placeholder_card* c = card.get();
        return !c || !c->showing() || c->can_close();
      };
      step_until(closable, kFramesPerMinute / 4);
      if (const services::advert_placeholder_card* c = card.get(); c && c->showing()) {
        const double w = runtime::runtime_state().view_width;
        tap(0, w - services::advert_placeholder_card::kCloseInset, services::advert_placeholder_card::kCloseInset);
      }
      step_until([&] { return !card.get(); }, 60);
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

 private:
  std::unique_ptr<ShippedGame> game_;
  bool quit_requested_ = false;
  bool text_input_on_ = false;
};

}  // namespace br::test
