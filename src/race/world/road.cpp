/*
 * Builds, draws and retires one piece of road. `init` takes meshes and a sampled line from the
 * entry or has them rebuilt, then settles textures and physics values by the final texture name,
 * and only then binds the chain or prepares a back wall. `detail_points`, relative to the road,
 * feeds the chain and the published road height, while `skeleton_points` holds the same samples in
 * world coordinates for the mesh builder. Each draw also publishes the height under the car.
 */
#include "race/world/road.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/app/platform.h"
#include "platform/core/assert.h"
#include "platform/gfx/renderer.h"
#include "platform/physics/world.h"
#include "race/scene/race_state.h"
#include "race/track/road_textures.h"
#include "race/track/track_file.h"
#include "runtime/runtime_state.h"

namespace br::race {

namespace {

// The lead-in ramp of a cave floor starts this far left of the first chain point and this far
// below it.
constexpr double kFloorLeadInPx = 120;
constexpr double kFloorLeadInDropPx = 30;

// Entries that are not a pair of numbers are dropped without a message: [[0, 5], [1], [2, 7]]
// gives two points. A value that is not an array gives none.
std::vector<RoadPoint> read_points(const nlohmann::json& value) {
  std::vector<RoadPoint> out;
  if (!value.is_array()) return out;
  for (const auto& p : value) {
    if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number()) {
      out.push_back({p[0].get<double>(), p[1].get<double>()});
    }
  }
  return out;
}

nlohmann::json write_points(const std::vector<RoadPoint>& points) {
  nlohmann::json out = nlohmann::json::array();
  for (const RoadPoint& p : points) out.push_back({p.x, p.y});
  return out;
}

gfx::TextureId texture_named(const std::string& name) {
  gfx::Renderer* renderer = app::platform().renderer;
  return renderer && !name.empty() ? renderer->named_texture(name) : 0;
}

}  // namespace

void register_road_types() { register_map_object<sp_road>("sp_road"); }

void sp_road::on_create() {
  map_object::on_create();
  // An empty range: the strict comparison in `publish_road_height` fails for every car position
  // until `bind_chain` widens it.
  min_x = max_x = x;
}

std::vector<RoadPoint> sp_road::control_points() const { return read_points(read_data().array("points")); }

// The slot's previous buffer is not freed here, so `create_vertex` empties all slots before it
// uploads. Empty bytes leave the buffer id alone and set the count to 0, which keeps `on_draw`
// from using the slot.
void sp_road::set_mesh(int slot, std::span<const std::uint8_t> bytes) {
  BR_ASSERT(slot >= 0 && slot < static_cast<int>(vertexes.size()));
  if (slot < 0 || slot >= static_cast<int>(vertexes.size())) return;
  vertex_counts[slot] = bytes.size() / kVertexSize;
  gfx::Renderer* renderer = app::platform().renderer;
  if (renderer && !bytes.empty()) vertexes[slot] = renderer->create_vertex_buffer(bytes);
}

void sp_road::vertex_load_info() {
  const JsonReader in = read_data();
  const nlohmann::json& refs = in.array("vertexes");
  const auto& blob = race_state().load_buffer;
  if (!blob) return;
  // Bounded by both sizes, so a longer list in the entry cannot run past the four slots.
  for (std::size_t slot = 0; slot < refs.size() && slot < vertexes.size(); ++slot) {
    const nlohmann::json& ref = refs[slot];
    if (ref.is_number()) continue;  // -1: an empty slot
    if (auto bytes = blob_slice(*blob, ref, "road strip")) set_mesh(static_cast<int>(slot), *bytes);
  }
  // The overlay's texture is looked up only when slot 1 really received a buffer.
  if (vertexes[1] != 0) overlay_texture_ = texture_named(in.get("road_tex_t_name", ""));
}

void sp_road::init() {
  if (inited) return;
  inited = true;
  if (!data.is_object()) data = nlohmann::json::object();
  road_tex_name = read_data().get("road_tex_name", "");
  vertex_load_info();
  detail_points = read_points(read_data().array("detail_points"));

  // In this race type the meshes and line just read are replaced when `change_data` runs. The cave
  // names are picked by the flag's value before it flips, and the swapped name is written back to
  // the entry so that both agree.
  if (runtime::runtime_state().player_entered_type_race == 1) {
    RaceState& race = race_state();
    if (race.generate_cave) {
      if (road_tex_name == "spr_winter_road_snow") road_tex_name = "spr_winter_road_ice";
      if (road_tex_name == "spr_desert_road") road_tex_name = "spr_mine_road";
      data["road_tex_name"] = road_tex_name;
    }
    race.generate_cave = !race.generate_cave;
    if (is_cave) {
      need_stretch = false;
      change_data();
    } else if (race.hooks.generate_road_segment) {
      race.hooks.generate_road_segment(*this);
    } else {
      change_data();
    }
  }

  // Looked up only now, because the cave swap or the segment hook may have changed the name. A
  // physics height in the table row wins over the one in the entry.
  const RoadTexture row = road_texture(road_tex_name);
  texture_ = texture_named(road_tex_name);
  grass_color = {row.grass_r, row.grass_g, row.grass_b};
  phy_height = read_data().get("phy_height", 0.0);
  if (row.phy_height) {
    phy_height = *row.phy_height;
    data["phy_height"] = phy_height;
  }
  friction = row.friction;
  upside_down = row.upside_down;
  if (is_complex_road(road_tex_name)) {
    start_texture_ = texture_named(row.start_strip);
    end_texture_ = texture_named(row.end_strip);
  }

  if (enable_physics) {
    bind_chain();
  } else {
    ice_texture_ = texture_named("spr_cave_ice_end");
    // The wall's top is its smallest control point y, since y grows downwards; points at 80, 30
    // and 50 give 30. Without points it stays 0.
    wall_top_ = 0;
    const auto pts = control_points();
    if (!pts.empty()) {
      wall_top_ = std::numeric_limits<double>::max();
      for (const RoadPoint& p : pts) wall_top_ = std::min(wall_top_, p.y);
    }
  }
  spawn_children();
}

void sp_road::bind_chain() {
  const bool complex = is_complex_road(road_tex_name);
  // The x range is set before the world is checked, so the road height is published even when no
  // chain can be bound.
  const IndexRange range = chain_range(detail_points.size(), complex);
  if (!range.empty) {
    min_x = x + detail_points[range.first].x;
    max_x = x + detail_points[range.last].x;
  }
  phys::World* world = race_state().physics_world.get();
  if (!world) return;
  auto points = road_chain_points(detail_points, phy_height, complex, upside_down);
  if (points.empty()) return;
  // A cave's floor begins level with the road before it, where a wheel rolling along that road
  // would catch on the chain's open first corner and rear the car up on the ice. A short ramp
  // below the surface lets the wheel roll onto it instead.
  if (ceil_inst.get() && !complex && !upside_down) {
    // A first point at (0, 40) puts the ramp's start at (-120, 70). `min_x` is already set and
    // does not include the ramp.
    const phys::Vec2 first = points.front();
    points.insert(points.begin(), {first.x - kFloorLeadInPx, first.y + kFloorLeadInDropPx});
  }
  world->set_iterations(5, 5);
  phys::BodyDef def;
  def.kind = phys::BodyKind::fixed;
  // The body sits at the road's position, so the chain points stay relative to the road.
  def.position = {x, y};
  def.owner = {type(), id()};
  body = world->create_body(def);
  phys::ShapeDef shape;
  shape.friction = friction;
  shape.group = 1;
  chain = world->add_chain(body, points, false, shape);
}

// For a road at (1000, 200) the sample (64, 10) stays (64, 10) in `detail_points` and becomes
// (1064, 210) in `skeleton_points`. Both must be filled before `create_vertex`, which builds from
// the latter.
void sp_road::change_data() {
  const auto samples = sample_road_line(control_points());
  skeleton_points.clear();
  detail_points = samples;
  for (const RoadPoint& p : samples) skeleton_points.push_back({x + p.x, y + p.y});
  data["detail_points"] = write_points(detail_points);
  create_vertex();
}

void sp_road::create_vertex() {
  free_meshes();
  const bool back_wall = is_cave && !enable_physics;
  // The entry's name serves when the mesh is built before `road_tex_name` has been set.
  const std::string tex = road_tex_name.empty() ? read_data().get("road_tex_name", "") : road_tex_name;
  const RoadMeshes meshes = build_road_meshes(skeleton_points, tex, back_wall);
  auto upload = [&](int slot, const std::vector<gfx::Vertex>& v) {
    set_mesh(slot, std::span(reinterpret_cast<const std::uint8_t*>(v.data()), v.size() * kVertexSize));
  };
  // Slot 1 is not rebuilt, so a rebuilt road has no overlay strip.
  upload(0, meshes.road);
  upload(2, meshes.start);
  upload(3, meshes.end);
}

void sp_road::publish_road_height() const {
  const double car_x = race_state().car_pos_x;
  if (!enable_camera_control || !(min_x < car_x && car_x < max_x) || detail_points.empty()) return;
  // Binary search for the detail point nearest in x; on a tie the one met first stays.
  const double key = car_x - x;
  // Needs `detail_points` in ascending x. With x values 0, 64, 128, 192 and key 70 it probes 64
  // (distance 6), then 128 (distance 58), and keeps 64. The indices are signed because `hi`
  // becomes -1 when the key lies left of the first point.
  long long lo = 0, hi = static_cast<long long>(detail_points.size()) - 1;
  std::size_t best = 0;
  double best_d = std::numeric_limits<double>::max();
  while (lo <= hi) {
    const long long mid = (lo + hi) / 2;
    const double d = std::abs(detail_points[mid].x - key);
    if (d < best_d) {
      best_d = d;
      best = static_cast<std::size_t>(mid);
    }
    if (detail_points[mid].x < key)
      lo = mid + 1;
    else if (detail_points[mid].x > key)
      hi = mid - 1;
    else
      break;
  }
  race_state().approximate_location_road_y = y + detail_points[best].y;
}

void sp_road::on_draw() {
  gfx::Renderer* r = app::platform().renderer;
  if (r) {
    const bool back_wall = is_cave && !enable_physics;
    if (need_stretch) {
      r->set_shader(r->shader("shd_strech_road"));
      r->set_uniform("grass_color",
                     gfx::Uniform4{static_cast<float>(grass_color[0] / 255), static_cast<float>(grass_color[1] / 255),
                                   static_cast<float>(grass_color[2] / 255), 1.0f});
    } else if (is_cave && enable_physics) {
      r->set_shader(r->shader("shd_strech_road_upside_down"));
    }
    // A triangle strip needs three vertices for its first triangle; this also skips empty slots.
    if (vertex_counts[0] >= 3) {
      if (back_wall) {
        const auto size = road_picture_size(road_tex_name);
        r->set_shader(r->shader("shd_cave_background"));
        r->set_uniform("drawBorders", road_tex_name == "spr_mine_wall" ? 0.0f : 1.0f);
        r->set_uniform("uSizeSprite", static_cast<float>(size.width), static_cast<float>(size.height));
        const double left = ice_borders.size() > 0 ? ice_borders[0] : 0;
        const double right = ice_borders.size() > 1 ? ice_borders[1] : 0;
        r->set_uniform("uPositionBorders", static_cast<float>(left / 1000), static_cast<float>(right / 1000));
        // `wall_top_` is relative to the road, so y is added; the sum is divided by 1000 like the
        // borders, and 500 is passed as 0.5.
        r->set_uniform("uStartY", static_cast<float>((y + wall_top_) / 1000));
        r->set_uniform_sampler("uIceTexture", 1, ice_texture_);
      }
      r->draw_vertex_buffer(vertexes[0], gfx::Primitive::triangle_strip, texture_);
      if (back_wall) r->set_shader(gfx::plain_shader);
    }
    if (vertex_counts[2] >= 3) r->draw_vertex_buffer(vertexes[2], gfx::Primitive::triangle_strip, start_texture_);
    if (vertex_counts[3] >= 3) r->draw_vertex_buffer(vertexes[3], gfx::Primitive::triangle_strip, end_texture_);
    r->set_shader(gfx::plain_shader);
    if (vertex_counts[1] >= 3) {
      r->set_shader(r->shader("shd_texrepeat"));
      r->draw_vertex_buffer(vertexes[1], gfx::Primitive::triangle_strip, overlay_texture_);
      r->set_shader(gfx::plain_shader);
    }
  }
  // Outside the renderer check, so the height is published without a renderer too.
  publish_road_height();
}

// Ids and counts are both cleared: the zero id prevents a second free, and the zero count stops
// `on_draw`.
void sp_road::free_meshes() {
  gfx::Renderer* renderer = app::platform().renderer;
  for (std::size_t i = 0; i < vertexes.size(); ++i) {
    if (vertexes[i] != 0 && renderer) renderer->free_vertex_buffer(vertexes[i]);
    vertexes[i] = 0;
    vertex_counts[i] = 0;
  }
}

void sp_road::on_destroy() {
  // The handles may be empty or their roads already gone, hence the null tests.
  if (auto* ceiling = ceil_inst.get()) ceiling->destroy();
  if (auto* wall = back_inst.get()) wall->destroy();
}

void sp_road::on_clean_up() {
  free_meshes();
  // Only the body is destroyed explicitly; the chain's handle is just reset with it.
  if (phys::World* world = race_state().physics_world.get(); world && body.valid()) world->destroy_body(body);
  body = {};
  chain = {};
}

}  // namespace br::race
