#include "race/world/endless_generator.h"

#include <algorithm>
#include <cmath>

#include "platform/app/platform.h"
#include "platform/core/assert.h"
#include "platform/gfx/renderer.h"
#include "race/car/race_car.h"
#include "race/hud/medal_distance.h"
#include "race/scene/race_state.h"
#include "race/scene/terrain_controller.h"
#include "race/track/road_textures.h"
#include "race/world/decoration.h"
#include "race/world/endless_scatter.h"
#include "race/world/noise.h"
#include "race/world/road.h"
#include "runtime/runtime_state.h"
#include "runtime/utilities.h"

namespace br::race {

namespace {

constexpr double kNoisePlaneY = 100.213;
constexpr double kPointStep = 100;
// A later stretch eases from the height the previous one ended at into its own hills over
// this run, px: a join never leaves a step, and its slope stays one a car climbs.
constexpr double kJoinEase = 4000;
// Cave floors are ice (or a straight mine): their hills keep this share of the noise and climb
// or fall at most this much per point, so a car that slid into a valley still climbs out.
constexpr double kCaveRelief = 0.3;
constexpr double kCaveMaxRisePerPoint = 12;  // px per 100 px, about 7°
// A stretch with a flat end (the one before a cave's ice or a bridge) levels out on its way
// there: over its last kApproachRun px no point climbs or falls more than a limit from the one
// before, px per 100 px, that shrinks from kFreeSlope to kLevelSlope, which holds for the last
// kLevelRun px. A car reaches the next piece rolling with both wheels down. Hills pulled down
// to a fixed end height instead leave a cliff there that throws a fast car off its crest and
// over the mouth, to land tail first on the ice, where the gas held keeps it standing.
constexpr double kApproachRun = 4000;
constexpr double kLevelRun = 800;
constexpr double kFreeSlope = 100;  // 45°
constexpr double kLevelSlope = 3;   // under 2°
// A stretch without a flat end meets the next one, which starts level at its end height: its
// hills level out the same way over a shorter run, so the join has neither a step nor a wall
// a first car's bumper wedges into at the foot of the next stretch's first point.
constexpr double kJoinApproachRun = 1500;
constexpr double kJoinLevelRun = 300;
constexpr double kJoinLevelSlope = 5;  // about 3°

// No dip of the road is narrower than this at its floor, px: a car body is about 240 px long
// and rests only 20 px above its wheels' lowest points, so in a narrower V its lower corners sit
// on both slopes with the wheels hanging above the road. Crests of the small bumps meeting
// in the valleys of the large waves make such Vs.
constexpr double kNarrowestDip = 300;

// An ice cave's ceiling and back wall rise towards each mouth by up to this much over this run,
// px: a car that comes in nose-up or flying meets a slope that turns it down into the cave
// instead of an overhang it stands up against.
constexpr double kMouthLift = 320;
constexpr double kMouthRun = 1200;

double smooth_step(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// 0 at the start of a later stretch's hills, 1 once they run free.
double join_weight(double along) { return smooth_step(along / kJoinEase); }

// How a stretch's hills level out towards its end: over the last `run` px, down to `level_slope`
// for the last `level_run` px.
struct EndApproach {
  double run, level_run, level_slope;
};
constexpr EndApproach kFlatEndApproach{kApproachRun, kLevelRun, kLevelSlope};
constexpr EndApproach kJoinApproach{kJoinApproachRun, kJoinLevelRun, kJoinLevelSlope};

// The most a point `left` px before the end may climb or fall from the one before, px per 100 px.
double approach_slope_limit(const EndApproach& a, double left) {
  return a.level_slope + (kFreeSlope - a.level_slope) * smooth_step((left - a.level_run) / (a.run - a.level_run));
}

// Clamps every point from `hills_from` on within the approach to the end point's x.
void level_out_end(std::vector<RoadPoint>& pts, double hills_from, const EndApproach& a) {
  const double end_x = pts.back().x;
  for (std::size_t i = 1; i < pts.size(); ++i) {
    if (pts[i].x < hills_from || end_x - pts[i].x >= a.run) continue;
    const double limit = approach_slope_limit(a, end_x - pts[i].x) * (pts[i].x - pts[i - 1].x) / kPointStep;
    pts[i].y = std::clamp(pts[i].y, pts[i - 1].y - limit, pts[i - 1].y + limit);
  }
}

// Fills every dip narrower than `width` among the points after `before` (the point the hills
// start from; the road before it runs level into them): each point rises to the lowest of the
// highest points of the runs `width` px wide that hold it (a closing of the road's height by a
// flat run), so a narrow V fills up to a floor `width` px wide and wider dips, slopes and crests
// stay as they are. The runs are taken along the straight line between the points, sampled
// finely, and the road runs on level beyond both ends, as the road before the hills and the
// stretch after them meet them level, so the ends keep their heights.
void fill_narrow_dips(std::vector<RoadPoint>& pts, std::size_t before, double width) {
  if (pts.size() < before + 3) return;
  constexpr double kSampleStep = 25;
  const double half = width / 2;
  struct Sample {
    double x, y;
    std::size_t point;  // the point sampled here, or none
  };
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::vector<Sample> line;
  for (double d = half; d > 0; d -= kSampleStep) line.push_back({pts[before].x - d, pts[before].y, kNone});
  for (std::size_t i = before; i < pts.size(); ++i) {
    line.push_back({pts[i].x, pts[i].y, i});
    if (i + 1 == pts.size()) break;
    const RoadPoint a = pts[i], b = pts[i + 1];
    for (double x = a.x + kSampleStep; x < b.x; x += kSampleStep)
      line.push_back({x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x), kNone});
  }
  for (double d = kSampleStep; d <= half; d += kSampleStep) line.push_back({pts.back().x + d, pts.back().y, kNone});
  // y grows downward: the highest point of a run is its smallest y. Runs are centred on samples.
  const std::size_t n = line.size();
  std::vector<double> highest(n);
  for (std::size_t j = 0, lo = 0, hi = 0; j < n; ++j) {
    while (line[lo].x < line[j].x - half) ++lo;
    while (hi + 1 < n && line[hi + 1].x <= line[j].x + half) ++hi;
    highest[j] = line[lo].y;
    for (std::size_t k = lo; k <= hi; ++k) highest[j] = std::min(highest[j], line[k].y);
  }
  for (std::size_t i = 0, lo = 0, hi = 0; i < n; ++i) {
    while (line[lo].x < line[i].x - half) ++lo;
    while (hi + 1 < n && line[hi + 1].x <= line[i].x + half) ++hi;
    if (line[i].point == kNone || line[i].point == before) continue;
    double filled = highest[i];
    for (std::size_t j = lo; j <= hi; ++j) filled = std::max(filled, highest[j]);
    pts[line[i].point].y = filled;  // never below the point: every run that holds it holds its height
  }
}

}  // namespace

double cave_mouth_lift(double along, double length) {
  const double from_mouth = std::min(along, length - along);
  return kMouthLift * (1 - smooth_step(from_mouth / kMouthRun));
}

namespace {

nlohmann::json points_json(const std::vector<RoadPoint>& points) {
  nlohmann::json out = nlohmann::json::array();
  for (const RoadPoint& p : points) out.push_back({p.x, p.y});
  return out;
}

bool has_bridges(const terrain_controller& controller, int location) {
  return std::find(controller.locations_with_bridges.begin(), controller.locations_with_bridges.end(), location) !=
         controller.locations_with_bridges.end();
}

double player_meters() {
  auto* car = engine::handle_cast<race_car>(runtime::runtime_state().player_car_id).get();
  return car ? car->meters : 0;
}

// A named picture of the atlas as a decoration beside the road.
void place_prop(sp_road& road, double x, double y, double depth, const char* name, double xscale = 1) {
  gfx::Renderer* r = app::platform().renderer;
  auto spr = create_sprite_instance(road, x, y, depth, r ? r->image(name) : 0, 0);
  if (race_spr* s = spr.get()) s->image_xscale = xscale;
}

// Ceiling or back wall of a cave, made without points; the caller fills them and runs init.
sp_road* make_cave_part(sp_road& floor, double height, double depth, const std::string& texture, double phy_height,
                        bool physics) {
  auto made = engine::handle_cast<sp_road>(create_instance(floor, 0, -height, depth, sp_road::static_type()));
  sp_road* part = made.get();
  if (!part) return nullptr;
  part->is_cave = true;
  part->enable_physics = physics;
  part->enable_camera_control = false;
  part->data = {{"road_tex_name", texture},
                {"world_pos", {0, 0}},
                {"phy_height", phy_height},
                {"points", nlohmann::json::array()}};
  return part;
}

void build_cave(sp_road& floor, const CaveKind& kind, bool mine, const std::vector<RoadPoint>& points,
                double prop_left_x, double prop_right_x, terrain_controller& controller) {
  const double H = kind.height;
  {
    const anim::Path path = create_path_from_data(floor.data);
    for (const DecorRow& r : kind.floor) generate_decor(floor, r, path, floor.depth + r.depth);
    generate_coins_and_fuel(floor, path, controller);
  }
  sp_road* ceiling = make_cave_part(floor, H, floor.depth + 2, kind.ceiling_texture,
                                    road_picture_size(kind.ceiling_texture).height, true);
  sp_road* wall = make_cave_part(floor, H, floor.depth + 10, kind.wall_texture, 0, false);
  if (!ceiling || !wall) return;
  floor.ceil_inst = ceiling->handle_as<sp_road>();
  floor.back_inst = wall->handle_as<sp_road>();

  const long long n = static_cast<long long>(points.size());
  engine::Random& random = race_state().endless_random;
  long long ufo = -1;
  if (random.irandom(3) == 0 && n >= 21) ufo = random.irandom_range(10, n - 11);

  std::vector<RoadPoint> part_points;
  gfx::Renderer* r = app::platform().renderer;
  for (long long i = 0; i < n; ++i) {
    RoadPoint p = points[static_cast<std::size_t>(i)];
    if (mine && (i < 2 || i >= n - 2)) p.y += 40;
    if (!mine) p.y -= cave_mouth_lift(p.x - points.front().x, points.back().x - points.front().x);
    // Both parts stand H above the floor road, so their lines lie H above the floor's.
    part_points.push_back(p);
    if (!mine && i == ufo) {
      create_sprite_instance(floor, p.x, p.y - H / 2, wall->depth + 1, r ? r->image("spr_cave_ufo") : 0, 0);
    }
  }
  ceiling->data["points"] = points_json(part_points);
  wall->data["points"] = points_json(part_points);
  ceiling->init();
  wall->init();

  if (mine) {
    wall->ice_borders = {prop_left_x, prop_right_x};
  } else if (wall->detail_points.size() > 50) {
    const std::size_t last = wall->detail_points.size() - 1;
    wall->ice_borders = {floor.x + wall->detail_points[25].x, floor.x + wall->detail_points[last - 25].x};
  }

  const anim::Path ceiling_path = create_path_from_data(ceiling->data);
  for (const DecorRow& row : kind.ceiling) generate_decor(*ceiling, row, ceiling_path, ceiling->depth + row.depth);
}

}  // namespace

double road_surface_offset(const sp_road& road) {
  if (const std::optional<double> own = road_texture(road.road_tex_name).phy_height) return *own;
  return road.read_data().get("phy_height", 0.0);
}

LocationStyle location_style(int location) {
  switch (location) {
    case 1:
      return {2, 2, "spr_aquapark_road"};
    case 2:
      return {3, 3, ""};
    default:
      return {1, 0, "spr_village_road"};
  }
}

StretchPoints stretch_points(const StretchShape& shape, double& n_big, double& n_small) {
  StretchPoints out;
  auto& pts = out.points;
  double x = 0;
  if (shape.first) {
    pts = {{0, 0}, {600, 0}, {2200, 0}, {2600, 0}};
    x = 3400;
  } else {
    pts.push_back({0, shape.start_y});
    if (shape.winter && shape.mine) {
      pts.push_back({500, shape.start_y});
      x = 1500;
    } else if (shape.winter) {
      pts.push_back({150, shape.start_y});
      x = 500;
    } else {
      x = 100;
    }
  }
  const double A = shape.amplitude;
  const double W = shape.cave ? 5000 : 10000;
  const double L = shape.noise_level;
  const double hills_from = x;
  while (x < W) {
    const double big = map_value(perlin_noise(n_big, kNoisePlaneY + L), -1, 1, -A, A);
    n_big += 0.05;
    double small = map_value(perlin_noise(n_small, kNoisePlaneY + 2 * L), -1, 1, -200, 200);
    n_small += 0.3;
    // The small layer only lifts the road (y grows downward): bumps up to 200 px high.
    small = std::clamp(small, -200.0, 0.0);
    double y = big + small;
    if (!shape.first) {
      const double base = shape.start_y;
      y = base + (y - base) * join_weight(x - hills_from) * (shape.cave ? kCaveRelief : 1.0);
      if (shape.cave) {
        const double before = pts.back().y;  // y grows downward: a rise is a smaller y
        y = std::clamp(y, before - kCaveMaxRisePerPoint, before + kCaveMaxRisePerPoint);
      }
    }
    pts.push_back({x, y});
    x += kPointStep;
    if (shape.mine && std::fmod(x, 1000) == 0 && W - x > 500) out.mine_props.push_back(pts.back());
  }
  const bool flat_end = shape.complex || shape.cave;
  level_out_end(pts, hills_from, flat_end ? kFlatEndApproach : kJoinApproach);
  const auto first_hill = static_cast<std::size_t>(
      std::find_if(pts.begin(), pts.end(), [&](const RoadPoint& p) { return p.x >= hills_from; }) - pts.begin());
  fill_narrow_dips(pts, first_hill - 1, kNarrowestDip);
  if (flat_end) {
    const RoadPoint end = pts.back();
    pts.push_back({end.x + 500, end.y});
  }
  return out;
}

void generate_road_segment(sp_road& road, terrain_controller& controller) {
  auto& st = runtime::runtime_state();
  const int location = static_cast<int>(st.paralax_style);
  const std::string texture = road.road_tex_name;
  const CaveKind* cave = cave_kind(texture);
  const bool mine = texture == "spr_mine_road";
  road.depth = cave ? -49 : -50;

  const LocationStyle style = location_style(location);
  if (*style.road_texture != '\0') {
    road.road_tex_name = style.road_texture;
    road.data["road_tex_name"] = road.road_tex_name;
  }

  StretchShape shape;
  shape.first = controller.first_road;
  shape.winter = has_bridges(controller, location);
  shape.cave = cave != nullptr;
  shape.mine = mine;
  shape.complex = is_complex_road(road.road_tex_name);
  // In this road's frame, the line whose surface meets the one the track ends with.
  const double surface = road_surface_offset(road);
  shape.start_y = race_state().last_road_end_surface_y - road.y - surface;
  shape.noise_level = style.noise_level;
  shape.amplitude = 1000 + 0.15 * player_meters();
  controller.first_road = false;
  const StretchPoints stretch = stretch_points(shape, controller.n_big, controller.n_small);
  const std::vector<RoadPoint>& points = stretch.points;
  // A stretch always starts at its first point; the ends below are read from it.
  BR_ASSERT(!points.empty());
  if (points.empty()) return;

  double prop_left = 0, prop_right = 0;
  if (mine && !shape.first) {
    prop_left = road.x + 310;
    place_prop(road, 310, shape.start_y + 10, road.depth + 1, "spr_mine_prop_edge");
  }
  for (const RoadPoint& p : stretch.mine_props) place_prop(road, p.x, p.y + 10, road.depth + 1, "spr_mine_prop_middle");
  if (mine) {
    prop_right = road.x + points.back().x - 340;
    place_prop(road, points.back().x - 340, points.back().y + 10, road.depth + 1, "spr_mine_prop_edge", -1);
  }

  race_state().last_road_end_points_y_diff = points.back().y;
  race_state().last_road_end_surface_y = road.y + points.back().y + surface;
  race_state().last_generated_road_point_x = road.x + points.back().x - (shape.complex ? 200 : 0);
  road.data["points"] = points_json(points);

  if (cave) {
    build_cave(road, *cave, mine, points, prop_left, prop_right, controller);
  } else {
    generate_decor_by_type(road, style.decor_set, controller);
  }
  road.change_data();
  place_distance_medal(road);
}

void place_distance_medal(sp_road& road) {
  RaceState& race = race_state();
  const auto points = road.control_points();
  if (points.empty() || road.x + points.back().x < race.next_distance_medal_x) return;
  std::vector<std::pair<double, std::size_t>> by_x;
  by_x.reserve(road.detail_points.size());
  for (std::size_t i = 0; i < road.detail_points.size(); ++i) by_x.emplace_back(road.detail_points[i].x, i);
  const auto nearest = runtime::binary_search_closest_1(by_x, race.next_distance_medal_x - road.x);
  // No detail points: the medal waits for a later stretch.
  if (!nearest) return;
  const RoadPoint p = road.detail_points[nearest->second];
  auto medal = road.runtime().create<medal_distance>(road.x + p.x, road.y + p.y - 50, -90);
  if (medal_distance* m = medal.get()) m->coins_count = (race.next_distance_medal_x + kTemplateRoadOffsetX) / 100;
  race.distance_medals_generated_count += 1;
  race.next_distance_medal_x += race.distance_medals_generated_count < 2 ? 25000 : 50000;
}

}  // namespace br::race
