#include "race/world/endless_extension.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/json_read.h"
#include "race/car/race_car.h"
#include "race/hud/coin.h"
#include "race/hud/fuel_can.h"
#include "race/hud/medal_distance.h"
#include "race/scene/race_camera.h"
#include "race/scene/race_state.h"
#include "race/scene/terrain_controller.h"
#include "race/world/bridge_hanging.h"
#include "race/world/bridge_metal.h"
#include "race/world/bridge_stone.h"
#include "race/world/bridge_support.h"
#include "race/world/decoration.h"
#include "race/world/endless_generator.h"
#include "race/world/log_pile.h"
#include "race/world/map_spawn.h"
#include "race/world/road.h"
#include "runtime/runtime_state.h"
#include "runtime/utilities.h"

namespace br::race {

namespace {

constexpr std::uint64_t kExtensionSeed = 555;
// Winter stretches are loaded lower and further left, so a bridge meets the end before it.
constexpr double kCaveOffsetX = -300;
constexpr double kWinterY = 100;
// A snow stretch begins with a ramp up to its line over its first samples; after a stone bridge
// that ramp lies on the deck, this far before the deck's end, px.
constexpr double kRoadBeforeStoneEnd = 571;
// After a hanging bridge the ramp starts this share of its length before the far anchor, so it
// passes under the planks where they no longer sag and meets them just below their top.
constexpr double kRampUnderPlanks = 0.9;

terrain_controller* active_controller() {
  engine::Runtime* rt = engine::Runtime::current();
  return rt ? rt->first_of<terrain_controller>() : nullptr;
}

// How far right a thing of the track reaches: a bridge to its far end, anything else its x.
double right_end(const engine::Entity& e) { return e.x; }
double right_end(const sp_stone_bridge& b) { return b.x + b.bridge_width * b.size; }
double right_end(const sp_hanging_bridge& b) { return b.x + std::max(b.end_x, 0.0); }
double right_end(const sp_metal_bridge& b) { return b.x + b.width(); }

template <class T, class Keep>
void destroy_behind(engine::Runtime& runtime, double limit, double reach_x, Keep keep) {
  for (auto& handle : runtime.all_of<T>()) {
    T* e = handle.get();
    if (e && e->x < limit && right_end(*e) < reach_x && !keep(*e)) e->destroy();
  }
}

double road_right_end(const sp_road& road) {
  return road.detail_points.empty() ? road.x : road.x + road.detail_points.back().x;
}

// Places a new bridge at the end of the track with its deck top level with the surface there,
// and returns the x where the next stretch's road begins; the next stretch starts at the deck's
// height.
double place_bridge(terrain_controller& controller, const BridgeKind& kind) {
  RaceState& race = race_state();
  engine::Random& random = race.endless_random;
  const double x = race.last_generated_road_point_x + kind.xoffset;
  const double deck_top = race.last_road_end_surface_y + kind.yoffset;
  auto made = controller.runtime().create(kind.type, x, deck_top, kind.depth);
  auto* bridge = made.get() ? made.get()->as<map_object>() : nullptr;
  if (!bridge) return race.last_generated_road_point_x;
  // A hanging bridge's planks hang a plank's height below its anchors.
  if (bridge->is<sp_hanging_bridge>()) bridge->y += hanging_bridge_plank_height();
  bridge->data = {{"world_pos", {x, bridge->y}}};
  race.last_road_end_surface_y = deck_top;
  if (auto* stone = bridge->as<sp_stone_bridge>()) {
    const long long size = random.irandom_range(4, 10);
    stone->data["size"] = size;
    return x + stone->bridge_width * static_cast<double>(size) - kRoadBeforeStoneEnd;
  }
  if (bridge->is<sp_hanging_bridge>()) {
    const long long length = random.irandom_range(1500, 2500);
    bridge->data["end_pos"] = {length, 0};
    return x + static_cast<double>(length) - kRampUnderPlanks * kComplexRampLength;
  }
  return race.last_generated_road_point_x;
}

}  // namespace

std::vector<BridgeKind> bridge_kinds(terrain_controller& controller, int location) {
  if (!controller.bridges_map.is_object() || controller.bridges_map.empty()) {
    controller.bridges_map = {{"2",
                               {{{"type", "sp_stone_bridge"}, {"depth", -48}, {"xoffset", 0}, {"yoffset", 3}},
                                {{"type", "sp_hanging_bridge"}, {"depth", -51}, {"xoffset", -50}, {"yoffset", 0}}}}};
  }
  std::vector<BridgeKind> kinds;
  const auto it = controller.bridges_map.find(std::to_string(location));
  if (it == controller.bridges_map.end() || !it->is_array()) return kinds;
  for (const auto& entry : *it) {
    if (!entry.is_object()) continue;
    const JsonReader k(entry, "bridges map");
    kinds.push_back({k.get("type", ""), k.get("depth", 0.0), k.get("xoffset", 0.0), k.get("yoffset", 0.0)});
  }
  return kinds;
}

void clean_up_endless_track(engine::Runtime& runtime, double limit, double reach_x) {
  for (auto& handle : runtime.all_of<sp_road>()) {
    sp_road* road = handle.get();
    if (road && !road->is_cave) {
      if (road_right_end(*road) < reach_x) road->destroy();  // its ceiling and back wall go with it
      break;
    }
  }
  auto never = [](const auto&) { return false; };
  destroy_behind<race_spr>(runtime, limit, reach_x, never);
  destroy_behind<sp_coin>(runtime, limit, reach_x, [](const sp_coin& c) { return c.draw_in_gui; });
  destroy_behind<sp_gas_fuel>(runtime, limit, reach_x, never);
  destroy_behind<sp_stone_bridge>(runtime, limit, reach_x, never);
  destroy_behind<sp_hanging_bridge>(runtime, limit, reach_x, never);
  destroy_behind<sp_metal_bridge>(runtime, limit, reach_x, never);
  destroy_behind<sp_logs>(runtime, limit, reach_x, never);
  destroy_behind<medal_distance>(runtime, limit, reach_x, [](const medal_distance& m) { return m.draw_in_gui; });
}

std::optional<double> player_reach_x(engine::Runtime& runtime) {
  const back_wall* wall = runtime.first_of<back_wall>();
  if (!wall) return std::nullopt;
  return wall->x + back_wall::kHalfWidth;
}

void extend_endless_track(terrain_controller& controller) {
  auto& st = runtime::runtime_state();
  auto* car = engine::handle_cast<race_car>(st.player_car_id).get();
  if (!controller.generate_road || !car) return;
  if (std::abs(race_state().last_generated_road_point_x - car->x) > kExtendDistance) return;

  engine::Runtime& rt = controller.runtime();
  if (controller.countdown_to_delete_roads == 0) {
    // A world without a camera has no wall: the limit behind the car alone decides.
    const double reach = player_reach_x(rt).value_or(std::numeric_limits<double>::infinity());
    clean_up_endless_track(rt, car->x - kExtendDistance, reach);
  }

  engine::Random& random = race_state().endless_random;
  const std::uint64_t remembered = random.seed();
  random.set_seed(kExtensionSeed);
  const int location = static_cast<int>(st.paralax_style);
  const auto& with_bridges = controller.locations_with_bridges;
  const double template_x = race_state().last_generated_road_point_x - kTemplateRoadOffsetX;
  if (std::find(with_bridges.begin(), with_bridges.end(), location) != with_bridges.end()) {
    if (race_state().generate_cave) {
      map_spawn_from_buffer_file(st.load_map_path, template_x + kCaveOffsetX, kWinterY);
    } else {
      const std::vector<BridgeKind> kinds = bridge_kinds(controller, location);
      double road_x = race_state().last_generated_road_point_x;
      if (!kinds.empty()) {
        const auto index =
            static_cast<std::size_t>(std::clamp(controller.bridge_type, 0.0, static_cast<double>(kinds.size() - 1)));
        road_x = place_bridge(controller, kinds[index]);
        controller.bridge_type = static_cast<double>(
            runtime::irandom_unique(random, static_cast<long long>(index), static_cast<long long>(kinds.size())));
      }
      map_spawn_from_buffer_file(st.load_map_path, road_x - kTemplateRoadOffsetX, kWinterY);
    }
  } else {
    map_spawn_from_buffer_file(st.load_map_path, template_x, 0);
  }
  random.set_seed(remembered);
  if (controller.countdown_to_delete_roads > 0) controller.countdown_to_delete_roads -= 1;
}

void install_endless_track() {
  register_bridge_types();
  RaceState& race = race_state();
  race.hooks.generate_road_segment = [](sp_road& road) {
    if (terrain_controller* c = active_controller()) {
      generate_road_segment(road, *c);
    } else {
      road.change_data();
    }
  };
  race.hooks.extend_endless_track = [] {
    if (terrain_controller* c = active_controller()) extend_endless_track(*c);
  };
}

}  // namespace br::race
