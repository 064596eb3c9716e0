// The pause button's action in a running race, by what is on screen when it is pressed, and the
// pedals while a modal window's touch blocker is up.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "race/hud/no_fuel_window.h"
#include "race/hud/pause_window.h"
#include "race/scene/race_start.h"
#include "runtime/main_controller.h"
#include "support/headless.h"
#include "ui/ui_elements.h"

namespace br::race::test {
namespace {

// Stand-ins for the later screens the action looks for by type name.
class volume_settings : public engine::Entity {
  BR_ENTITY_TYPE(volume_settings, engine::Entity)
};
class final_window : public engine::Entity {
  BR_ENTITY_TYPE(final_window, engine::Entity)
};

class PauseButtonTest : public br::test::HeadlessTest {
 protected:
  void SetUp() override {
    prepare_races(runtime());
    start_race(runtime(), kVillage, kChampionship);
    step(3 + 240, false);
    ASSERT_NE(player_car(), nullptr);
  }
  void TearDown() override { end_races(runtime()); }

  ui::castomize_button* pause_button() {
    for (ui::castomize_button* b : find_all<ui::castomize_button>()) {
      if (b->var("pause_button").value_or(0) > 0) return b;
    }
    return nullptr;
  }
  ui::castomize_button* pedal(bool gas) {
    for (ui::castomize_button* b : find_all<ui::castomize_button>()) {
      if (b->mt_every_check && (b->x > runtime::runtime_state().view_width / 2) == gas) return b;
    }
    return nullptr;
  }
};

struct ActionCase {
  const char* name;
  void (*before)(engine::Runtime&);
  int pause_windows_after;
  bool paused_after;
};
std::string action_case_name(const ::testing::TestParamInfo<ActionCase>& info) { return info.param.name; }

const ActionCase kActionCases[] = {
    // The race running: the window opens and the race stops.
    {"race_running", [](engine::Runtime&) {}, 1, true},
    // The pause window open: it closes and the race goes on.
    {"pause_window_open", [](engine::Runtime&) { pause_button_action(); }, 0, false},
    // The volume window open over the pause window: only the volume window closes.
    {"volume_window_open",
     [](engine::Runtime& rt) {
       pause_button_action();
       rt.create<volume_settings>(0, 0, -200);
     },
     1, true},
    // The race ending: the out-of-fuel window, the results window, the results hand-over after
    // a wreck, the player's car past the finish: nothing.
    {"out_of_fuel_window_open",
     [](engine::Runtime&) {
       runtime::stop_physics();
       open_no_fuel_window();
     },
     0, true},
    {"results_window_open", [](engine::Runtime& rt) { rt.create<final_window>(0, 0, -200); }, 0, false},
    {"results_hand_over_after_a_wreck", [](engine::Runtime&) { race_state().hooks.player_wrecked(); }, 0, false},
    {"player_past_the_finish", [](engine::Runtime&) { player_car()->stop_car(); }, 0, false},
};

class PauseButtonAction : public PauseButtonTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(PauseButtonAction, ByWhatIsOnScreen) {
  const ActionCase& c = GetParam();
  c.before(runtime());
  const bool volume_open = count<volume_settings>() > 0;
  pause_button_action();
  EXPECT_EQ(count<pause_window>(), c.pause_windows_after);
  EXPECT_EQ(runtime::runtime_state().now_paused, c.paused_after);
  EXPECT_EQ(count<volume_settings>(), 0) << "closed by the action: " << volume_open;
  step(2, false);
  EXPECT_EQ(count<pause_window>(), c.pause_windows_after);  // nothing opens late
}

INSTANTIATE_TEST_SUITE_P(Cases, PauseButtonAction, ::testing::ValuesIn(kActionCases), action_case_name);

TEST_F(PauseButtonTest, TapAndBackKeyOpenAndCloseThePauseWindow) {
  ui::castomize_button* button = pause_button();
  ASSERT_NE(button, nullptr);
  tap(0, button->x, button->y);
  step(3, false);
  ASSERT_EQ(count<pause_window>(), 1);
  pause_window* window = find<pause_window>();
  EXPECT_LT(window->depth, button->depth);  // in front of the button
  EXPECT_EQ(window->x, runtime::runtime_state().view_width / 2);
  EXPECT_EQ(window->y, runtime::runtime_state().view_height / 2);
  EXPECT_TRUE(runtime::runtime_state().now_paused);
  back();
  step(3, false);
  EXPECT_EQ(count<pause_window>(), 0);
  EXPECT_FALSE(runtime::runtime_state().now_paused);
  back();
  step(3, false);
  EXPECT_EQ(count<pause_window>(), 1);
}

TEST_F(PauseButtonTest, PedalsLetGoWhileATouchBlockerIsUp) {
  for (const bool gas : {true, false}) {
    SCOPED_TRACE(gas ? "gas" : "brake");
    ui::castomize_button* held = pedal(gas);
    ASSERT_NE(held, nullptr);
    race_car* car = player_car();
    bool& flag = gas ? car->gas_pedal_press : car->back_gas_press;
    press(0, held->x, held->y);
    step(2, false);
    EXPECT_TRUE(flag);
    engine::Entity* blocker = ui::create_block_touchscreen(-500, true).get();
    step(1, false);
    EXPECT_FALSE(flag);
    EXPECT_TRUE(held->is_locked_button);
    step(30, false);
    EXPECT_FALSE(flag);  // the finger still down does not reach through
    blocker->destroy();
    step(2, false);
    EXPECT_FALSE(held->is_locked_button);
    EXPECT_TRUE(flag);  // the finger held over the pedal drives again
    release(0, held->x, held->y);
    step(2, false);
    EXPECT_FALSE(flag);
  }
}

}  // namespace
}  // namespace br::race::test
