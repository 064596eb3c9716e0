/*
 * Checks how buttons, decorations, child lists, touch blockers and a few coordinate helpers behave
 * inside a headless run. The fixture gives every UiElementsTest its own session and touch pool. A
 * typical touch test places a button, queues finger events, calls step() to let the pool and the
 * elements react, and then reads the element's fields or the press and click counts that the
 * fixture's handlers keep in its variables. Queued input has no effect until a step runs, so the
 * step counts are part of what is tested.
 */
#include <gtest/gtest.h>

#include "platform/gfx/null_renderer.h"
#include "ui_fixture.h"

namespace br::ui::testing {
namespace {

using UiElementsTest = UiTest;

TEST_F(UiElementsTest, PressLookEasesTowardNineTenthsAndBack) {
  castomize_button& b = button(200, 200, 0);
  press(0, 200, 200);
  step();
  // Each step closes 22.5% of the gap to 0.9 at the fixture's frame-rate factor of 0.5: 1 - 0.1 *
  // 0.225 = 0.9775, then 0.9775 - 0.0775 * 0.225 = 0.9600625. Changing that factor changes both
  // numbers.
  EXPECT_DOUBLE_EQ(b.draw_scale, 0.9775);
  step();
  EXPECT_DOUBLE_EQ(b.draw_scale, 0.9600625);
  move(0, 700, 500);  // dragged off: back toward 1 while still holding the finger
  step();
  EXPECT_GT(b.draw_scale, 0.9600625);
  EXPECT_EQ(b.mt_devId_p, 0);
  release(0, 700, 500);
  step();
}

TEST_F(UiElementsTest, LockedButtonKeepsItsScaleAndStillClicks) {
  castomize_button& b = button(200, 200, 0);
  b.is_locked_button = true;
  press(0, 200, 200);
  step(3);
  EXPECT_EQ(b.draw_scale, 1);
  release(0, 200, 200);
  step();
  EXPECT_EQ(clicks(b), 1);
}

TEST_F(UiElementsTest, DrawHooksAndLayers) {
  auto& records = static_cast<gfx::NullRenderer&>(session().renderer());
  struct Case {
    const char* what;
    bool draw_in_gui;
    bool draw_hook;
    bool gui_hook;
    int scene_draws;  // by the hook or standard_draw, in the scene layer
    int screen_draws;
  };
  // A draw hook replaces the default drawing and runs in the scene layer even when draw_in_gui is
  // set, so the third case draws nothing on the screen layer until a gui hook is added too.
  const Case cases[] = {
      {"scene button", false, false, false, 1, 0},
      {"screen button", true, false, false, 0, 1},
      {"draw hook on a screen button", true, true, false, 1, 0},
      {"both hooks", true, true, true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    castomize_button& b = *runtime().create<castomize_button>(300, 300, 0).get();
    b.sprite_index = image(10, 10);
    b.draw_in_gui = c.draw_in_gui;
    if (c.draw_hook) b.draw_handler = [](castomize_button& self) { self.standard_draw(); };
    if (c.gui_hook) b.draw_gui_handler = [](castomize_button& self) { self.standard_draw(); };
    records.clear_records();
    step();
    int scene = 0, screen = 0;
    // The records hold the whole frame's draws. Each case registers its own image, so matching on
    // it counts this button alone.
    for (const auto& r : records.records()) {
      if (r.image != b.sprite_index) continue;
      (r.layer == gfx::Layer::scene ? scene : screen)++;
    }
    EXPECT_EQ(scene, c.scene_draws);
    EXPECT_EQ(screen, c.screen_draws);
    b.destroy();
  }
}

TEST_F(UiElementsTest, ElementListsSurviveElementsThatAreAlreadyGone) {
  window_elements window;
  auto a = window.add_element(runtime().create<castomize_decoration>(0, 0, 0));
  auto b = window.add_element(runtime().create<simple_decoration>(0, 0, 0));
  // Destroyed behind the list's back, so destroy_elements() meets a dead handle next to the live
  // one.
  b->destroy();
  window.destroy_elements();
  EXPECT_FALSE(a);
  EXPECT_TRUE(window.list_windows_elements.empty());
  window.add_element(a);  // a handle to a destroyed element
  // With false the list keeps its entries, here the one dead handle, where the plain call above
  // empties it.
  window.destroy_elements(false);
  EXPECT_EQ(window.list_windows_elements.size(), 1u);
}

TEST_F(UiElementsTest, ChildrenFollowTheParentsPressAndDropWhenGone) {
  castomize_button& parent = button(200, 200, 0);
  auto label = runtime().create<castomize_decoration>(220, 190, -1);
  auto icon = runtime().create<castomize_decoration>(180, 200, -1);
  parent.children.add_child_element(parent, label);
  parent.children.add_child_element(parent, icon);
  // The refresh must see the scale already eased in this step: the label's offset of (20, -10)
  // from the parent shrinks by 0.9775, which puts it at (219.55, 190.225).
  parent.step_handler = [](castomize_button& b) { b.children.step_child_elements_refresh(b); };
  icon->destroy();
  press(0, 200, 200);
  step();
  EXPECT_EQ(parent.children.list_windows_child_elements.size(), 1u);
  EXPECT_DOUBLE_EQ(label->x, 200 + 20 * 0.9775);
  EXPECT_DOUBLE_EQ(label->y, 200 - 10 * 0.9775);
  EXPECT_DOUBLE_EQ(label->scale, 0.9775);
  parent.children.destroy_child_elements();
  EXPECT_FALSE(label);
  release(0, 200, 200);
  step();
}

TEST_F(UiElementsTest, LabelledButtonRegistersItsLabelAsAChild) {
  ui_state().hooks.make_button_label = [this](const std::string&, double x, double y, double depth, bool) {
    return engine::Handle<engine::Entity>(runtime().create<castomize_decoration>(x, y, depth));
  };
  auto b = create_labelled_button(300, 300, -10, image(100, 60), "PLAY", true);
  ASSERT_EQ(b->children.list_windows_child_elements.size(), 1u);
  auto label = b->children.list_windows_child_elements[0].element;
  // One less than the button's -10, so the label lies in front of it.
  EXPECT_EQ(label->depth, -11);
  b->destroy();
  EXPECT_FALSE(label);
}

TEST_F(UiElementsTest, ElementsLeaveAtSceneEnd) {
  runtime().add_scene("rm_a", 1024, 575, {});
  runtime().add_scene("rm_b", 1024, 575, {});
  runtime().start_scene("rm_a");
  int destroyed = 0;
  button(100, 100, 0).destroy_handler = [&](castomize_button&) { ++destroyed; };
  runtime().create<castomize_decoration>(0, 0, 0)->destroy_handler = [&](castomize_decoration&) { ++destroyed; };
  runtime().create<simple_decoration>(0, 0, 0);
  // The change of scene takes effect during the next step, so the counts are read only after it.
  runtime().goto_scene("rm_b");
  step();
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(runtime().count_of<simple_decoration>(), 0);
  EXPECT_TRUE(pool);  // the pool lives on
}

TEST_F(UiElementsTest, BlockerCoversTheViewFromItsFirstFrame) {
  auto& view = runtime::runtime_state();
  view.view_delta_w = -100;
  view.view_delta_h = -20;
  view.view_width = 1224;
  view.view_height = 615;
  // No step runs before the checks, so position and stretch must be set on creation. This one
  // starts at the view's offset and its stretch is 1224 / 5 = 244.8, while the screen blocker
  // below starts at 0.
  const auto scene_blocker = create_block_touchscreen(-5, false);
  EXPECT_DOUBLE_EQ(scene_blocker->x, -100);
  EXPECT_DOUBLE_EQ(scene_blocker->y, -20);
  EXPECT_DOUBLE_EQ(scene_blocker->image_xscale, 1224 / 5.0);
  EXPECT_DOUBLE_EQ(scene_blocker->image_alpha, 0.65);
  const auto screen_blocker = create_block_touchscreen(-5, true);
  EXPECT_DOUBLE_EQ(screen_blocker->x, 0);
  EXPECT_TRUE(screen_blocker->hit_test(1200, 600));
  EXPECT_TRUE(modal_window_open());
}

TEST_F(UiElementsTest, QuickTapCannotReachAButtonBehindANewWindow) {
  castomize_button& behind = button(500, 300, 0);
  // The window opens in the same frame as the tap arrives.
  create_block_touchscreen(-5, true);
  tap(0, 500, 300);
  step(3);
  EXPECT_EQ(presses(behind), 0);
  EXPECT_EQ(clicks(behind), 0);
}

TEST_F(UiElementsTest, SceneToScreenLayerPoint) {
  auto& view = runtime::runtime_state();
  view.view_width = 1024;
  view.view_height = 575;
  gfx::View v = session().renderer().view();
  v.camera = {300, 100, 512, 287.5, 1};
  session().renderer().set_view(v);
  struct Case {
    double x, y, gx, gy;
  };
  // The camera shows 512 x 287.5 scene units on a 1024 x 575 view, a factor of 2: (556 - 300) * 2
  // = 512 and (243.75 - 100) * 2 = 287.5.
  for (const Case c : {Case{300, 100, 0, 0}, Case{812, 387.5, 1024, 575}, Case{556, 243.75, 512, 287.5}}) {
    const auto [gx, gy] = standard_coords_to_GUI(c.x, c.y);
    EXPECT_DOUBLE_EQ(gx, c.gx);
    EXPECT_DOUBLE_EQ(gy, c.gy);
  }
}

TEST(SpriteInRange, SpanReachesTheRange) {
  struct Case {
    double start, length, low, high;
    bool in;
  };
  // Both ends count as inside: 100 + 50 just touches 150 and a start of 300 still passes. The last
  // span has neither end in the range but covers all of it.
  for (const Case c : {Case{100, 50, 150, 300, true}, Case{100, 49, 150, 300, false}, Case{300, 10, 150, 300, true},
                       Case{301, 10, 150, 300, false}, Case{0, 1000, 150, 300, true}}) {
    EXPECT_EQ(is_sprite_in_range(c.start, c.length, c.low, c.high), c.in) << c.start << " + " << c.length;
  }
}

}  // namespace
}  // namespace br::ui::testing
