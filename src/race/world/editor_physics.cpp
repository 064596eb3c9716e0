/*
 * Sets up the race's physics world and turns triangle lists and JSON road strips into shapes on a
 * body the caller supplies. The world is owned by race_state() and advanced from the runtime's
 * physics step. The JSON triangle form only unpacks its values and hands them to the flat-list
 * form; road strips become chains.
 */
#include "race/world/editor_physics.h"

#include <nlohmann/json.hpp>

#include "platform/core/json_read.h"
#include "platform/engine/runtime.h"
#include "platform/physics/world.h"
#include "race/scene/race_state.h"
#include "race/track/editor_geometry.h"

namespace br::race {

phys::World& create_physics_in_room() {
  phys::WorldSettings settings;
  settings.gravity = {0, 15};
  settings.steps_per_second = 60;
  // Assigning destroys any earlier world, so references returned by a previous call dangle.
  race_state().physics_world = std::make_unique<phys::World>(settings);
  if (engine::Runtime* runtime = engine::Runtime::current()) {
    // Captures nothing and looks the world up each step, so a replaced or reset world is never
    // stepped through a stale pointer.
    runtime->set_physics_step([] {
      if (phys::World* world = race_state().physics_world.get()) world->step();
    });
  }
  return *race_state().physics_world;
}

std::vector<phys::ShapeId> tr_tris_to_static_fixture(phys::World& world, phys::BodyId body,
                                                     const std::vector<double>& triangles, int group) {
  std::vector<phys::ShapeId> shapes;
  phys::ShapeDef def;
  def.density = 0;
  def.friction = 1;
  def.group = group;
  // Six values make a triangle; an incomplete tail is ignored: 14 values give two triangles and
  // drop the last two.
  for (std::size_t i = 0; i + 5 < triangles.size(); i += 6) {
    const phys::Vec2 corners[3] = {
        {triangles[i], triangles[i + 1]}, {triangles[i + 2], triangles[i + 3]}, {triangles[i + 4], triangles[i + 5]}};
    shapes.push_back(world.add_polygon(body, corners, def));
  }
  return shapes;
}

std::vector<phys::ShapeId> tr_trisarr_to_static_fixture(phys::World& world, phys::BodyId body,
                                                        const nlohmann::json& triangles, int group) {
  return tr_tris_to_static_fixture(world, body, triangle_array_values(triangles), group);
}

void tr_roads_to_static_fixture(phys::World& world, phys::BodyId body, const nlohmann::json& roads, int group,
                                std::vector<phys::ShapeId>& fixtures) {
  if (!roads.is_array()) return;
  // Density and friction keep ShapeDef's defaults here, unlike the triangles above.
  phys::ShapeDef def;
  def.group = group;
  for (const auto& entry : roads) {
    if (!entry.is_object()) continue;
    const JsonReader strip(entry, "editor road strip");
    std::vector<phys::Vec2> points;
    for (const auto& p : strip.array("points")) {
      // A malformed point is dropped, so the chain runs straight between its neighbours.
      if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number()) {
        points.push_back({p[0].get<double>(), p[1].get<double>()});
      }
    }
    fixtures.push_back(world.add_chain(body, points, strip.get("closed", false), def));
  }
}

}  // namespace br::race
