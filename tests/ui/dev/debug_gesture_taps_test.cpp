// The hidden debug gesture hears taps that buttons take, through the real touch pool.
#include <gtest/gtest.h>

#include "runtime/dev/debug_gesture.h"
#include "runtime/dev/debug_mode_settings.h"
#include "ui/ui_fixture.h"

namespace br::ui {
namespace {

class DebugGestureTaps : public testing::UiTest {};

TEST_F(DebugGestureTaps, TapsOnButtonsCountToo) {
  ASSERT_TRUE(runtime::set_debug_password("abcd12EFGH"));
  auto* gesture = runtime().create<runtime::debug_gesture_activator>(0, 0, 0).get();
  // A button under every quarter: each tap is a click as well as a step of the gesture.
  std::vector<castomize_button*> buttons;
  for (double bx : {256.0, 768.0}) {
    for (double by : {144.0, 431.0}) buttons.push_back(&button(bx, by, -10));
  }
  const std::string c = gesture->combination;
  for (std::size_t i = 0; i < 5; ++i) {
    const int q = c[i] - '1';
    tap(0, q % 2 ? 768 : 256, q / 2 ? 431 : 144);
    step(3);
  }
  EXPECT_EQ(gesture->entered_combinations, 5);
  int total_clicks = 0;
  for (auto* b : buttons) total_clicks += clicks(*b);
  EXPECT_EQ(total_clicks, 5);
}

}  // namespace
}  // namespace br::ui
