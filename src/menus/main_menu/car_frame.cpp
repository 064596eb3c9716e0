/*
 * Draws a car picture cut to a mask's shape, with a stretched frame on top. Creation takes the
 * view's size once and gets the three images; the first draw finds no target and builds it, and
 * later draws reuse it until it is lost. Destruction gives back the target and the loaded picture,
 * and the end of the scene triggers that destruction.
 */
#include "menus/main_menu/car_frame.h"

#include <cmath>

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "runtime/images.h"
#include "runtime/runtime_state.h"

namespace br::menus {

void main_menu_car_frame::on_create() {
  const runtime::RuntimeState& view = runtime::runtime_state();
  frame_width = view.view_width;  // the design frame plus the view's extra width and height
  frame_height = view.view_height;
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  frame_image = r->image("spr_frame_main_menu_frame");
  mask_image = r->image("spr_sky_menu_mask");
  car_picture = runtime::load_sprite("spr_main_menu_car_frame", "sprites\\spr_main_menu_car_frame.zrgba");
}

void main_menu_car_frame::build_surface() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  // Target sizes are whole pixels, so a fractional view is rounded up: a width of 1024.5 gives
  // 1025, and the right and bottom edges are not cut off.
  const int w = static_cast<int>(std::ceil(frame_width));
  const int h = static_cast<int>(std::ceil(frame_height));
  surface = r->create_target(w, h);
  if (!r->push_target(surface)) return;
  const gfx::BlendMode blend = r->blend_mode();
  // Alpha starts at 0 everywhere, so whatever the mask leaves out stays see-through.
  r->clear(gfx::c_black, 0);
  // The mask's alpha is written once, not squared by blending into the transparent target.
  r->set_blend_mode(gfx::BlendMode::normal_separate_alpha);
  r->draw_image_stretched(mask_image, 0, 0, 0, frame_width, frame_height, gfx::c_white, 1);
  // The picture colours only where the mask is opaque: its own alpha is never written.
  r->set_blend_mode(gfx::BlendMode::normal);
  r->set_colour_only(true);
  r->draw_image_ext(car_picture, 0, frame_width / 2, frame_height / 2, 1, 1, 0, gfx::c_white, 1);
  r->set_colour_only(false);
  r->set_blend_mode(blend);
  r->pop_target();
}

void main_menu_car_frame::on_draw() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  if (surface != 0 && r->target_exists(surface)) {
    r->draw_target(surface, x, y, 1, 1, 0, gfx::c_white, image_alpha);
  } else {
    build_surface();  // shows from the next frame
  }
  r->draw_image_stretched(frame_image, 0, x, y, frame_width, frame_height, gfx::c_white, image_alpha);
}

void main_menu_car_frame::on_destroy() {
  if (gfx::Renderer* r = app::renderer(); r && surface) r->free_target(surface);
  surface = 0;
  // The picture was loaded by on_create for this object, so it is deleted here; the frame and mask
  // came from the renderer by name and are left alone.
  runtime::sprite_delete_safe(car_picture);
  car_picture = 0;
}

void main_menu_car_frame::on_scene_end() { destroy(); }

engine::Handle<main_menu_car_frame> create_main_menu_car_frame(double depth) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  const runtime::RuntimeState& view = runtime::runtime_state();
  return rt->create<main_menu_car_frame>(view.view_delta_w, view.view_delta_h, depth);
}

}  // namespace br::menus
