/*
 * Builds and moves the scenery behind the track. A location's table becomes rows of images laid
 * edge to edge, each row sharing one list of handles, plus a sky that fills the camera. Pieces
 * never store a drawn position: it is worked out from start_x, the zoom and the car's x whenever
 * needed. A recurring alarm moves pieces left far behind to the right end of their row, so a few
 * images cover a long drive.
 */
#include "race/scene/parallax.h"

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "race/scene/race_state.h"
#include "runtime/runtime_state.h"

namespace br::race {
namespace {

// Larger depths lie further back: the rows add steps of 0 to 14, so they reach at most 1084 and
// stay in front of the sky at 1100.
constexpr double kLayerDepth = 1000 + 70;
constexpr double kSkyDepth = 1000 + 100;
constexpr double kRecycleDistance = 300;

std::vector<std::string> times(std::vector<std::string> images, int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.insert(out.end(), images.begin(), images.end());
  return out;
}

double bbox_width(gfx::Renderer* r, gfx::ImageId image) {
  if (!r) return 0;
  const gfx::ImageInfo& info = r->images().info(image);
  // The box edges are inclusive, hence the 1: edges 0 and 99 make a width of 100.
  return info.bbox_right - info.bbox_left + 1;
}

}  // namespace

std::vector<parallax_row> parallax_rows(int location) {
  switch (location) {
    case 0:
      return {
          {-1000, -130, times({"spr_village_paralax_1"}, 3), 0, 0.8},
          {-1000,
           -320,
           {"spr_village_paralax_2_1", "spr_village_paralax_2_2", "spr_village_paralax_2_3", "spr_village_paralax_2_2"},
           1,
           0.9},
          {-600, -395, times({"spr_village_paralax_3_1", "spr_village_paralax_3_2"}, 3), 2, 0.93},
          {-1000, -560, times({"spr_village_paralax_4_1", "spr_village_paralax_4_2"}, 2), 3, 0.97}};
    case 1:
      return {{-1000, -160, times({"spr_beach_paralax_sea_2"}, 3), 0, 0.85},
              {-1000, -425, times({"spr_beach_paralax_1", "spr_beach_paralax_2"}, 2), 1, 0.85},
              {-1000, -525, times({"spr_beach_paralax_bushes"}, 3), 2, 0.9},
              {-1000, -560, times({"spr_beach_paralax_sea_1"}, 3), 3, 0.94},
              {-1000, -700, {"spr_beach_paralax_mountains_1", "spr_beach_paralax_mountains_2"}, 4, 0.97}};
    case 2:
      return {{-1000,
               119,
               {"spr_winter_parallax_2_1", "spr_winter_parallax_2_1_1", "spr_winter_parallax_2_2",
                "spr_winter_parallax_2_2_1"},
               8,
               0.8},
              {-1672, -106, times({"spr_winter_parallax_1_3"}, 4), 9, 0.83},
              {-1000, -48, times({"spr_winter_parallax_3", "spr_winter_parallax_3_1"}, 2), 10, 0.85},
              {-1995, -226, times({"spr_winter_parallax_1_2"}, 3), 11, 0.89},
              {-1000, -245, times({"spr_winter_parallax_1_1"}, 3), 12, 0.9},
              {-1000, -202, times({"spr_winter_parallax_4_2"}, 3), 13, 0.92},
              {-1000, -233, times({"spr_winter_parallax_4_1"}, 3), 14, 0.94}};
    default:
      // An unknown location has no rows, so only the sky is created for it.
      return {};
  }
}

double parallax_layer_x(double start_x, double centre_x, double zoom, double dep, double car_x) {
  const double z = zoom * 0.8;
  const double offset = -(1 - dep) * car_x;
  return start_x * z + centre_x + offset * z;
}

double parallax_rejoin_x(double rightmost_start_x, double rightmost_width) {
  return rightmost_start_x + rightmost_width;
}

void create_parallax_layers(int location) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return;
  const auto& st = runtime::runtime_state();
  gfx::Renderer* r = app::platform().renderer;
  if (auto sky = rt->create<paralax_decor>(rt->scene_width() / 2, rt->scene_height() / 2, kSkyDepth).get()) {
    sky->is_bg = true;
    sky->sprite = r ? r->image("spr_sky") : 0;
  }
  const double b = -st.view_width / 2 + st.view_delta_w;
  const double h = location == 2 ? st.view_height - 320 : st.view_height;
  for (const parallax_row& row : parallax_rows(location)) {
    auto members = std::make_shared<paralax_decor::group>();
    double at = b + row.x_from_b;
    for (const std::string& name : row.images) {
      auto layer = rt->create<paralax_decor>(0, 0, kLayerDepth + row.depth_step);
      paralax_decor* l = layer.get();
      if (!l) continue;
      l->sprite = r ? r->image(name) : 0;
      l->image_width = bbox_width(r, l->sprite);
      l->dep = row.dep;
      l->start_x = at;
      l->start_y = h + row.y_offset;
      l->moving_groups = members;
      members->push_back(layer);
      // Moves on by the unscaled width, the same unit start_x uses. A piece that couldn't be
      // created is skipped without leaving a gap.
      at += l->image_width;
    }
  }
}

double paralax_decor::left() const { return parallax_layer_x(start_x, shftx, camera_zoom_val, dep, car_x_used); }

double paralax_decor::drawn_width() const { return image_width * camera_zoom_val * 0.8; }

void paralax_decor::on_create() {
  // The count grows as pieces are created, so their periods differ and the recycle checks don't
  // all fall on the same tick.
  recycle_period = 30 + runtime().count_of<paralax_decor>();
  alarms[0] = recycle_period;
}

void paralax_decor::on_alarm(int index) {
  if (index != 0) return;
  recycle();
  alarms[0] = recycle_period;
}

void paralax_decor::recycle() {
  if (!moving_groups) return;
  // With the camera at 0, a piece must end left of -300 before it moves. Pieces are only ever sent
  // to the right, so driving back doesn't bring them round.
  if (left() + drawn_width() >= race_state().cam0_x - kRecycleDistance) return;
  paralax_decor* rightmost = nullptr;
  for (const auto& member : *moving_groups) {
    paralax_decor* m = member.get();
    // The handles don't keep pieces alive, so dead ones are skipped. Members share one dep, so the
    // largest start_x is also the rightmost on screen.
    if (m && (!rightmost || m->start_x > rightmost->start_x)) rightmost = m;
  }
  // A piece that is itself the rightmost stays put, as it has no other piece to join.
  if (rightmost && rightmost != this) start_x = parallax_rejoin_x(rightmost->start_x, rightmost->image_width);
}

// The car x is taken at the late update, after the car has published it and the camera has
// set the lock: the recycle check and a frame that is not drawn see it too.
void paralax_decor::on_end_step() {
  // While the lock is set, the last car x is kept and the rows stop drifting.
  if (!lock_paralax) car_x_used = race_state().car_pos_x;
}

void paralax_decor::on_draw() {
  gfx::Renderer* r = app::platform().renderer;
  if (!r || sprite == 0) return;
  const RaceState& race = race_state();
  if (is_bg) {
    // The sky is stretched over the camera rectangle, so it ignores zoom and car position.
    r->draw_image_stretched(sprite, 0, race.cam0_x, race.cam0_y, race.cam0_width, race.cam0_height, gfx::c_white, 1);
    return;
  }
  const double z = camera_zoom_val * 0.8;
  const double lx = left();
  // Pieces wholly outside the camera horizontally aren't drawn; one just touching an edge still
  // is.
  if (lx + drawn_width() < race.cam0_x || lx > race.cam0_right) return;
  r->draw_image_ext(sprite, 0, lx, start_y * z + shfty, z, z, 0, gfx::c_white, 1);
}

void paralax_decor::on_destroy() {
  // The group list is shared: the last member to go frees it.
  moving_groups.reset();
}

}  // namespace br::race
