// Labelled buttons: the text label is made, centred on the button one depth unit in front,
// drawn once per frame in the button's layer after its image, shrunk with the press and
// destroyed with the button, whether it is a child element or hidden in text_id.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gfx/null_renderer.h"
#include "ui_fixture.h"
// After the UI fixture, whose unqualified test:: names the harness namespace.
#include "text_fakes.h"

namespace br::ui::testing {
namespace {

struct Holding {
  const char* name;
  label_holding holding;
  bool draw_in_gui;
};

const Holding kHoldings[] = {
    {"child_in_screen_layer", label_holding::child_element, true},
    {"child_in_scene", label_holding::child_element, false},
    {"text_id_in_screen_layer", label_holding::text_id, true},
    {"text_id_in_scene", label_holding::text_id, false},
};

class LabelledButtonTest : public UiTest, public ::testing::WithParamInterface<Holding> {
 protected:
  LabelledButtonTest() {
    runtime::runtime_state().locale = "en";
    fonts().set_font(font_text, std::make_unique<test::FakeFont>(&font_draws));
    fonts().set_font(font_numbers, std::make_unique<test::FakeFont>(&font_draws));
  }

  gfx::NullRenderer& records() { return static_cast<gfx::NullRenderer&>(session().renderer()); }

  /// A 100 × 60 button labelled "PLAY" at (300, 200), depth -10, held as the case says.
  engine::Handle<castomize_button> make(const label_style& style = {}) {
    const Holding& h = GetParam();
    return create_labelled_button(300, 200, -10, image(100, 60), "PLAY", h.draw_in_gui, h.holding, style);
  }

  /// The button's one label, wherever it is held; empty when there is none.
  static engine::Handle<text_drawer> label_of(const engine::Handle<castomize_button>& handle) {
    const castomize_button* b = handle.get();
    if (!b) return {};
    if (!b->text_id.empty()) return b->text_id;
    if (b->children.list_windows_child_elements.size() != 1) return {};
    return engine::handle_cast<text_drawer>(b->children.list_windows_child_elements[0].element);
  }

  gfx::Layer layer() const { return GetParam().draw_in_gui ? gfx::Layer::screen : gfx::Layer::scene; }

  std::vector<test::FontDraw> font_draws;
};

TEST_P(LabelledButtonTest, DrawsItsLabelCentredOnTheButtonAfterItsImage) {
  auto b = make();
  const auto label = label_of(b);
  ASSERT_TRUE(label);
  EXPECT_EQ(label->static_text, "PLAY");
  EXPECT_EQ(label->depth, -11);
  EXPECT_EQ(label->draw_in_gui, GetParam().draw_in_gui);
  ASSERT_TRUE(label->struct_info_draw) << "rendered when made, so it shows from the first frame";

  records().clear_records();
  step();
  int image_at = -1, cells = 0, label_at = -1;
  const auto& drawn = records().records();
  for (int i = 0; i < static_cast<int>(drawn.size()); ++i) {
    const gfx::DrawRecord& r = drawn[i];
    if (r.image == b->sprite_index && r.kind == gfx::DrawKind::image) image_at = i;
    if (r.kind != gfx::DrawKind::target_part || r.target != gfx::screen_target) continue;
    ++cells;
    label_at = i;
    EXPECT_EQ(r.layer, layer());
    // The cell's centre lands on the button's point.
    EXPECT_DOUBLE_EQ(r.x, 300 - label->surface_width / 2);
    EXPECT_DOUBLE_EQ(r.y, 200 - label->surface_height / 2);
    EXPECT_DOUBLE_EQ(r.xscale, 1);
  }
  EXPECT_EQ(cells, 1) << "drawn once: by its button or by the runtime, never both";
  ASSERT_GE(image_at, 0);
  EXPECT_EQ(drawn[image_at].layer, layer());
  EXPECT_LT(image_at, label_at);
}

TEST_P(LabelledButtonTest, LabelShrinksWithThePressAndStaysCentred) {
  auto b = make();
  const auto label = label_of(b);
  ASSERT_TRUE(label);
  const double expected[] = {0.9775, 0.9600625};
  // Screen-layer buttons take touches in screen coordinates, scene buttons in the scene; both
  // views are the same 1024 × 575 here.
  press(0, 300, 200);
  for (double scale : expected) {
    records().clear_records();
    step();
    EXPECT_DOUBLE_EQ(b->draw_scale, scale);
    EXPECT_DOUBLE_EQ(label->scale, scale);
    EXPECT_DOUBLE_EQ(label->x, 300);
    EXPECT_DOUBLE_EQ(label->y, 200);
    int cells = 0;
    for (const auto& r : records().records()) {
      if (r.kind != gfx::DrawKind::target_part || r.target != gfx::screen_target) continue;
      ++cells;
      EXPECT_DOUBLE_EQ(r.xscale, scale);
      EXPECT_DOUBLE_EQ(r.x, 300 - label->surface_width / 2 * scale);
    }
    EXPECT_EQ(cells, 1);
  }
  release(0, 300, 200);
  step();
}

TEST_P(LabelledButtonTest, StyleIsSetBeforeTheLabelIsRendered) {
  auto b = make([](text_drawer& t) { t.symbol_height = 20; });
  const auto label = label_of(b);
  ASSERT_TRUE(label);
  EXPECT_DOUBLE_EQ(label->scale_draw_text, 20.0 / 53);
  // 4 letters of 20 font pixels, one 53-pixel line, scaled 20 / 53, border 20.
  EXPECT_NEAR(label->surface_width, 80 * 20.0 / 53 + 20, 1e-9);
  EXPECT_NEAR(label->surface_height, 40, 1e-9);
}

TEST_P(LabelledButtonTest, LabelGoesWithTheButton) {
  auto b = make();
  const auto label = label_of(b);
  ASSERT_TRUE(label);
  b->destroy();
  step();
  EXPECT_FALSE(label);
}

TEST_P(LabelledButtonTest, ButtonOutlivesALabelDestroyedOnItsOwn) {
  auto b = make();
  label_of(b)->destroy();
  records().clear_records();
  step();
  int images = 0;
  for (const auto& r : records().records()) images += r.image == b->sprite_index;
  EXPECT_EQ(images, 1);
  EXPECT_EQ(runtime().count_of<text_drawer>(), 0);
  b->destroy();
}

TEST_P(LabelledButtonTest, LabelLeavesAtSceneEnd) {
  runtime().add_scene("rm_a", 1024, 575, {});
  runtime().add_scene("rm_b", 1024, 575, {});
  runtime().start_scene("rm_a");
  auto b = make();
  const auto label = label_of(b);
  runtime().goto_scene("rm_b");
  step();
  EXPECT_FALSE(b);
  EXPECT_FALSE(label);
}

INSTANTIATE_TEST_SUITE_P(Holdings, LabelledButtonTest, ::testing::ValuesIn(kHoldings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace br::ui::testing
