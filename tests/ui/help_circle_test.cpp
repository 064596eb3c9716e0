/*
 * Takes a highlight circle through fade-in, pulse and fade-out frame by frame, reading its fields,
 * log and shader values. The circles come from set_help_circle() and move on only through step(),
 * so the frame counts need one update per step. A finished circle is destroyed, which only its
 * handle can show.
 */
#include "ui/help_circle.h"

#include <gtest/gtest.h>

#include "platform/core/numbers.h"
#include "platform/gfx/null_renderer.h"
#include "ui_fixture.h"

namespace br::ui::testing {
namespace {

using HelpCircleTest = UiTest;

TEST_F(HelpCircleTest, FadesInOver67FramesThenPulses) {
  help_circle& c = *set_help_circle({300, 200}, 0.7, 0.2).get();
  step(66);
  EXPECT_LT(c.alpha, 0.7 - 0.001);
  step();  // update 67
  EXPECT_TRUE(eq(c.alpha, 0.7)) << c.alpha;
  EXPECT_EQ(c.state, help_circle::State::fade_in);
  step();  // update 68
  EXPECT_EQ(c.state, help_circle::State::pulse);
}

// Step 68 is the first pulsing frame, so the saved values belong to the pulse. The radius must
// differ halfway, or a circle that never moved would pass the check at frame 100.
TEST_F(HelpCircleTest, OnePulseLastsOneHundredFrames) {
  help_circle& c = *set_help_circle({300, 200}, 0.7, 0.2).get();
  step(68);
  const double radius = c.circle_radius;
  const double position = c.curv_pos;
  step(50);
  EXPECT_FALSE(eq(c.circle_radius, radius));
  step(50);
  EXPECT_TRUE(eq(c.curv_pos, position)) << c.curv_pos << " " << position;
  EXPECT_NEAR(c.circle_radius, radius, 1e-9);
}

// The handle is taken while the circle lives, because the reference c must not be read once the
// last step has destroyed it.
TEST_F(HelpCircleTest, FadeOutTakesFourteenFramesWithTheRadiusStill) {
  help_circle& c = *set_help_circle({300, 200}, 0.7, 0.2).get();
  step(80);
  c.state = help_circle::State::fade_out;
  const double radius = c.circle_radius;
  const auto handle = c.handle();
  step(13);
  ASSERT_TRUE(handle);
  EXPECT_EQ(c.circle_radius, radius);
  step();
  EXPECT_FALSE(handle);
}

TEST_F(HelpCircleTest, SecondHighlightLeavesAtOnceAndTheFirstFadesOut) {
  auto first = set_help_circle({300, 200}, 0.7, 0.2);
  step(10);
  test::LogCapture log;
  const auto second = set_help_circle({500, 200}, 0.5, 0.1);
  EXPECT_TRUE(second.empty() || !second);
  EXPECT_TRUE(log.contains("Help circle destroyed!"));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->state, help_circle::State::fade_out);
  EXPECT_EQ(first->alpha_draw_c, 0.7);  // nothing was written into either highlight
  EXPECT_EQ(runtime().count_of<help_circle>(), 1);
}

// A circle drawn before it followed its target would still send its old point (0, 0) to the
// shader. The uniform is the position divided by the view size, here 400 / 1024 and 250 / 575.
TEST_F(HelpCircleTest, FollowsAnEntityBeforeItIsDrawn) {
  auto target = runtime().create<castomize_decoration>(100, 100, 0);
  auto c = set_help_circle({0, 0}, 0.7, 0.2, target);
  auto& records = static_cast<gfx::NullRenderer&>(session().renderer());
  target->x = 400;
  target->y = 250;
  step();
  EXPECT_DOUBLE_EQ(c->circle_position.first, 400);
  EXPECT_DOUBLE_EQ(c->circle_position.second, 250);
  EXPECT_FLOAT_EQ(records.uniforms().at("shift_uv").x, 400 / 1024.0f);
  EXPECT_FLOAT_EQ(records.uniforms().at("shift_uv").y, 250 / 575.0f);
  EXPECT_FLOAT_EQ(records.uniforms().at("iResolution").x, 1024);
}

}  // namespace
}  // namespace br::ui::testing
