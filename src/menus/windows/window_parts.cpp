/*
 * Creates the text and button entities that menu windows share, and draws the waiting look.
 * make_text turns a TextLook into a text element; make_labelled_button stores such an element in
 * the button's text_id and sets hooks that place, draw and destroy it along with the button.
 * draw_waiting_button draws that same label with a temporary tint. The makers can return a handle
 * that resolves to nothing, so callers check it before use.
 */
#include "menus/windows/window_parts.h"

#include <cmath>

#include "menus/widgets/menu_button.h"
#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "race/hud/pickup_support.h"
#include "runtime/runtime_state.h"

namespace br::menus::windows {

double now_ms() { return race::current_time_ms(); }

std::string shown_text(const std::string& text) { return text.empty() ? " " : text; }

engine::Handle<ui::text_drawer> make_text(const std::string& text, double x, double y, double depth,
                                          const TextLook& look) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  auto handle = rt->create<ui::text_drawer>(x, y, depth);
  ui::text_drawer* t = handle.get();
  if (!t) return handle;
  t->static_text = shown_text(text);
  t->symbol_height = look.letter_height;
  t->max_width = look.wrap_width;
  t->max_width_value = look.width_limit;
  t->halign = look.halign;
  t->valign = look.valign;
  t->color_text = look.colour;
  t->outline_width = look.outline;
  t->color_outline = kInk;
  t->is_underscore = look.underline;
  t->only_draw_text = look.numbers;
  t->draw_in_gui = look.screen_layer;
  // Upscaling and rendering come last because they work from the fields set above; without a
  // renderer the text stays unrendered.
  if (look.upscale) t->upscale_text();
  if (app::renderer()) t->init_text();
  return handle;
}

engine::Handle<ui::castomize_button> make_labelled_button(double x, double y, double depth, const char* image,
                                                          const std::string& label, double label_dx,
                                                          const TextLook& look) {
  auto handle = create_menu_button(x, y, depth, image, {});
  ui::castomize_button* b = handle.get();
  if (!b) return handle;
  // Drawing and touch must use the same layer; the choice of draw hook below reads draw_in_gui, so
  // this comes first.
  b->draw_in_gui = b->mt_gui = look.screen_layer;
  b->text_id = make_text(label, x + label_dx, y, depth - 1, look);
  // Keeps the label from drawing itself, since the button's draw hook does it.
  if (ui::text_drawer* t = b->text_id.get()) t->visible = false;
  b->step_handler = [label_dx](ui::castomize_button& self) {
    if (ui::text_drawer* t = self.text_id.get()) {
      // The offset shrinks with the button: 40 at a press scale of 0.9 becomes 36.
      t->x = self.x + label_dx * self.draw_scale;
      t->y = self.y;
      t->scale = self.draw_scale;
      t->alpha = self.image_alpha;
    }
  };
  const ui::castomize_button::Hook draw = [](ui::castomize_button& self) {
    self.standard_draw();
    if (ui::text_drawer* t = self.text_id.get()) t->draw_generated_text();
  };
  (b->draw_in_gui ? b->draw_gui_handler : b->draw_handler) = draw;
  b->destroy_handler = [](ui::castomize_button& self) {
    if (ui::text_drawer* t = self.text_id.get()) t->destroy();
  };
  return handle;
}

engine::Handle<ui::castomize_button> make_close_button(double x, double y, double depth, std::function<void()> close) {
  // `close` is copied here and moved only afterwards, so the release and the back key each own a
  // working copy.
  auto handle = create_menu_button(x, y, depth, "spr_close_btn", close);
  if (ui::castomize_button* b = handle.get())
    b->back_key_handler = [close = std::move(close)](ui::castomize_button&) { close(); };
  return handle;
}

void draw_waiting_button(ui::castomize_button& b, bool offline, double icon_x, double icon_y, double icon_scale,
                         double dots_scale, double pulse_amplitude) {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  const double s = b.draw_scale * b.scale;
  const double t = now_ms();
  r->set_shader(r->shader("shd_desaturateB"));
  b.standard_draw();
  r->set_shader(gfx::plain_shader);
  // The label greys by its tint: its atlas cell does not go through the grey shader cleanly.
  if (ui::text_drawer* label = b.text_id.get()) {
    // The tint is restored after drawing because the label is kept and drawn again later.
    const gfx::Colour tint = label->image_blend;
    label->image_blend = gfx::Colour{150, 150, 150, 255};
    label->draw_generated_text();
    label->image_blend = tint;
  }
  if (offline) {
    // With an amplitude of 0.7 the icon's alpha swings between 0.3 and 1, about every 1.26
    // seconds.
    r->draw_image_ext(r->image("spr_network_not_exists"), 0, icon_x, icon_y, icon_scale * s, icon_scale * s, 0,
                      gfx::c_white, 0.3 + pulse_amplitude * std::abs(std::sin(t / 400)));
  } else {
    // Turns in jumps of 36 degrees every 90 ms, so a full clockwise turn takes 900 ms.
    r->draw_image_ext(r->image("spr_loading_dots"), 0, icon_x, icon_y, dots_scale * s, dots_scale * s,
                      -36 * std::round(t / 90), gfx::c_white, b.image_alpha);
  }
}

}  // namespace br::menus::windows
