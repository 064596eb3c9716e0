#include "race/world/decoration.h"

#include <string>

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "race/track/track_file.h"
#include "runtime/images.h"

namespace br::race {

void race_spr::apply_entry() {
  if (!data.is_object()) return;
  const std::string global_name = data.value("global_name", std::string());
  const std::string path = data.value("path", std::string());
  if (app::platform().renderer && !path.empty()) image = runtime::load_sprite(global_name, path);
  auto number = [&](const char* key, double fallback) {
    auto it = data.find(key);
    return it != data.end() && it->is_number() ? it->get<double>() : fallback;
  };
  image_angle = number("angle", 0);
  image_xscale = image_yscale = number("scale", 1);
  if (data.contains("blend")) blend = colour_number(data["blend"]);
}

void race_spr::on_draw() {
  gfx::Renderer* renderer = app::platform().renderer;
  if (!renderer || image == 0) return;
  renderer->draw_image_ext(image, 0, x, y, image_xscale, image_yscale, image_angle, colour_of(blend),
                           image_alpha);
}

}  // namespace br::race
