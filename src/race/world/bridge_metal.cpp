/*
 * Lays out a row of edge, middles and edge, and puts one physics box under it. The picture widths
 * read at creation must be known before init, which takes the deck's length from them and the
 * entry's size.
 */
#include "race/world/bridge_metal.h"

#include <cmath>

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "platform/physics/world.h"
#include "race/scene/race_state.h"
#include "race/world/bridge_support.h"

namespace br::race {

// Fractions are cut, so 2.7 gives 2, while 1001 or -1 gives 0 instead of the nearest limit.
int bridge_size_of(const JsonReader& data) {
  const double v = data.get("size", 0.0);
  if (v < 0 || v > 1000) return 0;
  return static_cast<int>(std::floor(v));
}

void sp_metal_bridge::on_create() {
  map_object::on_create();
  edge_width = image_size("spr_metal_bridge_left_edge").width;
  middle_width = image_size("spr_metal_bridge_middle").width;
}

void sp_metal_bridge::init() {
  if (inited) return;
  map_object::init();
  size = bridge_size_of(read_data());
  // width() depends on size, so the deck is made after size is read.
  shape = make_bridge_deck(*this, body, width());
}

void sp_metal_bridge::on_draw() {
  gfx::Renderer* r = app::platform().renderer;
  if (!r) return;
  r->draw_image(r->image("spr_metal_bridge_left_edge"), 0, x, y);
  const gfx::ImageId middle = r->image("spr_metal_bridge_middle");
  for (int i = 0; i < size; ++i) r->draw_image(middle, 0, x + edge_width + middle_width * i, y);
  r->draw_image(r->image("spr_metal_bridge_right_edge"), 0, x + edge_width + middle_width * size, y);
}

void sp_metal_bridge::on_destroy() { free_race_body(body); }
void sp_metal_bridge::on_clean_up() { free_race_body(body); }

}  // namespace br::race
