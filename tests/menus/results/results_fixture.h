#pragma once
// A headless session ready for races with the results window installed on the race's
// hand-over, and the small helpers the results tests share.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "menus/results/final_window.h"
#include "menus/results/install_results.h"
#include "menus/results/reward_button.h"
#include "race/scene/race_start.h"
#include "race/scene/score_records.h"
#include "runtime/runtime_state.h"
#include "support/headless.h"

namespace br::menus::test {

class ResultsTest : public br::test::HeadlessTest {
 protected:
  explicit ResultsTest(br::test::HeadlessOptions options = {}) : HeadlessTest(options) {}
  void SetUp() override {
    race::test::prepare_races(runtime());
    install_results_window();
    auto& st = runtime::runtime_state();
    st.progress_loaded = true;  // the grants' saves are written
    st.gameProgress["cup_score"] = 0;
    st.gameProgress["endless_race_progress"] = {0, 0, 0};
    st.gameProgress["total_distance"] = 0;
    race::race_state().hooks.show_reward = [this] { ++videos; };
  }
  void TearDown() override {
    race::race_state().hooks.show_reward = nullptr;
    race::test::end_races(runtime());
  }

  /// Taps the element at its position; the press and the lift take two frames.
  void tap_at(const engine::Entity* element) {
    ASSERT_NE(element, nullptr);
    tap(1, element->x, element->y);
    step(2, false);
  }
  /// The button of a window whose label is `key`'s text (the labelled buttons), or nullptr.
  ui::castomize_button* button_labelled(const std::string& key);

  /// A "reward" report of the advertising SDK, delivered at the end of the next frame.
  void report(const char* action, int sta = 1) {
    push_social({{"type", "reward"}, {"action", action}, {"sta", sta}});
    step(1, false);
  }

  /// Tournament standings with the player "Sam" and three rivals after `races` races.
  static nlohmann::json standings(int races);

  int videos = 0;
};

}  // namespace br::menus::test
