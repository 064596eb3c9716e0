#pragma once
// The menus with stand-ins for the controllers the race menus, the garage, the driver screen
// and the shop are filled with: each records where it was made, and the garage's stand-ins
// are touchable elements, as the real card and carousel are.
#include <memory>
#include <string>
#include <vector>

#include "menus/menus_fixture.h"
#include "menus/screens/screen_builder.h"
#include "runtime/runtime_state.h"
#include "ui/ui_elements.h"

namespace br::menus::testing {

/// What the stand-ins saw, shared with the hooks (they outlive the test body).
struct Made {
  std::vector<std::string> controllers;  ///< "name x y", in order
  int cloud_saves = 0;
  int dialogs_open = 0;  ///< free-upgrade dialogs to close before a back key leaves
};

class RaceMenusTest : public MenusTest {
 protected:
  RaceMenusTest() {
    MenusHooks& hooks = menus_state().hooks;
    auto made = made_;
    const auto record = [made](const std::string& name) {
      return [made, name](double x, double y) {
        made->controllers.push_back(name + " " + std::to_string(static_cast<int>(x)) + " " +
                                    std::to_string(static_cast<int>(y)));
      };
    };
    hooks.create_championship_map = record("map");
    hooks.create_location_carousel = record("locations");
    hooks.create_driver_grid = record("grid");
    hooks.create_shop_controller = record("shop");
    // The card and the carousel take touches like the real ones.
    hooks.create_upgrade_card = [made](int detail, double x, double y) {
      made->controllers.push_back("card " + std::to_string(detail));
      if (auto* card = engine::Runtime::current()->create<ui::castomize_button>(x, y, -80).get()) {
        card->draw_in_gui = card->mt_gui = true;
        card->sprite_index = app::renderer()->image("spr_funds_field");
      }
    };
    hooks.create_car_carousel = [made](double x, double y) {
      made->controllers.push_back("carousel " + std::to_string(static_cast<int>(x)) + " " +
                                  std::to_string(static_cast<int>(y)));
      if (auto* page = engine::Runtime::current()->create<ui::castomize_button>(x, y - 100, -20).get())
        page->sprite_index = app::renderer()->image("spr_funds_field");
    };
    hooks.cloud_save_data = [made] { ++made->cloud_saves; };
    hooks.close_free_upgrade_dialog = [made] {
      if (made->dialogs_open == 0) return false;
      --made->dialogs_open;
      return true;
    };
    runtime::RuntimeState& st = runtime::runtime_state();
    st.progress_loaded = true;
    st.gameProgress["show_char_change_help_circle"] = false;
    st.gameProgress["user_skin"] = 2;
    st.gameProgress["cup_score"] = 900;
    st.gameProgress["new_chars"] = -1;
  }

  /// Steps until the scene is `scene` (through the scene change's in-between scene), then
  /// through the cross-fade, which keeps touch off.
  bool reaches(const std::string& scene) {
    const bool there = step_until([&] { return runtime().scene_name() == scene; }, 40);
    step(12);
    return there;
  }

  race_menu_button_factory* builder() { return find<race_menu_button_factory>(); }

  std::shared_ptr<Made> made_ = std::make_shared<Made>();
};

}  // namespace br::menus::testing
