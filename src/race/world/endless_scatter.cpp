/*
 * Fills a stretch of endless road with scenery and pickups. generate_decor_by_type turns the road
 * record's points into one smooth path, walks it once for each decoration row and then once more
 * for coins and fuel cans. Places along the path are fractions of its length, so a pixel distance
 * is divided by the length before it is added. Entities are made through create_instance, which
 * cancels timer 0, so the caller has to fill in the fields or call init itself. Random numbers
 * come from the shared endless_random, reseeded for the span of one scatter, while the fuel-can
 * spacing carries over between calls in the terrain controller.
 */
#include "race/world/endless_scatter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "race/car/race_car.h"
#include "race/hud/coin.h"
#include "race/hud/fuel_can.h"
#include "race/scene/race_state.h"
#include "race/scene/terrain_controller.h"
#include "race/world/decoration.h"
#include "race/world/road.h"
#include "runtime/images.h"
#include "runtime/utilities.h"

namespace br::race {

namespace {

DecorRow row(std::vector<std::string> images, double off_min, double off_max, double step_min, double step_max,
             double depth, bool near_spawn, bool align_top = false) {
  return {std::move(images), off_min, off_max, step_min, step_max, depth, near_spawn, align_top};
}

// Re-seeds the endless generator with the seed set before the scatter when it ends; the
// scatter itself runs under a fresh seed from the game's stream.
class FreshSeed {
 public:
  // Without a current runtime the seed still moves on by one, so the scatter does not replay the
  // sequence of the remembered seed.
  FreshSeed() : remembered_(race_state().endless_random.seed()) {
    engine::Runtime* rt = engine::Runtime::current();
    race_state().endless_random.set_seed(rt ? rt->random().next_bits() : remembered_ + 1);
  }
  // Setting the seed restarts its sequence, so the number of draws a scatter made has no influence
  // on what is drawn afterwards.
  ~FreshSeed() { race_state().endless_random.set_seed(remembered_); }
  // A copy would put the seed back a second time at its own end, hence no copying.
  FreshSeed(const FreshSeed&) = delete;
  FreshSeed& operator=(const FreshSeed&) = delete;

 private:
  std::uint64_t remembered_;
};

// Gives 0 without a renderer or for image 0; the placement sums then treat the picture as having
// no height.
double image_height(gfx::ImageId image) {
  gfx::Renderer* r = app::platform().renderer;
  return r && image != 0 ? r->images().info(image).height : 0;
}

// Screen y grows downwards, so the y difference is negated to get counter-clockwise degrees: from
// (0, 0) to (10, -10), which is uphill, gives atan2(10, 10) = 45.
double direction_deg(anim::PathPoint from, anim::PathPoint to) {
  return std::atan2(-(to.y - from.y), to.x - from.x) * 180 / std::numbers::pi;
}

// Decorations stand upright, leaning with the road by this much at most, degrees: a snowman or
// a palm tipped over by a steep slope looks about to fall.
constexpr double kMaxLeanDeg = 12;
// A decoration drawn in front of the cars keeps its top this far below the road line, px, so it
// never covers a wheel.
constexpr double kForegroundClearancePx = 12;

double image_width(gfx::ImageId image) {
  gfx::Renderer* r = app::platform().renderer;
  return r && image != 0 ? r->images().info(image).width : 0;
}

}  // namespace

// The tables are built at the first call and live until the program ends, so the reference may be
// kept. A number without a set, such as 0, gives the empty list and the loop over it places
// nothing.
const std::vector<DecorRow>& decoration_set(int set) {
  static const std::vector<DecorRow> village{
      row({"race/village/bush_1.png", "race/village/bush_2.png", "race/village/bush_3.png"}, 35, 35, 400, 1200, -40,
          true),
      row({"race/village/rock_1.png", "race/village/rock_2.png"}, 53, 226, 600, 1000, -80, true)};
  static const std::vector<DecorRow> aquapark{
      row({"race/aquapark/bush_1.png", "race/aquapark/bush_2.png", "race/aquapark/bush_3.png",
           "race/aquapark/bush_4.png"},
          10, 10, 400, 1200, -40, true),
      row({"race/aquapark/palm_2.png", "race/aquapark/palm_3.png"}, 25, 25, 900, 1900, -40, false),
      row({"race/aquapark/rock_1.png", "race/aquapark/rock_2.png", "race/aquapark/rock_3.png"}, 53, 226, 600, 1000, -80,
          false)};
  static const std::vector<DecorRow> winter{
      row({"race/winter/tree.png", "race/winter/ice_block_1.png", "race/winter/ice_block_2.png"}, 40, 40, 800, 1500,
          -40, false),
      row({"race/winter/snowman.png"}, 0, 0, 1200, 2500, -40, false),
      row({"race/winter/snowdrifts_1.png", "race/winter/snowdrifts_2.png"}, 200, 200, 600, 1000, -80, false)};
  static const std::vector<DecorRow> none;
  switch (set) {
    case 1:
      return village;
    case 2:
      return aquapark;
    case 3:
      return winter;
    default:
      return none;
  }
}

// The result points into a static table: callers do not own it, and a null result means the road
// is no cave floor.
const CaveKind* cave_kind(const std::string& floor_texture) {
  static const CaveKind ice{
      512,
      "spr_cave_snow",
      "spr_cave_ice",
      {},
      {row({"race/winter/cave_snowdrifts_1.png", "race/winter/cave_snowdrifts_2.png"}, 400, 400, 400, 1200, -1, false),
       row({"race/winter/cave_icicle_1.png", "race/winter/cave_icicle_2.png"}, 500, 500, 1000, 2500, 1, true, true)}};
  static const CaveKind mine{
      440,
      "spr_mine_ceiling",
      "spr_mine_wall",
      {row({"race/desert/crystal_1.png", "race/desert/crystal_2.png", "race/desert/ruby_1.png",
            "race/desert/ruby_2.png", "race/desert/gold_1.png", "race/desert/gold_2.png"},
           10, 10, 400, 1000, 1, true),
       row({"race/desert/dino_skeleton_1.png", "race/desert/dino_skeleton_2.png", "race/desert/dino_skeleton_3.png"},
           200, 350, 700, 1500, -1, true)},
      {row({"race/desert/crystal.png", "race/desert/ruby.png"}, 500, 500, 400, 1000, -1, true)}};
  if (floor_texture == "spr_winter_road_ice") return &ice;
  if (floor_texture == "spr_mine_road") return &mine;
  return nullptr;
}

const std::vector<std::pair<int, double>>& generated_coin_weights() {
  static const std::vector<std::pair<int, double>> weights{{0, 0.3}, {1, 0.25}, {2, 0.1}, {3, 0.05}};
  return weights;
}

// A record without a usable `points` array gives a path with no points, which is why both scatters
// test the length before dividing by it.
anim::Path create_path_from_data(const nlohmann::json& record) {
  std::vector<anim::PathPoint> points;
  const auto it = record.is_object() ? record.find("points") : record.end();
  if (record.is_object() && it != record.end() && it->is_array()) {
    for (const auto& p : *it) {
      if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number())
        points.push_back({p[0].get<double>(), p[1].get<double>()});
    }
  }
  return anim::Path(std::move(points), anim::PathKind::smooth, false, 8);
}

// x and y are relative to the caller but depth is absolute. The handle may turn out empty, so
// callers test get() before they touch the entity.
engine::Handle<engine::Entity> create_instance(engine::Entity& caller, double x, double y, double depth,
                                               engine::TypeId type) {
  auto made = caller.runtime().create(type, caller.x + x, caller.y + y, depth);
  if (engine::Entity* e = made.get()) e->alarms[0] = -1;
  return made;
}

engine::Handle<race_spr> create_sprite_instance(engine::Entity& caller, double x, double y, double depth,
                                                gfx::ImageId image, double angle) {
  auto made = engine::handle_cast<race_spr>(create_instance(caller, x, y, depth, race_spr::static_type()));
  if (race_spr* spr = made.get()) {
    spr->image = image;
    spr->image_angle = angle;
    // The picture is set directly and `data` stays null, so the sprite is marked as built; an init
    // that honours the flag has nothing left to do.
    spr->inited = true;
  }
  return made;
}

// p is the covered fraction of the path. It starts at 0.04 and advances before each placement: on
// a 5000 px path a step of 500 adds 0.1, so the first picture lands at p = 0.14, 700 px in.
// row.depth is not read here; the caller works it out and passes `depth`, which lets cave rows be
// relative to their road.
void generate_decor(engine::Entity& road, const DecorRow& row, const anim::Path& path, double depth) {
  const double length = path.length();
  // Written as a negated comparison so that a NaN length is turned away along with zero. Returning
  // before FreshSeed also leaves the random sequence untouched.
  if (row.images.empty() || !(length > 0)) return;
  FreshSeed fresh;
  engine::Random& random = race_state().endless_random;
  std::vector<gfx::ImageId> images;
  for (const std::string& file : row.images) images.push_back(runtime::load_sprite(file, file));
  const long long count = static_cast<long long>(images.size());
  double p = 0.04;
  long long index = 0;
  while (p < 1) {
    index = runtime::irandom_unique(random, index, count);
    // With both ends included, one value in five makes a close pair: the next picture then follows
    // 40 to 90 px on, whatever the row's own step range says.
    if (row.near_spawn && random.irandom_range(-3, 1) == 1) {
      p += random.random_range(40, 90) / length;
    } else {
      p += static_cast<double>(
               random.irandom_range(static_cast<long long>(row.step_min), static_cast<long long>(row.step_max))) /
           length;
    }
    // Tested after the step and before placing, which keeps the last 4 % of the stretch bare, as
    // the start value does for the first 4 %.
    if (p > 0.96) break;
    const anim::PathPoint at = path.point_at(p);
    // The slope is taken towards a point 10 px further on. As p is at most 0.96 here, that point
    // stays on the path as long as the path is at least 250 px long.
    const anim::PathPoint ahead = path.point_at(p + 10 / length);
    const double offset = row.offset_min == row.offset_max
                              ? row.offset_min
                              : static_cast<double>(random.irandom_range(static_cast<long long>(row.offset_min),
                                                                         static_cast<long long>(row.offset_max)));
    const gfx::ImageId image = images[static_cast<std::size_t>(index)];
    const double half = image_height(image) / 2;
    const double slope = direction_deg(at, ahead);
    const double lean = std::clamp(slope, -kMaxLeanDeg, kMaxLeanDeg);
    // Standing straighter than the slope, the picture sinks by the slope under its half width,
    // so its lower foot does not hang in the air.
    const double sink = image_width(image) / 2 * std::abs(std::tan((slope - lean) * std::numbers::pi / 180));
    // dy is the picture's middle relative to the path, positive below it. For a picture 100 px
    // high with offset 35 and no sink, standing gives 35 - 50 = -15, its foot 35 px under the
    // line; hanging gives 35 + 50 = 85, its top 35 px under the line.
    double dy = row.align_top ? offset + half : offset - half + sink;
    // A smaller depth is drawn further in front. The middle is pushed down to at least half the
    // height plus the clearance, so the -15 of a 100 px picture becomes 62.
    if (!row.align_top && depth < kPlayerCarDepth) dy = std::max(dy, half + kForegroundClearancePx);
    create_sprite_instance(road, at.x, at.y + dy, depth, image, lean);
  }
}

// Lays runs of coins 65 px apart with gaps of 2500 to 5000 px between them. The first run has 3 to
// 6 coins. A later run has 5 to 8, because the pass that jumps the gap places a coin without
// counting it against the 4 to 7 just drawn. The end of the stretch may cut a run short.
void generate_coins_and_fuel(engine::Entity& road, const anim::Path& path, terrain_controller& controller) {
  const double length = path.length();
  if (!(length > 0)) return;
  FreshSeed fresh;
  engine::Random& random = race_state().endless_random;
  // On a path of 3000 px or less this start is already at or past 1, so the loop does not run and
  // the stretch gets no pickups.
  double p = random.random_range(3000, 3500) / length;
  long long coins_left = random.irandom_range(3, 6);
  bool fuel_due = false;
  while (p < 1) {
    if (coins_left <= 0) {
      p += random.random_range(2500, 5000) / length;
      coins_left = random.irandom_range(4, 7);
      // Set only when a gap has been jumped, so the first run of a stretch never brings a fuel
      // can.
      fuel_due = true;
    } else {
      p += 65 / length;
      --coins_left;
    }
    const anim::PathPoint at = path.point_at(p);
    if (p > 0.96) break;
    auto coin = engine::handle_cast<sp_coin>(create_instance(road, at.x, at.y - 60, -90, sp_coin::static_type()));
    if (sp_coin* c = coin.get()) {
      const int frame = runtime::weighted_random(random, generated_coin_weights());
      c->data = {{"img_indx", frame}};
      // The coin builds its value and sensor from its entry now; timer 0 stays cancelled.
      c->init();
    }
    if (fuel_due) {
      // The spacing is compared in world x, since the last can may belong to an earlier stretch
      // with another road origin.
      if (std::abs(controller.prew_x_genrate_gas - (road.x + at.x)) > controller.distance_between_fuel) {
        // at is the first coin of the new run here, so the can stands 70 px ahead of it along the
        // path.
        const anim::PathPoint before = path.point_at(p - 70 / length);
        auto can = engine::handle_cast<sp_gas_fuel>(
            create_instance(road, before.x, before.y - 60, -90, sp_gas_fuel::static_type()));
        if (sp_gas_fuel* f = can.get()) {
          f->data = nlohmann::json::object();
          f->init();
        }
        controller.prew_x_genrate_gas = road.x + before.x;
        // Cans grow scarcer: a spacing of 1000 would become 1200 after one can and 1400 after two.
        controller.distance_between_fuel += 200;
      }
      // Cleared even when the can was too close to the last one, so each gap gives one chance and
      // a refused can waits for the next gap.
      fuel_due = false;
    }
  }
}

// The path is read from road.data, so the new stretch's points must be stored there before this
// call. Both scatters share the path, and its coordinates are relative to the road.
void generate_decor_by_type(sp_road& road, int set, terrain_controller& controller) {
  const anim::Path path = create_path_from_data(road.data);
  for (const DecorRow& r : decoration_set(set)) generate_decor(road, r, path, r.depth);
  generate_coins_and_fuel(road, path, controller);
}

}  // namespace br::race
