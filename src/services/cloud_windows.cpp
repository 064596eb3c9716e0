/*
 * Builds and runs two screen-layer windows from separate text, icon and button entities. The
 * dialog collects its parts in elements, and its two buttons call cancel or download, which settle
 * the cloud copy, clear main_menu_show_old_save and destroy the window. The plaque takes no input:
 * a chain of tween, wait and tween moves it and then destroys it, while on_draw_gui makes its text
 * follow. Each window has to take its parts down in on_destroy, as they are entities of their own.
 */
#include "services/cloud_windows.h"

#include <cmath>
#include <string>

#include "locale/get_text.h"
#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "runtime/runtime_state.h"
#include "runtime/tasks.h"
#include "runtime/tweens.h"
#include "services/services_state.h"
#include "services/user_login.h"

namespace br::services {

namespace {

constexpr gfx::Colour kOutline{31, 36, 64, 255};
// Dialog layout from its centre, pixels.
constexpr double kIconDx = 62, kIconDy = -62;
constexpr double kTitleDy = -150, kTitleLetters = 30, kTitleWidth = 480;
constexpr double kDateDy = 18, kDateLetters = 24, kDateWidth = 440;
constexpr double kButtonDx = 118, kButtonDy = 104, kButtonLetters = 26, kButtonTextWidth = 180;
// The plaque: its text from its left edge, its path and timing.
constexpr double kPlaqueTop = 100, kPlaqueTextDx = 30, kPlaqueLetters = 24, kPlaqueTextWidth = 300;
constexpr double kSlideSeconds = 0.5, kStaySeconds = 3;

const std::string& text_of(const char* key) { return locale::get_text(key, runtime::runtime_state().locale); }

// 0 stands for no image and is also the answer when there is no renderer.
gfx::ImageId image(const char* name) {
  gfx::Renderer* r = app::renderer();
  return r ? r->image(name) : 0;
}

double image_width(const char* name) {
  gfx::Renderer* r = app::renderer();
  return r ? r->images().info(r->image(name)).width : 0;
}

// The caller has to see to the text's end: the dialog does so through elements, the plaque in its
// on_destroy.
engine::Handle<ui::text_drawer> make_text(engine::Runtime& rt, double x, double y, double depth, const std::string& s,
                                          double letters, double width, int halign = 1) {
  auto handle = rt.create<ui::text_drawer>(x, y, depth);
  if (ui::text_drawer* t = handle.get()) {
    t->static_text = s;
    t->draw_in_gui = true;
    t->color_text = gfx::c_white;
    t->color_outline = kOutline;
    t->outline_width = 4;
    t->symbol_height = letters;
    t->max_width = width;
    t->max_width_value = width;
    t->halign = halign;
    t->upscale_text();
    t->init_text();
  }
  return handle;
}

// The slide-in's ease: out past the end and back (an overshoot of about 10 %).
double ease_out_back(double t) {
  // The curve runs from 0 to 1. At t = 0, u = -1 and 1 - 2.70158 + 1.70158 = 0; at t = 0.58, u =
  // -0.42 and 1 - 0.200 + 0.300 = 1.10, the overshoot; at t = 1 both terms vanish and 1 is left.
  constexpr double c = 1.70158;
  const double u = t - 1;
  return 1 + (c + 1) * u * u * u + c * u * u;
}

}  // namespace

void old_save_exists_window::on_create() {
  engine::Runtime& rt = runtime();
  // A larger depth lies further back: the touch block sits behind the window at +5, and the icons,
  // texts and buttons in front of it at -1, -2 and -3, so the buttons can still be reached.
  elements.add_element(ui::create_block_touchscreen(depth + 5, true, handle()));
  for (double dx : {-kIconDx, kIconDx}) {
    auto icon = rt.create<ui::castomize_decoration>(x + dx, y + kIconDy, depth - 1);
    if (ui::castomize_decoration* d = icon.get()) {
      d->sprite_index = image("spr_cloud_icon");
      d->draw_in_gui = true;
      // The left icon shows picture 0 and the right one picture 1 of the same sprite.
      d->image_index = dx < 0 ? 0 : 1;
    }
    elements.add_element(icon);
  }
  elements.add_element(make_text(rt, x, y + kTitleDy, depth - 2, text_of("cloud_old"), kTitleLetters, kTitleWidth));
  std::string line = text_of("cloud_old_update");
  // Without a known date the sentence stands alone.
  if (const auto date = get_last_save_formatted_date()) line += " " + *date;
  auto date_line = elements.add_element(make_text(rt, x, y + kDateDy, depth - 2, line, kDateLetters, kDateWidth));
  if (ui::text_drawer* t = date_line.get()) {
    // Dark on the window's white panel.
    t->color_text = kOutline;
    t->outline_width = 0;
    // make_text has already prepared the line with the default colours and outline, so it is
    // refreshed after they change.
    ui::refresh_text(*t, line);
  }

  const auto style = [](ui::text_drawer& t) {
    t.symbol_height = kButtonLetters;
    t.color_outline = kOutline;
    t.outline_width = 3;
    t.max_width = kButtonTextWidth;
    t.max_width_value = kButtonTextWidth;
  };
  // The handlers are stored in the buttons and hold a handle, not this: if the window is already
  // gone, get() gives null and the click does nothing.
  const auto self = handle_as<old_save_exists_window>();
  cancel_button = elements.add_element(ui::create_labelled_button(x - kButtonDx, y + kButtonDy, depth - 3,
                                                                  image("spr_old_save_button"), text_of("cancel_CAPS"),
                                                                  true, ui::label_holding::child_element, style));
  download_button = elements.add_element(
      ui::create_labelled_button(x + kButtonDx, y + kButtonDy, depth - 3, image("spr_old_save_button"),
                                 text_of("download_CAPS"), true, ui::label_holding::child_element, style));
  if (ui::castomize_button* b = cancel_button.get()) {
    b->image_index = 0;
    b->left_released_handler = [self](ui::castomize_button&) {
      if (old_save_exists_window* w = self.get()) w->cancel();
    };
  }
  if (ui::castomize_button* b = download_button.get()) {
    b->image_index = 1;
    b->left_released_handler = [self](ui::castomize_button&) {
      if (old_save_exists_window* w = self.get()) w->download();
    };
  }
}

// Both choices clear the flag, whereas a window closed by the end of the scene leaves it set, as
// the player has not chosen.
void old_save_exists_window::cancel() {
  cloud_save_data(true);
  services_state().main_menu_show_old_save = false;
  destroy();
}

void old_save_exists_window::download() {
  // The cloud copy is adopted before the restart, so that the scene starts again on the new
  // progress.
  adopt_cloud_copy();
  services_state().main_menu_show_old_save = false;
  // Taken before destroy, so the restart does not have to go through an entity that has been given
  // up.
  engine::Runtime& rt = runtime();
  destroy();
  rt.restart_scene();
}

// The touch block is among the elements; left behind, it would go on covering the game after the
// window had gone.
void old_save_exists_window::on_destroy() { elements.destroy_elements(); }

void old_save_exists_window::on_scene_end() { destroy(); }

void old_save_exists_window::on_draw_gui() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  r->draw_image_ext(r->image("spr_old_save_window"), 0, x, y, 1, 1, 0, gfx::c_white, image_alpha);
}

void cloud_save_notification::on_create() {
  const double width = image_width("spr_cloud_save_plaque");
  const double view_width = runtime::runtime_state().view_width;
  x = view_width - width;
  y = kPlaqueTop;
  text = make_text(runtime(), x + kPlaqueTextDx, y, depth - 1, text_of("cloud_save_progress"), kPlaqueLetters,
                   kPlaqueTextWidth, 0);
  if (ui::text_drawer* t = text.get()) t->visible = false;  // the plaque draws it with itself
  // The callbacks below run seconds later and may outlive the plaque, so they carry its handle and
  // the two widths by value.
  const auto self = handle();
  // Each stage starts the next from its own callback: half a second of movement, 3 seconds of
  // rest, half a second out past the right edge to view_width + width, then destroy. If the chain
  // were cut, nothing in this class would remove the plaque.
  runtime::create_tween(self, "x", view_width - (width / 2 - 50), kSlideSeconds, ease_out_back,
                        [self, view_width, width] {
                          runtime::create_task(kStaySeconds, [self, view_width, width] {
                            runtime::create_tween(self, "x", view_width + width, kSlideSeconds, {}, [self] {
                              if (engine::Entity* e = self.get()) e->destroy();
                            });
                          });
                        });
}

void cloud_save_notification::on_destroy() {
  if (ui::text_drawer* t = text.get()) t->destroy();
}

void cloud_save_notification::on_draw_gui() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  r->draw_image_ext(r->image("spr_cloud_save_plaque"), 0, x, y, 1, 1, 0, gfx::c_white, image_alpha);
  if (ui::text_drawer* t = text.get()) {
    // The tween changes the plaque's x alone, so the text is placed again before each drawing. It
    // is drawn from here, although hidden, so that it comes right after the picture.
    t->x = x + kPlaqueTextDx;
    t->y = y;
    t->draw_generated_text();
  }
}

}  // namespace br::services
