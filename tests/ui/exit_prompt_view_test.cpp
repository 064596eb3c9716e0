// The main menu's exit prompt as the player meets it: the first back key shows a dimming
// blocker and the notice, a second back key while it shows ends the app, it goes after 2
// seconds (a back key then opens it again), and nothing behind its blocker can be touched.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "locale/get_text.h"
#include "platform/app/platform.h"
#include "platform/gfx/null_renderer.h"
#include "runtime/exit_prompt.h"
#include "ui/exit_prompt_view.h"
#include "ui/install.h"
#include "ui_fixture.h"
// After the fixture: its namespace br::ui::test would hide br::test from the fixture's header.
#include "text_fakes.h"

namespace br::ui::testing {
namespace {

class ExitPromptViewTest : public UiTest {
 protected:
  ExitPromptViewTest() {
    fonts().set_font(font_text, std::make_unique<br::ui::test::FakeFont>(&font_draws));
    fonts().set_font(font_numbers, std::make_unique<br::ui::test::FakeFont>(&font_draws));
    app::platform().quit = [this] { ++quits; };
    install();
    // The main menu's answer to the back key, with no other window open.
    ui_state().hooks.screen_builder_back_key = [] { runtime::show_exit_prompt(); };
    runtime().start_scene("rm_main_menu");
  }

  runtime::exit_prompt* prompt() { return find<runtime::exit_prompt>(); }
  gfx::NullRenderer& null_renderer() { return static_cast<gfx::NullRenderer&>(session().renderer()); }

  std::vector<br::ui::test::FontDraw> font_draws;
  int quits = 0;
};

TEST_F(ExitPromptViewTest, FirstBackKeyShowsTheNoticeOverADimmingBlocker) {
  back();
  step(2);
  ASSERT_NE(prompt(), nullptr);
  EXPECT_EQ(quits, 0) << "the key that opens the prompt does not also end the app";
  ASSERT_EQ(prompt()->elements.size(), 2u);
  EXPECT_TRUE(modal_window_open());

  const block_touch* blocker = prompt()->elements[0].get()->as<block_touch>();
  ASSERT_NE(blocker, nullptr);
  EXPECT_DOUBLE_EQ(blocker->depth, runtime::kExitPromptDepth + 5);
  EXPECT_TRUE(blocker->mt_gui);
  EXPECT_EQ(blocker->parent_id.get(), prompt());

  const text_drawer* notice = prompt()->elements[1].get()->as<text_drawer>();
  ASSERT_NE(notice, nullptr);
  EXPECT_DOUBLE_EQ(notice->depth, runtime::kExitPromptDepth - 1);
  EXPECT_DOUBLE_EQ(notice->x, 512);
  EXPECT_DOUBLE_EQ(notice->y, 287.5);
  EXPECT_TRUE(notice->draw_in_gui);
  EXPECT_EQ(notice->static_text, locale::get_text(kExitPromptTextKey, "en"));
  EXPECT_EQ(notice->color_text, gfx::c_white);
  EXPECT_EQ(notice->color_outline, (gfx::Colour{31, 36, 64, 255}));
  EXPECT_DOUBLE_EQ(notice->outline_width, 5);
  // Upscaled: rendered 1.6 times larger and drawn at 1 / 1.6.
  EXPECT_DOUBLE_EQ(notice->symbol_height, 48);
  EXPECT_DOUBLE_EQ(notice->max_width, 1638.4);
  EXPECT_DOUBLE_EQ(notice->max_width_value, 1638.4);
  EXPECT_DOUBLE_EQ(notice->draw_scale, 0.625);
  EXPECT_TRUE(notice->struct_info_draw) << "rendered into the atlas at once";

  // Drawn in the screen layer: the dimming first, the notice over it.
  null_renderer().clear_records();
  step();
  int dim_at = -1, notice_at = -1;
  const auto& records = null_renderer().records();
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    const gfx::DrawRecord& r = records[i];
    if (r.target != gfx::screen_target || r.layer != gfx::Layer::screen) continue;
    if (r.kind == gfx::DrawKind::rectangle && r.colour == gfx::c_black && r.alpha == 0.65) dim_at = i;
    if (r.kind == gfx::DrawKind::target_part) notice_at = i;
  }
  ASSERT_GE(dim_at, 0);
  EXPECT_GT(notice_at, dim_at);
}

TEST_F(ExitPromptViewTest, SecondBackKeyWhileItShowsEndsTheApp) {
  back();
  step(2);
  step_seconds(1.5);
  ASSERT_NE(prompt(), nullptr);
  back();
  step(2);
  EXPECT_EQ(quits, 1);
}

TEST_F(ExitPromptViewTest, GoesAfterTwoSecondsWithItsElementsAndTheNextBackKeyOpensItAgain) {
  back();
  step();
  ASSERT_NE(prompt(), nullptr);
  step_seconds(1.9);
  EXPECT_NE(prompt(), nullptr);
  step_seconds(0.1);
  EXPECT_EQ(prompt(), nullptr);
  EXPECT_EQ(count<block_touch>(), 0);
  EXPECT_EQ(count<text_drawer>(), 0);
  EXPECT_FALSE(modal_window_open());

  back();
  step(2);
  EXPECT_NE(prompt(), nullptr);
  EXPECT_EQ(quits, 0);
}

TEST_F(ExitPromptViewTest, NothingBehindTheBlockerCanBeTouched) {
  castomize_button& behind = button(200, 450, 0);
  back();
  step(2);
  tap(0, 200, 450);
  step(3);
  EXPECT_EQ(presses(behind), 0);
  EXPECT_EQ(clicks(behind), 0);

  step_seconds(2);
  ASSERT_EQ(prompt(), nullptr);
  tap(0, 200, 450);
  step(3);
  EXPECT_EQ(clicks(behind), 1) << "touches reach the menu again once the prompt has gone";
}

}  // namespace
}  // namespace br::ui::testing
