/*
 * Composes the menu background and the window frame into one view-sized off-screen picture, then
 * draws that picture each frame instead of its layers. on_create fixes the size and looks up both
 * images, build_surface paints the target from them, and on_draw calls build_surface again once
 * the target is gone. The surface id links these steps: zero means there is nothing to draw or
 * free.
 */
#include "menus/race_menus/window_frame.h"

#include <cmath>

#include "menus/screens/ui_background.h"
#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "runtime/runtime_state.h"

namespace br::menus {
namespace {

// The frame picture's rim: corners keep their shape however far the view stretches it.
constexpr gfx::NineSlice kRim{64, 96, 64, 64};

}  // namespace

void menu_window_frame::on_create() {
  const runtime::RuntimeState& view = runtime::runtime_state();
  frame_width = view.view_width;
  frame_height = view.view_height;
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  sprite_index = r->image("spr_frame_garage");
  background = r->image("spr_background_menu");
  build_surface();
}

void menu_window_frame::build_surface() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  // Rounded up so that a fractional view size is still covered: 1023.4 gives a target 1024 wide.
  const int w = static_cast<int>(std::ceil(frame_width));
  const int h = static_cast<int>(std::ceil(frame_height));
  surface = r->create_target(w, h);
  // Leaving here is harmless to the drawing state, as neither the blend mode nor the target stack
  // has changed yet.
  if (!r->push_target(surface)) return;
  const gfx::BlendMode blend = r->blend_mode();
  r->clear(gfx::c_black, 0);
  const gfx::ImageInfo& info = r->images().info(background);
  const double scale = background_scale(frame_width, frame_height, info.width, info.height);
  r->set_blend_mode(gfx::BlendMode::normal_separate_alpha);
  r->draw_image_ext(background, 0, frame_width / 2, frame_height / 2, scale, scale, 0, gfx::c_white, 1);
  // The opening becomes transparent: the scene's picture behind shows through it.
  r->set_blend_mode(gfx::BlendMode::erase);
  r->draw_nine_slice(sprite_index, kFrameOpening, 0, 0, frame_width, frame_height, kRim, gfx::c_white, 1);
  r->set_blend_mode(gfx::BlendMode::normal_separate_alpha);
  // The art has to come after the erase pass; drawn earlier, the mask would cut away any part of
  // it that overlaps the opening.
  r->draw_nine_slice(sprite_index, kFrameArt, 0, 0, frame_width, frame_height, kRim, gfx::c_white, 1);
  r->set_blend_mode(blend);
  r->pop_target();
}

void menu_window_frame::on_draw() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  if (surface != 0 && r->target_exists(surface)) {
    // The target holds colour already weighed by its alpha (separate-alpha drawing).
    const gfx::BlendMode blend = r->blend_mode();
    r->set_blend_mode(gfx::BlendMode::premultiplied);
    r->draw_target(surface, x, y, 1, 1, 0, gfx::c_white, image_alpha);
    r->set_blend_mode(blend);
  } else {
    build_surface();  // shows from the next frame
  }
}

void menu_window_frame::on_destroy() {
  castomize_decoration::on_destroy();
  if (gfx::Renderer* r = app::renderer(); r && surface) r->free_target(surface);
  // Zero marks the target as released, so a repeated call does not free it twice.
  surface = 0;
}

engine::Handle<menu_window_frame> create_window_frame(double depth) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  const runtime::RuntimeState& view = runtime::runtime_state();
  return rt->create<menu_window_frame>(view.view_delta_w, view.view_delta_h, depth);
}

}  // namespace br::menus
