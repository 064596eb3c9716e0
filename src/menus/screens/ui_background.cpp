/*
 * Picks, scales and draws the picture behind a menu screen. The image is chosen once, on creation,
 * from the scene's name; is_loaded_sprite remembers whether it came from a file and must be
 * released on destruction. The entity ends with its scene.
 */
#include "menus/screens/ui_background.h"

#include <algorithm>

#include "menus/screens/screen_builder.h"
#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "runtime/images.h"
#include "runtime/runtime_state.h"

namespace br::menus {

double background_scale(double view_w, double view_h, double image_w, double image_h) {
  // Both sides must fit: a 1600 × 800 view is scaled although its height is within the limit.
  if (view_w <= kBackgroundPlainWidth && view_h <= kBackgroundPlainHeight) return 1;
  if (image_w <= 0 || image_h <= 0) return 1;
  // The larger ratio covers both sides and lets the other overflow: for a 1440 × 800 image on 1600
  // × 800 it is 1.11, not 1.
  return std::max(view_w / image_w, view_h / image_h);
}

void UI_background::on_create() {
  gfx::Renderer* r = app::renderer();
  // Without a renderer sprite_index stays 0, which on_draw() takes as nothing to draw.
  if (!r) return;
  const std::string& scene = runtime().scene_name();
  if (scene == "rm_garage") {
    sprite_index = runtime::load_sprite("spr_garage_background", "sprites\\spr_garage_background.zrgba");
    is_loaded_sprite = true;
  } else if (scene == "rm_skin_change") {
    sprite_index = runtime::load_sprite("spr_change_skin_bg", "sprites\\spr_change_skin_bg.zrgba");
    is_loaded_sprite = true;
  } else {
    sprite_index = r->image("spr_background_menu");
    const gfx::ImageInfo& info = r->images().info(sprite_index);
    const runtime::RuntimeState& view = runtime::runtime_state();
    image_xscale = image_yscale = background_scale(view.view_width, view.view_height, info.width, info.height);
  }
}

void UI_background::on_destroy() {
  // The built-in image is shared and must not be deleted here.
  if (is_loaded_sprite) runtime::sprite_delete_safe(sprite_index);
  sprite_index = 0;
}

void UI_background::on_scene_end() { destroy(); }

void UI_background::on_draw() {
  gfx::Renderer* r = app::renderer();
  if (!r || sprite_index == 0 || !r->images().exists(sprite_index)) return;
  r->draw_image_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, gfx::c_white, image_alpha);
}

void create_ui_background() {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return;
  rt->create<UI_background>(rt->scene_width() / 2, rt->scene_height() / 2, kBackgroundDepth);
}

}  // namespace br::menus
