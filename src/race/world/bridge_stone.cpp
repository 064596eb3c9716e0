#include "race/world/bridge_stone.h"

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "platform/physics/world.h"
#include "race/scene/race_state.h"
#include "race/world/bridge_metal.h"
#include "race/world/bridge_support.h"

namespace br::race {

namespace {
// The stone picture as a nine-slice: top 252 px and bottom 51 px stay unscaled, the band
// between repeats, so a segment three times the picture's height keeps its arch and its foot.
constexpr gfx::NineSlice kStoneSlices{0, 252, 0, 51};
constexpr double kSegmentYScale = 3;
}  // namespace

void sp_stone_bridge::on_create() {
  map_object::on_create();
  bridge_width = image_size("spr_stone_bridge").width;
}

void sp_stone_bridge::init() {
  if (inited) return;
  map_object::init();
  size = bridge_size_of(read_data());
  shape = make_bridge_deck(*this, body, bridge_width * size);
}

void sp_stone_bridge::on_draw() {
  gfx::Renderer* r = app::platform().renderer;
  if (!r) return;
  const gfx::ImageId icicle = r->image("spr_stone_bridge_icicle");
  for (int i = 1; i < size; ++i) r->draw_image(icicle, i % 2, x + bridge_width * i, y + 87);
  const gfx::ImageId stone = r->image("spr_stone_bridge");
  const gfx::ImageId snow = r->image("spr_stone_bridge_snow");
  const double h = image_size("spr_stone_bridge").height * kSegmentYScale;
  for (int i = 0; i < size; ++i) {
    r->draw_nine_slice(stone, 0, x + bridge_width * i, y, bridge_width, h, kStoneSlices, gfx::c_white, 1);
    if (i > 0) r->draw_image(snow, i % 2, x + bridge_width * i, y + 29);
  }
}

void sp_stone_bridge::on_destroy() { free_race_body(body); }
void sp_stone_bridge::on_clean_up() { free_race_body(body); }

}  // namespace br::race
