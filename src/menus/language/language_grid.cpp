#include "menus/language/language_grid.h"

#include <cstddef>

#include <nlohmann/json.hpp>

#include "locale/get_text.h"
#include "menus/language/language_order.h"
#include "menus/widgets/back_button.h"
#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "ui/text_drawer.h"
#include "ui/ui_elements.h"

namespace br::menus {
namespace {

constexpr int kColumns = 3;
constexpr int kRows = 4;
constexpr double kCellGap = 25;  // between two buttons, both directions, pixels
// Button size when no renderer gives the image's (headless runs without the atlas).
constexpr double kFallbackButtonWidth = 240, kFallbackButtonHeight = 78;
// The grid's centre sits this far below the view's, clear of the back button at the top right.
constexpr double kGridBelowCentre = 30;
constexpr double kFrameDepth = -2;
constexpr double kButtonDepth = -10;
constexpr double kLabelLetterHeight = 30;
constexpr double kLabelRoom = 0.8;  // of the button's width
constexpr double kDesignWidth = 1024, kDesignHeight = 575;
constexpr int kNormalFrame = 0, kCurrentFrame = 1;

runtime::RuntimeState& rs() { return runtime::runtime_state(); }

void create_stretched_frame(engine::Runtime& rt) {
  auto handle = rt.create<ui::castomize_decoration>(rs().view_delta_w, rs().view_delta_h, kFrameDepth);
  ui::castomize_decoration* frame = handle.get();
  if (!frame) return;
  if (gfx::Renderer* r = app::renderer()) frame->sprite_index = r->image("spr_frame_select_language");
  frame->image_xscale = rs().view_width / kDesignWidth;
  frame->image_yscale = rs().view_height / kDesignHeight;
}

void add_label(ui::castomize_button& button, const std::string& code, double button_width) {
  auto label = button.runtime().create<ui::text_drawer>(button.x, button.y, button.depth - 1);
  ui::text_drawer* t = label.get();
  if (!t) return;
  // Named in itself and drawn the way its own script needs, whatever the game's language.
  t->locale_check = code;
  t->static_text = locale::get_text("langs_name_CAPS", code);
  t->symbol_height = kLabelLetterHeight;
  t->max_width_value = button_width * kLabelRoom;
  t->color_outline = gfx::Colour{31, 36, 64, 255};
  t->outline_width = 4;
  if (app::renderer()) t->init_text();
  button.children.add_child_element(button, label);
}

void create_language_button(engine::Runtime& rt, const std::string& code, double x, double y, double width) {
  auto handle = rt.create<ui::castomize_button>(x, y, kButtonDepth);
  ui::castomize_button* b = handle.get();
  if (!b) return;
  if (gfx::Renderer* r = app::renderer()) b->sprite_index = r->image("spr_button_select_language");
  b->image_speed = 0;
  b->image_index = code == rs().locale ? kCurrentFrame : kNormalFrame;
  add_label(*b, code, width);
  b->step_handler = [code](ui::castomize_button& self) {
    self.image_index = code == rs().locale ? kCurrentFrame : kNormalFrame;
    self.children.step_child_elements_refresh(self);
  };
  b->left_released_handler = [code](ui::castomize_button&) { choose_language(code); };
  b->destroy_handler = [](ui::castomize_button& self) { self.children.destroy_child_elements(); };
}

}  // namespace

void build_language_grid() {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return;
  create_back_button();
  create_stretched_frame(*rt);

  double w = kFallbackButtonWidth, h = kFallbackButtonHeight;
  if (gfx::Renderer* r = app::renderer()) {
    if (const gfx::ImageId id = r->image("spr_button_select_language")) {
      const gfx::ImageInfo& info = r->images().info(id);
      w = info.width;
      h = info.height;
    }
  }
  const double pitch_x = w + kCellGap, pitch_y = h + kCellGap;
  const double first_x = rs().view_delta_w + rs().view_width / 2 - pitch_x * (kColumns - 1) / 2;
  const double first_y = rs().view_delta_h + rs().view_height / 2 + kGridBelowCentre - pitch_y * (kRows - 1) / 2;
  const auto order = language_order(rs().locale);
  for (std::size_t i = 0; i < order.size() && i < static_cast<std::size_t>(kColumns * kRows); ++i) {
    const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    create_language_button(*rt, order[i], first_x + column * pitch_x, first_y + row * pitch_y, w);
  }
}

void choose_language(const std::string& code) {
  runtime::RuntimeState& st = rs();
  st.gameProgress["locale"] = code;
  st.locale = code;
  // A text made from a key follows the game's language: make it again in the new one, so the
  // child sees the change at once. Texts without a key (a language's own name) stay.
  if (engine::Runtime* rt = engine::Runtime::current()) {
    rt->for_each_of<ui::text_drawer>([&](ui::text_drawer& t) {
      if (t.string_name.empty()) return;
      t.locale_check = code;
      const std::string& text = locale::get_text(t.string_name, code);
      if (app::renderer()) {
        ui::refresh_text(t, text);
      } else {
        t.static_text = text;
      }
    });
  }
  runtime::save_setting();
}

}  // namespace br::menus
