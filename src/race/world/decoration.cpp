/*
 * Turns a track entry into a loaded picture with angle, scale and tint, and draws it from those
 * fields.
 */
#include "race/world/decoration.h"

#include <string>

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "race/track/track_file.h"
#include "runtime/images.h"

namespace br::race {

void race_spr::apply_entry() {
  if (!data.is_object()) return;
  const JsonReader in = read_data();
  const std::string global_name = in.get("global_name", "");
  const std::string path = in.get("path", "");
  // Without a renderer or a path the image stays 0, which on_draw takes as nothing to draw.
  if (app::platform().renderer && !path.empty()) image = runtime::load_sprite(global_name, path);
  image_angle = in.get("angle", 0.0);
  image_xscale = image_yscale = in.get("scale", 1.0);
  // An entry without a blend keeps the field's default, 16777215.
  if (in.has("blend")) blend = colour_number(in.raw("blend"));
}

void race_spr::on_draw() {
  gfx::Renderer* renderer = app::platform().renderer;
  if (!renderer || image == 0) return;
  renderer->draw_image_ext(image, 0, x, y, image_xscale, image_yscale, image_angle, colour_of(blend), image_alpha);
}

}  // namespace br::race
